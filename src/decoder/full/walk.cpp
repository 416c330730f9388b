#include "decoder/full/walk.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "decoder/full/body_readers.h"
#include "decoder/full/group_forms.h"
#include "decoder/full/remark_readers.h"
#include "decoder/stages/remarks_marker.h"

namespace vorlaks {

namespace {

constexpr TextView kRemarksGroup = U"RMK";
constexpr TextView kRunwayRangeSentence = U"Видимость на ВПП";
constexpr TextView kPressureSentence = U"Приведенное давление ";
constexpr TextView kMetres = U" м.";

// The line of each reading and added cloud type, written in room that one walk after another
// on the same thread keeps, so that it is allocated once; a buffer, whose characters no walk
// reads before it writes them.
thread_local Line walk_line;

// What the readers read of the groups of trend blocks: they say what is expected, not what was
// observed, so it goes nowhere. Kept from walk to walk for its room.
thread_local ReportValues expected_values;

// Puts the cloud layers and weather groups of `values` in report order, after the full mode
// has added some to those of the default stages: all of them are views of the one copy of the
// report that the group list holds, so their places in it are their order.
void keep_report_order(ReportValues& values) {
  const auto place = [](TextView group) { return group.data(); };
  std::ranges::sort(values.weather, std::less<>{}, place);
  std::ranges::sort(values.clouds, std::less<>{},
                    [&](const CloudLayer& layer) { return place(layer.group); });
}

// A report with both a Q and an A group writes the same pressure twice; the second time it is
// written in its own unit and labelled with its group, so that it does not read as a second,
// other pressure: A2977 "Приведённое давление (A) 29,77 дюйма рт. ст.", Q1008 "Приведённое
// давление (Q) 1008 мБар.". Whether `origin` is such a group.
bool write_second_pressure(TextView origin, Line& line) {
  const TextView digits = origin.substr(1);
  if (!all_digits(digits)) return false;
  if (origin.front() == U'Q') {
    write_line(line, 1, U"Приведённое давление (Q) ", Figures::whole(*digits_value(digits)),
               U" мБар");
    return true;
  }
  // Hundredths of an inch: the inches without their leading zero, the hundredths after a comma.
  const TextView inches = digits.front() == U'0' ? digits.substr(1, 1) : digits.substr(0, 2);
  write_line(line, 1, U"Приведённое давление (A) ", inches, U",", digits.substr(2),
             U" дюйма рт. ст.");
  return true;
}

// The most groups one reading takes ("TDZ R01/29004G06MPS END R01/27003G05MPS" is four).
constexpr int kGroupsAhead = 8;

// The line the remarks stage wrote for an "RMK", known by the group it comes from: no
// need to compare the whole sentence.
bool is_remarks_line(const GroupList::Entry& e) {
  return !e.as_written && same(e.origin, kRemarksGroup) && e.text.size() == kRemarksLine.size();
}

// The entries of the list read one after another, in the runs that stand together in its
// storage: no bounds or gap arithmetic for each. Told to forget them when the list inserts
// or erases; a replace changes an entry in place.
class Entries {
 public:
  explicit Entries(const GroupList& groups) : groups_(groups) {}

  // Entry i, which is inside the list.
  const GroupList::Entry& at(int i) {
    if (i < first_ || i - first_ >= std::ssize(run_)) {
      run_ = groups_.run_from(i);
      first_ = i;
    }
    return run_[static_cast<std::size_t>(i - first_)];
  }

  // The first index from `i` on, below `size`, whose entry is not `passed`; `size` when
  // there is none. Entries are tested in a row, run by run.
  template <typename Test>
  int first_not(int i, int size, Test passed) {
    while (i < size) {
      at(i);
      const GroupList::Entry* e = run_.data() + (i - first_);
      const GroupList::Entry* const end = run_.data() + run_.size();
      while (e != end && passed(*e)) {
        ++e;
        ++i;
      }
      if (e != end) break;
    }
    return i;
  }

