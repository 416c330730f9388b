#include "remarks.h"

namespace vorlaks {

ScanRange mark_remarks(GroupList& groups, int scan_start) {
  ScanRange range{scan_start, groups.size()};
  for (int i = scan_start; i < groups.size(); ++i) {
    if (groups.read(i) == U"RMK") {
      groups.replace(i, kRemarksLine);
      range.end = i;
    }
  }
  return range;
}

}  // namespace vorlaks
