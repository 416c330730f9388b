#include "full_mode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "full_body.h"
#include "remarks_full.h"

namespace vorlaks {

namespace {

constexpr TextView kRemarksMarked = U"Примечания: (не раскодируются)";
constexpr TextView kRemarksRead = U"Примечания:";
constexpr TextView kRemarksGroup = U"RMK";
constexpr TextView kRunwayRangeSentence = U"Видимость на ВПП";
constexpr TextView kMetres = U" м.";

// The most groups one reading takes ("TDZ R01/29004G06MPS END R01/27003G05MPS" is four).
constexpr int kGroupsAhead = 8;

// The line the remarks stage wrote for an "RMK", known by the group it comes from: no
// need to compare the whole sentence.
bool is_remarks_line(const GroupList::Entry& e) {
  return !e.as_written && e.origin.size() == 3 && e.origin == kRemarksGroup &&
         e.text.size() == kRemarksMarked.size();
}

// The index of the last remarks line, given the remarks line at `first`.
int last_remarks_line(const GroupList& groups, int first) {
  int last = first;
  for (int i = first + 1; i < groups.size(); ++i) {
    if (is_remarks_line(groups.look(i))) last = i;
  }
  return last;
}

// Whether the sky stage may have dropped the type of the cloud group `origin` that it
// wrote into `entry`: an amount and three digits of base, then more.
bool may_have_dropped_a_type(TextView origin, TextView entry) {
  if (origin.size() <= 6 || !entry.ends_with(kMetres)) return false;
  const char32_t c = origin.front();
  return c == U'F' || c == U'S' || c == U'B' || c == U'O';
}

// The groups as written from an index on, up to kGroupsAhead of them, not across the end
// of the report: what a reader is shown. Moving on by one group costs a shift and at most
// one look at the list.
class Ahead {
 public:
  explicit Ahead(const GroupList& groups) : groups_(groups) {}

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
      const GroupList::Entry e = groups_.look(start_ + count_);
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

  const GroupList& groups_;
  std::array<TextView, kGroupsAhead> views_;
  int start_ = -1;
  int end_ = 0;
  int count_ = 0;
  bool stopped_ = false;
};

// Rewrites or follows a sentence `e` that a default stage wrote at `i`: the runway-visual-
// range sentence in full, the cloud sentence by the line of the type it drops. Whether a
// line was added after it.
bool read_sentence(GroupList& groups, int i, const GroupList::Entry& e) {
  const TextView origin = e.origin;
  if (origin.empty()) return false;
  if (origin.front() == U'R' && e.text.starts_with(kRunwayRangeSentence)) {
    // The runway-visual-range stage wrote it; a runway-state group there is read as one.
    if (const std::optional<Reading> reading = read_body_group({&origin, 1})) {
      groups.replace(i, reading->line);
    }
    return false;
  }
  if (!may_have_dropped_a_type(origin, e.text)) return false;
  const std::optional<Text> type = cloud_type_line(origin);
  if (!type) return false;
  groups.insert(i + 1, *type);
  return true;
}

}  // namespace

void decode_in_full(GroupList& groups) {
  // The last remarks line, found when the walk comes to the first one; -1 before.
  int remarks = -1;
  Ahead ahead(groups);
  // The line of each remark, written into room kept from report to report.
  Text line;
  for (int i = 0; i < groups.size(); ++i) {
    if (!ahead.holds(i)) {
      const GroupList::Entry e = groups.look(i);
      if (!e.as_written) {
        if (is_remarks_line(e)) {
          if (remarks < i) {
            remarks = last_remarks_line(groups, i);
            line = line_buffer(0);
          }
          groups.replace(i, kRemarksRead);
        } else if (read_sentence(groups, i, e)) {
          // A line was added after entry i.
          ahead.forget();
          ++i;
          if (i <= remarks) ++remarks;
        }
        continue;
      }
    }
    // A group as written. A body group never reads across a remarks line (no sentence is
    // shown); after the last one, a remark is tried first (CIS stations write runway-state
    // groups there too).
    const std::span<const TextView> shown = ahead.from(i, groups.size());
    int taken = remarks >= 0 && i > remarks ? read_remark(shown, line) : 0;
    if (taken > 0) {
      groups.replace(i, line);
    } else if (std::optional<Reading> reading = read_body_group(shown)) {
      groups.replace(i, reading->line);
      recycle(std::move(reading->line));
      taken = reading->groups;
    } else {
      ahead.pass_one();
      continue;
    }
    ahead.read_as_one(taken);
    for (int k = 1; k < taken; ++k) groups.erase(i + 1);
    if (i < remarks) remarks -= taken - 1;
  }
  if (remarks >= 0) recycle(std::move(line));
}

}  // namespace vorlaks
