#include "remarks.h"

#include <algorithm>

namespace vorlaks {

namespace {

bool is_change_indicator(TextView group) {
  return group == U"TEMPO" || group == U"BECMG" || group == U"NOSIG";
}

}  // namespace

ScanRange mark_remarks(GroupList& groups, int scan_start) {
  ScanRange range{scan_start, groups.size(), groups.size()};
  for (int i = scan_start; i < groups.size(); ++i) {
    const TextView group = groups.read(i);
    if (group == U"RMK") {
      groups.replace(i, kRemarksLine);
      range.end = i;
      range.observed_end = std::min(range.observed_end, i);
    } else if (i < range.observed_end && is_change_indicator(group)) {
      range.observed_end = i;
    }
  }
  return range;
}

}  // namespace vorlaks
