#include "decoder/group_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <span>
#include <string>

#include "decoder/pass.h"
#include "support.h"

namespace vorlaks {
namespace {

TEST(GroupList, EdgeRulesThatStagesRelyOn) {
  GroupList g({U"A", U"B"});
  EXPECT_EQ(g.read(2), U"") << "past the end reads empty";
  EXPECT_EQ(g.read(-1), U"");
  g.replace(2, U"C");
  EXPECT_EQ(g.entries(), (std::vector<Text>{U"A", U"B", U"C"})) << "replace at the count appends";
  g.replace(5, U"X");
  g.replace(-1, U"X");
  EXPECT_EQ(g.size(), 3) << "replace further out does nothing";
  g.erase(3);
  g.erase(-1);
  EXPECT_EQ(g.size(), 3) << "erase outside does nothing";
  g.erase(1);
  EXPECT_EQ(g.entries(), (std::vector<Text>{U"A", U"C"}));
  g.insert(0, U"T");
  EXPECT_EQ(g.entries(), (std::vector<Text>{U"T", U"A", U"C"}));
  g.clear();
  EXPECT_EQ(g.size(), 0);
  EXPECT_EQ(g.read(0), U"");
}

TEST(GroupList, ViewsStayValidUntilClear) {
  GroupList g({U"WSLDG", U"RWY24"});
  const TextView keyword = g.read(0);
  const TextView runway = g.read(1);
  g.replace(0, U"Сдвиг ветра при посадке на ВПП", tail(runway, 4));
  g.erase(1);
  // Enough text for several blocks, one of them a text longer than a block.
  for (int i = 0; i < 50; ++i) g.insert(0, Text(1000, U'x'));
  g.append(Text(20000, U'y'));
  EXPECT_EQ(keyword, U"WSLDG");
  EXPECT_EQ(runway, U"RWY24");
  EXPECT_EQ(g.read(50), U"Сдвиг ветра при посадке на ВПП24");
  EXPECT_EQ(g.read(51), Text(20000, U'y'));
}

// A list handed on keeps its texts where they are, and the one it leaves behind is an empty
// list of its own: what either writes next never lands in the other's room.
TEST(GroupList, AMovedListKeepsItsViewsAndLeavesAnEmptyOne) {
  GroupList first;
  first.split(U"ABCD 9999 NSC");
  const TextView visibility = first.read(1);
  GroupList second(std::move(first));
  EXPECT_EQ(second.read(1).data(), visibility.data());
  EXPECT_EQ(first.size(), 0);  // NOLINT(bugprone-use-after-move): left empty on purpose
  first.split(U"EFGH 5000");
  first.insert(0, U"Сводка погоды, которую пишет оставленный список.");
  EXPECT_EQ(first.read(1), U"EFGH");
  EXPECT_EQ(second.entries(), (std::vector<Text>{U"ABCD", U"9999", U"NSC"}));

  second = std::move(first);
  EXPECT_EQ(second.read(2), U"5000");
  EXPECT_EQ(first.size(), 0);  // NOLINT(bugprone-use-after-move)
  first.append(U"IJKL");
  EXPECT_EQ(first.entries(), std::vector<Text>{U"IJKL"});
  EXPECT_EQ(second.read(1), U"EFGH");
}

TEST(GroupList, HoistIsTheSameAsWalkingWithDeleteAndInsertAtTheTop) {
  const std::vector<Text> before = {U"K2", U"A", U"K1", U"B", U"K1", U"K2", U"C", U"K1"};
  const GroupList::Hoisted keywords[] = {{U"K1", U"T1"}, {U"K2", U"T2"}};

  // The walk as the report-type stage describes it, one keyword after the other.
  GroupList walked(before);
  int walked_count = 0;
  for (const auto& k : keywords) {
    const int n = walked.size();
    for (int i = 0; i < n; ++i) {
      if (walked.read(i) != k.keyword) continue;
      walked.erase(i);
      walked.insert(0, k.text);
      ++walked_count;
    }
  }

  GroupList hoisted(before);
  EXPECT_EQ(hoisted.hoist(keywords), walked_count);
  EXPECT_EQ(hoisted.entries(), walked.entries());
  EXPECT_EQ(hoisted.entries(),
            (std::vector<Text>{U"T2", U"T2", U"T1", U"T1", U"T1", U"A", U"B", U"C"}));
}

TEST(GroupList, EntriesThatShareATextStayApartWhenOneIsRewritten) {
  const Text sentence = U"Видимость более 10 км.";
  GroupList g({U"9999", U"9999", U"X"});
  g.replace(0, sentence);
  g.replace(1, U"Видимость более ", U"10 км.");  // the same text, joined from pieces
  g.replace(0, U"Видимость 800 м.");
  EXPECT_EQ(g.entries(), (std::vector<Text>{U"Видимость 800 м.", sentence, U"X"}));
  // A reused list forgets what it stored for the report before.
  g.clear();
  g.append(U"A");
  g.replace(1, sentence);
  g.replace(0, sentence);
  EXPECT_EQ(g.entries(), (std::vector<Text>{sentence, sentence}));
}

// The origin of entries after a whole pass, as the stages after the default ones see it.
struct OriginCase {
  const char* why;
  TextView report;
  int index;
  bool as_written;
  TextView written_as;
};

TEST(GroupList, EachEntryKnowsTheGroupItComesFrom) {
  const OriginCase cases[] = {
      {"a group no stage knows", U"ABCD 301230Z NSC", 2, true, U"NSC"},
      {"the station", U"ABCD 301230Z NSC", 0, false, U"ABCD"},
      {"the time", U"ABCD 301230Z NSC", 1, false, U"301230Z"},
      {"a hoisted sentence is the stage's own", U"METAR ABCD 301230Z", 0, false, U""},
      {"whole miles merged with the fraction after them", U"ABCD 301230Z 1 1/2SM FEW020", 2, false,
       U"1"},
      {"the entry after the merged one", U"ABCD 301230Z 1 1/2SM FEW020", 3, false, U"FEW020"},
      {"wind shear merged with its runway", U"ABCD 301230Z Q1013 WSLDG RWY24 NSC", 3, false,
       U"WSLDG"},
      {"the group after it moved up", U"ABCD 301230Z Q1013 WSLDG RWY24 NSC", 4, true, U"NSC"},
      {"a station appended to an empty report", U"", 0, false, U""},
      {"an empty group as written", U"ABCD 301230Z  NSC", 2, true, U""},
      {"past the end", U"ABCD 301230Z", 2, false, U""},
      {"before the start", U"ABCD 301230Z", -1, false, U""},
  };
  GroupList groups;
  ReportValues values;
  for (const OriginCase& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(run_pass(groups, values, c.report, {}).error, std::nullopt);
    EXPECT_EQ(groups.as_written(c.index), c.as_written);
    EXPECT_EQ(groups.written_as(c.index), c.written_as);
  }
}

TEST(GroupList, WritingTheSameTextBackIsStillARewrite) {
  // Long enough to be shared with the group it replaces.
  GroupList g({U"ABCDEFGHIJKLMNOP"});
  g.replace(0, g.read(0));
  EXPECT_FALSE(g.as_written(0));
  EXPECT_EQ(g.written_as(0), U"ABCDEFGHIJKLMNOP");
  g.replace(0, U"Z");
  EXPECT_EQ(g.written_as(0), U"ABCDEFGHIJKLMNOP") << "the first origin stays";
}

// The list as plain texts: the meaning that GroupList must keep.
struct ModelEntry {
  Text text;
  Text origin;
  bool as_written = false;
};

class Model {
 public:
  int size() const { return static_cast<int>(entries_.size()); }
  void replace(int i, const Text& t) {
    if (i < 0 || i > size()) return;
    if (i == size()) {
      entries_.push_back({t, U"", false});
    } else {
      at(i).text = t;
      at(i).as_written = false;
    }
  }
  void erase(int i) {
    if (i >= 0 && i < size()) entries_.erase(entries_.begin() + i);
  }
  void insert(int i, const Text& t) {
    if (i >= 0 && i <= size()) entries_.insert(entries_.begin() + i, {t, U"", false});
  }
  void append(const Text& t) { entries_.push_back({t, t, true}); }
  void clear() { entries_.clear(); }
  // The report-type walk: for each keyword, delete and insert at the top at every match.
  int hoist(std::span<const GroupList::Hoisted> keywords) {
    int count = 0;
    for (const GroupList::Hoisted& k : keywords) {
      const int n = size();
      for (int i = 0; i < n; ++i) {
        if (at(i).text != k.keyword) continue;
        erase(i);
        insert(0, Text(k.text));
        ++count;
      }
    }
    return count;
  }
  const ModelEntry& operator[](int i) const { return entries_[static_cast<std::size_t>(i)]; }

