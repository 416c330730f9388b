/*
 * Checks times written as digits and words them. Text from a report passes is_clock() or
 * is_minute() before it is worded, and a failed check comes back as an empty optional. Computed
 * times go as a count of minutes through clock_of_day() to ClockFace::write(), which brings the
 * count into one day, so a caller may pass a negative one.
 */
#include "decoder/full/clock.h"

#include "decoder/full/names.h"
#include "decoder/full/numbers.h"

namespace vorlaks {

using namespace std::string_view_literals;

bool is_clock(TextView hhmm) {
  if (hhmm.size() != 4) return false;
  const auto hour = digits_value(hhmm.substr(0, 2));
  const auto minute = digits_value(hhmm.substr(2, 2));
  if (!hour || !minute || *hour > 24 || *minute > 59) return false;
  return *hour != 24 || *minute == 0;
}

bool is_minute(TextView mm) { return two_digits_in(mm, 0, 59); }

std::optional<Text> clock_text(TextView hhmm) {
  if (!is_clock(hhmm)) return std::nullopt;
  return cat(hhmm.substr(0, 2), U":", hhmm.substr(2, 2));
}

void ClockFace::write(char32_t* out, int minutes) {
  constexpr int kDay = 24 * 60;
  // The remainder of a negative number is negative or zero, so a day is added and the remainder
  // taken again: -5 stays -5, then becomes 1435, which is 23:55.
  const int at = (minutes % kDay + kDay) % kDay;
  const auto digit = [](int d) { return U'0' + static_cast<char32_t>(d); };
  out[0] = digit(at / 600);
  out[1] = digit(at / 60 % 10);
  out[2] = U':';
  out[3] = digit(at % 60 / 10);
  out[4] = digit(at % 10);
}

Text clock_of_day(int minutes) { return Text(clock_face(minutes)); }

std::optional<Text> clock_of_minutes(TextView mm, const ObservationTime& time) {
  if (!is_minute(mm) || !time.hour || !time.minute) return std::nullopt;
  const int minute = *digits_value(mm);
  // A minute past the observation's is of the hour before.
  const int hour = minute > *time.minute ? *time.hour - 1 : *time.hour;
  // After midnight the hour before is -1: "58" in a report of 00:10 gives -2 minutes, which wraps
  // to 23:58.
  return clock_of_day(hour * 60 + minute);
}

std::optional<Text> at_time(TextView hhmm_or_mm, const ObservationTime& time) {
  if (hhmm_or_mm.size() == 2) {
    // Checked first, so that an empty clock_of_minutes() below can only mean that the report gave
    // no time.
    if (!is_minute(hhmm_or_mm)) return std::nullopt;
    if (const auto clock = clock_of_minutes(hhmm_or_mm, time)) return cat(U"в ", *clock);
    return cat(U"в ", hhmm_or_mm, U" мин.");
  }
  if (!is_clock(hhmm_or_mm)) return std::nullopt;
  return cat(U"в ", hhmm_or_mm.substr(0, 2), U":", hhmm_or_mm.substr(2, 2));
}

std::optional<TextView> day_of_month(TextView dd) {
  if (!two_digits_in(dd, 1, 31)) return std::nullopt;
  // The result is a view into `dd`, so the text behind it must outlive it.
  return dd.substr(dd.front() == U'0' ? 1 : 0);
}

std::optional<Text> day_time(TextView group) {
  TextView rest = group;
  if (has_suffix(rest, U"UTC"sv)) {
    rest.remove_suffix(3);
  } else if (has_suffix(rest, U"Z"sv)) {
    rest.remove_suffix(1);
  } else {
    return std::nullopt;
  }
  if (rest.size() != 6) return std::nullopt;
  const auto day = day_of_month(rest.substr(0, 2));
  const auto clock = clock_text(rest.substr(2));
  if (!day || !clock) return std::nullopt;
  return cat(*day, U" числа в ", *clock);
}

}  // namespace vorlaks
