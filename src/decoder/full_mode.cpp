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

// The index of the last remarks line, -1 when the report has none.
int last_remarks_line(const GroupList& groups) {
  for (int i = groups.size() - 1; i >= 0; --i) {
    if (is_remarks_line(groups.look(i))) return i;
  }
  return -1;
}

// Whether the sky stage may have dropped the type of the cloud group `origin` that it
// wrote into `entry`: an amount and three digits of base, then more.
bool may_have_dropped_a_type(TextView origin, TextView entry) {
  if (origin.size() <= 6 || !entry.ends_with(kMetres)) return false;
  const char32_t c = origin.front();
  return c == U'F' || c == U'S' || c == U'B' || c == U'O';
}

// The groups as written from an index on, up to kGroupsAhead of them, not across a bound:
// what a reader is shown. Moving on by one group costs a shift and at most one read.
class Ahead {
 public:
  explicit Ahead(const GroupList& groups) : groups_(groups) {}

  // The groups from `i`, a group as written, to `end` at the most.
  std::span<const TextView> from(int i, int end) {
    if (i != start_ || end != end_) {
      start_ = i;
      end_ = end;
      count_ = 0;
    }
    while (count_ < kGroupsAhead && start_ + count_ < end_) {
      const GroupList::Entry e = groups_.look(start_ + count_);
      if (!e.as_written) break;
      views_[static_cast<std::size_t>(count_)] = e.text;
      ++count_;
    }
    return {views_.data(), static_cast<std::size_t>(count_)};
  }

  // The group at the front was left as it is: the next call starts one further on.
  void pass_one() {
    std::copy(views_.begin() + 1, views_.begin() + count_, views_.begin());
    --count_;
    ++start_;
  }

  // The list changed: nothing shown so far still holds.
  void forget() { start_ = -1; }

 private:
  const GroupList& groups_;
  std::array<TextView, kGroupsAhead> views_;
  int start_ = -1;
  int end_ = 0;
  int count_ = 0;
};

}  // namespace

void decode_in_full(GroupList& groups) {
  int remarks = last_remarks_line(groups);
  Ahead ahead(groups);
  for (int i = 0; i < groups.size(); ++i) {
    const GroupList::Entry e = groups.look(i);
    if (e.as_written) {
      // A body group never reads across the last remarks line; after it, a remark is tried
      // first (CIS stations write runway-state groups there too).
      const bool remark = remarks >= 0 && i > remarks;
      const std::span<const TextView> shown = ahead.from(i, i < remarks ? remarks : groups.size());
      std::optional<Reading> reading = remark ? read_remark(shown) : std::nullopt;
      if (!reading) reading = read_body_group(shown);
      if (!reading) {
        ahead.pass_one();
        continue;
      }
      ahead.forget();
      groups.replace(i, reading->line);
      recycle(std::move(reading->line));
      for (int k = 1; k < reading->groups; ++k) groups.erase(i + 1);
      if (i < remarks) remarks -= reading->groups - 1;
      continue;
    }

    const TextView entry = e.text;
    if (i <= remarks && is_remarks_line(e)) {
      groups.replace(i, kRemarksRead);
      continue;
    }
    const TextView origin = e.origin;
    if (origin.empty()) continue;
    if (origin.front() == U'R' && entry.starts_with(kRunwayRangeSentence)) {
      // The runway-visual-range stage wrote it; a runway-state group there is read as one.
      if (const std::optional<Reading> reading = read_body_group({&origin, 1})) {
        groups.replace(i, reading->line);
      }
    } else if (may_have_dropped_a_type(origin, entry)) {
      if (const std::optional<Text> type = cloud_type_line(origin)) {
        groups.insert(i + 1, *type);
        ahead.forget();
        ++i;
        if (i <= remarks) ++remarks;
      }
    }
  }
}

}  // namespace vorlaks