 private:
  ModelEntry& at(int i) { return entries_[static_cast<std::size_t>(i)]; }
  std::vector<ModelEntry> entries_;
};

// Random edits of a list and of the model side by side, with pieces cut from the list
// itself and texts around the size of a block; every view read is checked until clear().
TEST(GroupList, RandomEditsMatchThePlainListModel) {
  const Text kShort[] = {
      U"",
      U"9999",
      U"RMK",
      U"K1",
      U"K2",
      U"Видимость более 10 км.",  // long enough to be shared
      U"Ветер у земли 270 градусов 05 м/с.",
  };
  const Text kLong[] = {
      Text(5000, U'a'),  // two do not fit in one block
      Text(9000, U'b'),  // longer than a block
  };
  const GroupList::Hoisted keywords[] = {{U"K1", U"Сообщение один."}, {U"K2", U"T2"}};
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto below = [&random](int n) {
      return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    GroupList list;
    Model model;
    struct Seen {
      TextView view;
      Text text;
    };
    std::vector<Seen> seen;

    // A piece of some entry of the list, or a short text, or rarely a long one.
    const auto some_text = [&]() -> TextView {
      if (list.size() > 0 && below(2) == 0) {
        const TextView e = list.read(below(list.size()));
        const int start = 1 + below(length(e) + 1);
        return substring(e, start, below(length(e) + 2));
      }
      if (below(50) == 0) return kLong[below(2)];
      return kShort[below(std::ssize(kShort))];
    };
    const auto some_index = [&]() { return below(list.size() + 3) - 1; };

    for (int step = 0; step < 3000; ++step) {
      const int op = below(100);
      if (op < 35) {
        const int i = some_index();
        const TextView a = some_text();
        if (below(2) == 0) {
          model.replace(i, Text(a));
          list.replace(i, a);
        } else {
          const TextView b = some_text();
          model.replace(i, cat(a, U"|", b));
          list.replace(i, a, U"|", b);
        }
      } else if (op < 55) {
        const int i = some_index();
        model.erase(i);
        list.erase(i);
      } else if (op < 62) {
        const TextView t = some_text();
        model.insert(0, Text(t));
        list.insert(0, t);
      } else if (op < 70) {
        const int i = some_index();
        const TextView t = some_text();
        model.insert(i, Text(t));
        list.insert(i, t);
      } else if (op < 92) {
        const TextView t = some_text();
        model.append(Text(t));
        list.append(t);
      } else if (op < 99) {
        ASSERT_EQ(list.hoist(keywords), model.hoist(keywords));
      } else {
        model.clear();
        list.clear();
        seen.clear();
      }
      ASSERT_EQ(list.size(), model.size()) << "step " << step;
      for (int i = -1; i <= list.size(); ++i) {
        const bool inside = i >= 0 && i < model.size();
        ASSERT_EQ(list.read(i), inside ? TextView(model[i].text) : U"") << "step " << step;
        ASSERT_EQ(list.as_written(i), inside && model[i].as_written) << "step " << step;
        ASSERT_EQ(list.written_as(i), inside ? TextView(model[i].origin) : U"") << "step " << step;
      }
      // Runs of entries read in a row are the same entries.
      for (int i = -1; i <= list.size(); i += 1 + below(4)) {
        const std::span<const GroupList::Entry> run = list.run_from(i);
        const bool inside = i >= 0 && i < model.size();
        ASSERT_EQ(run.empty(), !inside) << "step " << step;
        ASSERT_LE(i + std::ssize(run), model.size()) << "step " << step;
        for (std::size_t k = 0; k < run.size(); ++k) {
          const ModelEntry& m = model[i + static_cast<int>(k)];
          ASSERT_EQ(run[k].text, m.text) << "step " << step;
          ASSERT_EQ(run[k].origin, m.origin) << "step " << step;
          ASSERT_EQ(run[k].as_written, m.as_written) << "step " << step;
        }
      }
      for (const Seen& s : seen) ASSERT_EQ(s.view, s.text) << "step " << step;
      if (list.size() > 0) {
        const TextView v = list.read(below(list.size()));
        seen.push_back({v, Text(v)});
      }
    }
  }
}

}  // namespace
}  // namespace vorlaks
