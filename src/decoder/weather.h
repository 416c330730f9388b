// Present and recent weather.
#pragma once

#include "group_list.h"
#include "scan_range.h"
#include "values.h"

namespace vorlaks {

// Rewrites weather groups in the scan range ("+TSRA", "-SHSN", "VCFG", "RERA") by peeling
// known codes off the front, at most six sweeps over the code table per group. A group
// that is not consumed whole stays as written. The present-weather groups of the observation
// that it writes are added to `weather`, as written.
void decode_weather(GroupList& groups, ScanRange range, std::vector<TextView>& weather);

}  // namespace vorlaks
