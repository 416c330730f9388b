#include "decoder/group_list.h"

#include <gtest/gtest.h>

namespace vorlaks {
namespace {

TEST(GroupList, EdgeRulesThatStagesRelyOn) {
  GroupList g({U"A", U"B"});
  EXPECT_EQ(g.read(2), U"") << "past the end reads empty";
  EXPECT_EQ(g.read(-1), U"");
  g.replace(2, U"C");
  EXPECT_EQ(g.entries(), (std::vector<Text>{U"A", U"B", U"C"})) << "replace at the count appends";
  g.replace(5, U"X");
  EXPECT_EQ(g.size(), 3) << "replace further out does nothing";
  g.erase(3);
  g.erase(-1);
  EXPECT_EQ(g.size(), 3) << "erase outside does nothing";
  g.erase(1);
  EXPECT_EQ(g.entries(), (std::vector<Text>{U"A", U"C"}));
  g.insert_top(U"T");
  EXPECT_EQ(g.entries(), (std::vector<Text>{U"T", U"A", U"C"}));
  g.replace(0, substring(g.read(0), 1, 1));
  g.clear();
  EXPECT_EQ(g.size(), 0);
  EXPECT_EQ(g.read(0), U"");
}

TEST(GroupList, ReplaceWithAPieceOfItsOwnEntry) {
  GroupList g({U"RWY24"});
  g.replace(0, tail(g.read(0), 4));
  EXPECT_EQ(g.read(0), U"24");
}

TEST(GroupList, ErasesAndInsertsInAnyOrderKeepTheSequence) {
  // Against a plain vector as the model, with the gap moving both ways.
  GroupList g;
  std::vector<Text> model;
  for (int i = 0; i < 40; ++i) {
    const Text t = integer_text(std::int64_t{i});
    g.append(t);
    model.push_back(t);
  }
  const int erase_at[] = {5, 6, 30, 2, 2, 0, 33, 10, 11, 12};
  for (int at : erase_at) {
    g.erase(at);
    model.erase(model.begin() + at);
    g.insert_top(U"x");
    model.insert(model.begin(), U"x");
    ASSERT_EQ(g.entries(), model) << "after erasing " << at;
  }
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
      walked.insert_top(k.text);
      ++walked_count;
    }
  }

  GroupList hoisted(before);
  EXPECT_EQ(hoisted.hoist(keywords), walked_count);
  EXPECT_EQ(hoisted.entries(), walked.entries());
  EXPECT_EQ(hoisted.entries(),
            (std::vector<Text>{U"T2", U"T2", U"T1", U"T1", U"T1", U"A", U"B", U"C"}));
}

}  // namespace
}  // namespace vorlaks

namespace vorlaks {
namespace {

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

}  // namespace
}  // namespace vorlaks
