#include "full_mode.h"

#include <array>
#include <optional>
#include <span>

#include "full_body.h"

namespace vorlaks {

namespace {

constexpr TextView kRemarksMarked = U"Примечания: (не раскодируются)";
constexpr TextView kRemarksRead = U"Примечания:";
constexpr TextView kRunwayRangeSentence = U"Видимость на ВПП";
constexpr TextView kCloudSentence = U"нижняя кромка на ";

// The most groups one reading takes ("TDZ R01/29004G06MPS END R01/27003G05MPS" is four).
constexpr int kGroupsAhead = 8;

bool is_remarks_line(const GroupList& groups, int i) {
  return !groups.as_written(i) && groups.read(i) == kRemarksMarked;
}

// The index of the last remarks line, -1 when the report has none.
int last_remarks_line(const GroupList& groups) {
  for (int i = groups.size() - 1; i >= 0; --i) {
    if (is_remarks_line(groups, i)) return i;
  }
  return -1;
}

}  // namespace

void decode_in_full(GroupList& groups) {
  int remarks = last_remarks_line(groups);
  std::array<TextView, kGroupsAhead> ahead;
  for (int i = 0; i < groups.size(); ++i) {
    if (groups.as_written(i)) {
      // The groups as written from here on, not across the last remarks line: a body group
      // never reads a remark, nor a remark a body group.
      const int end = i < remarks ? remarks : groups.size();
      int n = 0;
      while (n < kGroupsAhead && i + n < end && groups.as_written(i + n)) {
        ahead[static_cast<std::size_t>(n)] = groups.read(i + n);
        ++n;
      }
      const std::span<const TextView> span(ahead.data(), static_cast<std::size_t>(n));
      const std::optional<Reading> reading = read_body_group(span);
      if (!reading) continue;
      groups.replace(i, reading->line);
      for (int k = 1; k < reading->groups; ++k) groups.erase(i + 1);
      if (i < remarks) remarks -= reading->groups - 1;
      continue;
    }

    if (is_remarks_line(groups, i)) {
      groups.replace(i, kRemarksRead);
      continue;
    }
    const TextView origin = groups.written_as(i);
    if (origin.empty()) continue;
    const TextView entry = groups.read(i);
    if (entry.starts_with(kRunwayRangeSentence)) {
      // The runway-visual-range stage wrote it; a runway-state group there is read as one.
      if (const std::optional<Reading> reading = read_body_group({&origin, 1})) {
        groups.replace(i, reading->line);
      }
    } else if (entry.find(kCloudSentence) != TextView::npos) {
      if (const std::optional<Text> type = cloud_type_line(origin)) {
        groups.insert(i + 1, *type);
        ++i;
        if (i <= remarks) ++remarks;
      }
    }
  }
}

}  // namespace vorlaks
