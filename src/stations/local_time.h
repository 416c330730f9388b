// An aerodrome's local time, by its zone's rules in the system's time-zone database
// (/usr/share/zoneinfo), and the date of a report that gives only its day of the month.
#pragma once

#include <chrono>
#include <optional>

#include "decoder/text.h"

namespace vorlaks {

// The offset from UTC of the time zone named `zone` ("Europe/Moscow", as an aerodrome's
// `time_zone`) at the UTC instant `at`, with daylight-saving time as the zone's rules have it
// on that date: America/New_York is -5 h at 2026-03-08 06:00 UTC and -4 h at 08:00 UTC,
// when its clocks went forward. Nothing when the database does not know the zone or cannot
// be read. The first call reads the database's list of zones (2 to 4 ms). The database's
// files list each zone's changes up to 2037; the library applies no rule beyond them, so a
// later instant gets the zone's last offset, without daylight-saving time.
[[nodiscard]] std::optional<std::chrono::seconds> utc_offset(TextView zone,
                                                             std::chrono::sys_seconds at);

// The date of a report that gives only its day of the month `day`: the latest date with that
// day that is not after `reference` (the day the report was received, or today in UTC).
// report_date(14, 2026-03-20) is 2026-03-14; report_date(21, 2026-03-20) is 2026-02-21;
// report_date(31, 2026-03-05) is 2026-01-31, February having no 31st. Nothing for a day
// outside 1 to 31 or a reference that is no valid date.
[[nodiscard]] std::optional<std::chrono::year_month_day> report_date(
    unsigned day, std::chrono::year_month_day reference);

}  // namespace vorlaks