  void forget() { run_ = {}; }

 private:
  const GroupList& groups_;
  std::span<const GroupList::Entry> run_;
  int first_ = 0;  // the index of run_'s first entry
};

// The index of the last remarks line of the `size` entries, given the remarks line at
// `first`.
int last_remarks_line(Entries& entries, int first, int size) {
  const auto other = [](const GroupList::Entry& e) { return !is_remarks_line(e); };
  int last = first;
  for (int i = entries.first_not(first + 1, size, other); i < size;
       i = entries.first_not(i + 1, size, other)) {
    last = i;
  }
  return last;
}

// Whether `origin` may be a cloud group that the sky stage wrote a sentence of: an amount and
// three digits of base.
bool may_be_a_cloud_layer(TextView origin) {
  if (origin.size() < 6) return false;
  const char32_t c = origin.front();
  return c == U'F' || c == U'S' || c == U'B' || c == U'O';
}

// Whether `origin` may be a pressure group: "Q1013", "A2992".
bool may_be_a_pressure(TextView origin) {
  return origin.size() == 5 && (origin.front() == U'Q' || origin.front() == U'A');
}

// Whether `e` is a sentence of a default stage that the full mode leaves as it is. Those it
// words again are known by the group they come from: the remarks line and the
// runway-visual-range sentence (from groups that start with R), the cloud sentence (its
// amount in the standard terms), the visibility in statute miles (in metres, never read
// better than the group), and the pressure written a second time (in its own unit).
bool is_kept_sentence(const GroupList::Entry& e) {
  if (e.as_written) return false;
  const TextView origin = e.origin;
  return origin.empty() || (origin.front() != U'R' && !may_be_a_cloud_layer(origin) &&
                            !may_be_a_pressure(origin) && !has_suffix(origin, U"SM"));
}

// The words of the full mode for a sentence of the default stages that it words again, into
// `line`: whether it does. `pressures` counts the pressure sentences met so far.
bool reword_sentence(const GroupList::Entry& e, Line& line, int& pressures) {
  const TextView origin = e.origin;
  if (origin.front() == U'R') {
    // The runway visual range, in full; a runway-state group there is read as one.
    return has_prefix(e.text, kRunwayRangeSentence) &&
           read_body_group({&origin, 1}, line, expected_values) != 0;
  }
  if (has_suffix(origin, U"SM"))
    return read_statute_miles({&origin, 1}, line, expected_values) != 0;
  if (may_be_a_pressure(origin) && has_prefix(e.text, kPressureSentence)) {
    return ++pressures == 2 && write_second_pressure(origin, line);
  }
  if (!may_be_a_cloud_layer(origin) || !has_suffix(e.text, kMetres)) return false;
  // A sky sentence: its group has an amount and three digits of base.
  const auto cloud = cloud_group(origin);
  if (!cloud || same(cloud->amount, U"///") || !cloud->base) return false;
  if (!cloud->rest.empty() && !same(cloud->rest, U"///") && !cloud_type_name(cloud->rest)) {
    return false;  // a type the full mode does not know: the default sentence stays
  }
  return write_cloud_line(*cloud, line) != 0;
}

// The groups as written from an index on, up to kGroupsAhead of them, not across the end
// of the report: what a reader is shown. Moving on by one group costs a shift and at most
// one look at the list.
class Ahead {
 public:
  explicit Ahead(Entries& entries) : entries_(entries) {}

  // Whether entry `i` is known to be a group as written: the first shown from it.
  [[nodiscard]] bool holds(int i) const { return i == start_ && count_ > 0; }

