// Temperature with dew point, and pressure.
#pragma once

#include "group_list.h"
#include "scan_range.h"
#include "values.h"

namespace vorlaks {

// Rewrites temperature and dew-point groups ("12/08", "M05/M07", "10/") in the scan range.
// The digits are shown as written. A group whose temperature part is not a temperature
// (a runway-state group, "XX/12") stays as written. The first of the observation gives
// `values` its temperature and dew point, where their digits are a number.
void decode_temperature(GroupList& groups, ScanRange range, ReportValues& values);

// Rewrites pressure groups in the scan range: "Q1013" as written, "A2992" in hundredths
// of an inch converted to millibars. An "A" group that is not a number stays as written.
// The first of the observation gives `values` its pressure in hectopascals, "A" groups
// converted with the true factor.
void decode_pressure(GroupList& groups, ScanRange range, char32_t decimal_separator,
                     ReportValues& values);

}  // namespace vorlaks
