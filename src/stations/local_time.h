// An aerodrome's local time, by its zone's rules in the system's time-zone database
// (/usr/share/zoneinfo). A report's date is the values' observation_time().
#pragma once

#include <chrono>
#include <optional>

#include "decoder/aerodrome.h"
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

// The same offset, with the span of UTC time over which the zone keeps it.
[[nodiscard]] std::optional<LocalOffset> local_offset(TextView zone, std::chrono::sys_seconds at);

}  // namespace vorlaks
