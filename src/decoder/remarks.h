// The remarks marker.
#pragma once

#include "group_list.h"
#include "scan_range.h"

namespace vorlaks {

// The line an "RMK" becomes.
inline constexpr TextView kRemarksLine = U"Примечания: (не раскодируются)";

// Rewrites every "RMK" from `scan_start` on and returns the scan range, which ends at the
// last of them, or at the end of the list when there is none, and where the observation in
// it ends. What follows the last "RMK" is never decoded.
[[nodiscard]] ScanRange mark_remarks(GroupList& groups, int scan_start);

}  // namespace vorlaks
