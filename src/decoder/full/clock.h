// Times as reports, remarks and forecasts write them, and how the full mode words them.
#pragma once

#include <optional>

#include "decoder/full/room.h"
#include "decoder/text.h"

namespace vorlaks {

// Four digits "hhmm" as a clock time: clock_text(U"1251") == U"12:51". Hours run to 23 and
// minutes to 59, and "2400" is the end of a day (a period may end then); nothing else.
[[nodiscard]] std::optional<Text> clock_text(TextView hhmm);
// Whether `hhmm` is a time that clock_text() writes.
[[nodiscard]] bool is_clock(TextView hhmm);

// Whether `mm` is the two digits of a minute, 00 to 59: remarks give only the minutes of the
// report's hour.
[[nodiscard]] bool is_minute(TextView mm);

// A time as remarks give it, with its preposition: at_time(U"1251") == U"в 12:51";
// at_time(U"51") == U"в 51 мин." (only the minutes of the hour). Nothing for other lengths,
// hours past 24 or minutes past 59.
[[nodiscard]] std::optional<Text> at_time(TextView hhmm_or_mm);

// A day and time as "ddhhmmZ" or "ddhhmmUTC": day_time(U"161300Z") == U"16 числа в 13:00".
[[nodiscard]] std::optional<Text> day_time(TextView group);

}  // namespace vorlaks