  // The groups from `i`, a group as written, to `end` at the most.
  std::span<const TextView> from(int i, int end) {
    if (i != start_ || end != end_) {
      start_ = i;
      end_ = end;
      count_ = 0;
      stopped_ = false;
    }
    while (!stopped_ && count_ < kGroupsAhead && start_ + count_ < end_) {
      const GroupList::Entry& e = entries_.at(start_ + count_);
      if (!e.as_written) {
        stopped_ = true;  // a sentence: no group after it is shown
        break;
      }
      views_[static_cast<std::size_t>(count_)] = e.text;
      ++count_;
    }
    return {views_.data(), static_cast<std::size_t>(count_)};
  }

  // The group at the front was left as it is: the next call starts one further on.
  void pass_one() { drop(1); }

  // The `groups` at the front became one line in place of the first of them, and the
  // others were erased: the groups after them, still as they were, now follow that line.
  void read_as_one(int groups) {
    drop(groups);
    end_ -= groups - 1;
  }

  // The list changed: nothing shown so far still holds.
  void forget() { start_ = -1; }

 private:
  void drop(int groups) {
    const int kept = std::max(count_ - groups, 0);
    std::copy(views_.begin() + (count_ - kept), views_.begin() + count_, views_.begin());
    count_ = kept;
    ++start_;
  }

  Entries& entries_;
  std::array<TextView, kGroupsAhead> views_;
  int start_ = -1;
  int end_ = 0;
  int count_ = 0;
  bool stopped_ = false;
};

}  // namespace

void decode_in_full(GroupList& groups, ReportValues& values, int observed_end) {
  const std::size_t default_clouds = values.clouds.size();
  const std::size_t default_weather = values.weather.size();
  // The last remarks line, found when the walk comes to the first one; -1 before.
  int remarks = -1;
  int pressures = 0;
  // The entry that holds the remark groups that no reader takes, as one phrase; -1 when the
  // entry before is none.
  int phrase = -1;
  Entries entries(groups);
  Ahead ahead(entries);
  Line& line = walk_line;
  int size = groups.size();
  for (int i = 0; i < size; ++i) {
    if (!ahead.holds(i)) {
      i = entries.first_not(i, size, is_kept_sentence);
      if (i == size) break;
      const GroupList::Entry& e = entries.at(i);
      if (!e.as_written) {
        phrase = -1;
        if (is_remarks_line(e)) {
          if (remarks < i) remarks = last_remarks_line(entries, i, size);
          groups.replace(i, kRemarksRead);
        } else if (reword_sentence(e, line, pressures)) {
          groups.replace(i, line);
        }
        continue;
      }
    }
    // A group as written. A body group never reads across a remarks line (no sentence is
    // shown); after the last one, a remark is tried first (CIS stations write runway-state
    // groups there too).
    const std::span<const TextView> shown = ahead.from(i, size);
    const bool remark = remarks >= 0 && i > remarks;
    int taken = remark ? read_remark(shown, line, values.time) : 0;
    if (taken == 0) {
      taken = read_body_group(shown, line, i < observed_end ? values : expected_values);
    }
    if (taken == 0 && remark && phrase == i - 1) {
      // A remark phrase that no reader knows stays whole: one line, as the station wrote it.
      groups.replace(phrase, groups.read(phrase), U" ", shown.front());
      groups.erase(i);
      --size;
      --i;
      entries.forget();
      ahead.forget();
      continue;
    }
    if (taken == 0) {
      phrase = remark ? i : -1;
      ahead.pass_one();
      continue;
    }
    phrase = -1;
    groups.replace(i, line);
    ahead.read_as_one(taken);
    if (taken > 1) {
      for (int k = 1; k < taken; ++k) groups.erase(i + 1);
      size -= taken - 1;
      entries.forget();
    }
    if (i < remarks) remarks -= taken - 1;
    if (i < observed_end) observed_end -= taken - 1;
  }
  if (values.clouds.size() != default_clouds || values.weather.size() != default_weather) {
    keep_report_order(values);
  }
  // Only its lists grow; what else it holds is never read.
  expected_values.clouds.clear();
  expected_values.weather.clear();
}

}  // namespace vorlaks
