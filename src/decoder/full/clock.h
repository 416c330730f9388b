// Times as reports, remarks and forecasts write them, and how the full mode words them: clock
// times as hh:mm UTC, days of the month without leading zeros.
#pragma once

#include <array>
#include <optional>

#include "decoder/full/room.h"
#include "decoder/text.h"
#include "decoder/values.h"

namespace vorlaks {

// Four digits "hhmm" as a clock time: clock_text(U"1251") == U"12:51". Hours run to 23 and
// minutes to 59, and "2400" is the end of a day (a period may end then); nothing else.
[[nodiscard]] std::optional<Text> clock_text(TextView hhmm);
// Whether `hhmm` is a time that clock_text() writes.
[[nodiscard]] bool is_clock(TextView hhmm);

// Whether `mm` is the two digits of a minute, 00 to 59.
[[nodiscard]] bool is_minute(TextView mm);

// The minutes of a day as a clock time, in a buffer of its own that a line takes without an
// allocation: TextView(clock_face(665)) == U"11:05"; the minutes are taken within the day, so
// clock_face(-5) is "23:55".
class ClockFace {
 public:
  explicit ClockFace(int minutes) { write(chars_.data(), minutes); }
  // The five characters of the clock written at `out`, without a buffer between: a line that
  // changes only its clocks writes them in place.
  static void write(char32_t* out, int minutes);
  // Not explicit: a piece of a line like any text.
  operator TextView() const { return {chars_.data(), chars_.size()}; }

 private:
  std::array<char32_t, 5> chars_;
};
[[nodiscard]] inline ClockFace clock_face(int minutes) { return ClockFace(minutes); }

// The same as a text: clock_of_day(665) == U"11:05", clock_of_day(-5) == U"23:55".
[[nodiscard]] Text clock_of_day(int minutes);

// Remarks give the time of an event within the last hour by its minutes alone: the clock time
// they mean is in the hour that ends at the observation. For a report of 11:55, "05" is
// U"11:05" and "58" U"10:58"; nothing when the report gave no time, or `mm` is no minute.
[[nodiscard]] std::optional<Text> clock_of_minutes(TextView mm, const ObservationTime& time);

// A time as remarks give it, with its preposition: at_time(U"1251", time) == U"в 12:51"; the
// minutes alone as clock_of_minutes() reads them, at_time(U"51", time) == U"в 11:51" for a
// report of 11:55, or U"в 51 мин." when the report gave no time. Nothing for other lengths,
// hours past 24 or minutes past 59.
[[nodiscard]] std::optional<Text> at_time(TextView hhmm_or_mm, const ObservationTime& time);

// A day and time as "ddhhmmZ" or "ddhhmmUTC": day_time(U"161300Z") == U"16 числа в 13:00",
// day_time(U"011300Z") == U"1 числа в 13:00".
[[nodiscard]] std::optional<Text> day_time(TextView group);

// The day of the month of two digits, 01 to 31, as a line writes it, without a leading zero:
// day_of_month(U"05") == U"5", day_of_month(U"15") == U"15"; nothing for U"00" or U"32".
[[nodiscard]] std::optional<TextView> day_of_month(TextView dd);

}  // namespace vorlaks
