// Wind shear on landing and take-off.
#pragma once

#include "group_list.h"
#include "scan_range.h"

namespace vorlaks {

// Merges each "WSLDG" or "WSTOF" followed by a group starting with "RWY" into one
// sentence, deleting the runway group; returns the scan range shortened by one for each
// merge, so the trend walk sees the shorter list (and its trend blocks one earlier for each
// merge before them).
[[nodiscard]] ScanRange decode_wind_shear(GroupList& groups, ScanRange range);

}  // namespace vorlaks
