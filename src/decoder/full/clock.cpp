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

std::optional<Text> at_time(TextView hhmm_or_mm) {
  if (hhmm_or_mm.size() == 2) {
    if (!is_minute(hhmm_or_mm)) return std::nullopt;
    return cat(U"в ", hhmm_or_mm, U" мин.");
  }
  if (!is_clock(hhmm_or_mm)) return std::nullopt;
  return cat(U"в ", hhmm_or_mm.substr(0, 2), U":", hhmm_or_mm.substr(2, 2));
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
  const auto day = digits_value(rest.substr(0, 2));
  const auto clock = clock_text(rest.substr(2));
  if (!day || *day < 1 || *day > 31 || !clock) return std::nullopt;
  return cat(rest.substr(0, 2), U" числа в ", *clock);
}

}  // namespace vorlaks
