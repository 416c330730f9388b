/*
 * Takes wind, mile and cloud groups apart and words the pieces in metric units. wind_line() parses
 * through wind_group() itself, while write_cloud_line() expects what cloud_group() has already
 * accepted. The parsed structs hold views into the caller's group, not copies, so that text must
 * outlive them. Nothing is kept between calls, and a group of another form gives an empty optional
 * or false.
 */
#include "decoder/full/group_forms.h"

#include "decoder/full/names.h"
#include "decoder/full/numbers.h"
#include "decoder/stages/sky.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

struct WindUnit {
  TextView code;
  double metres_per_second;  // of one unit of the group
};

// No code here is the ending of another, so at most one row can match a group and the order of the
// rows is free.
constexpr WindUnit kWindUnits[] = {
    {U"KT", kKilometresPerHourPerKnot / kKilometresPerHourPerMetrePerSecond},
    {U"MPS", 1},
    {U"KMH", 1 / kKilometresPerHourPerMetrePerSecond},
};

// Two or three digits of a speed.
bool is_speed(TextView t) { return t.size() >= 2 && t.size() <= 3 && all_digits(t); }

// A speed of the wind group as whole metres per second.
Text speed_text(TextView digits, double metres_per_second) {
  // Two or three digits always give a finite value.
  return *decimal_text(*digits_value(digits) * metres_per_second, 0);
}

// "3/4", "1/16": a fraction of a mile with a divisor that is not zero.
bool is_fraction(TextView t) {
  if (t.size() < 3 || !is_digit(t[0]) || t[1] != U'/') return false;
  const TextView divisor = t.substr(2);
  // all_digits() has to come before the comparison: an empty optional also counts as different
  // from 0, so digits_value() alone would let a divisor that is no number through.
  return divisor.size() <= 2 && all_digits(divisor) && digits_value(divisor) != 0;
}

}  // namespace

std::optional<WindGroup> wind_group(TextView group) {
  for (const WindUnit& unit : kWindUnits) {
    if (!has_suffix(group, unit.code)) continue;
    TextView body = group.substr(0, group.size() - unit.code.size());
    WindGroup wind;
    wind.metres_per_second = unit.metres_per_second;
    // Tested before the body is cut into direction and speed. Both stay empty here, and
    // wind_line() knows an unreported wind by its empty speed.
    if (same(body, U"/////"sv)) return wind;
    wind.direction = body.substr(0, 3);
    // substr() gives fewer than three characters for a short body, hence the check of the size
    // along with the digits.
    if (!same(wind.direction, U"VRB"sv) &&
        (wind.direction.size() != 3 || !all_digits(wind.direction))) {
      return std::nullopt;
    }
    body.remove_prefix(wind.direction.size());
    const std::size_t g = body.find(U'G');
    // Without a "G", `g` is npos and the speed is the whole remainder. For "18015G25" the
    // remainder is "15G25", giving speed "15" and gust "25"; for "1805" it is "5", which
    // is_speed() refuses.
    wind.speed = body.substr(0, g);
    if (!is_speed(wind.speed)) return std::nullopt;
    if (g == TextView::npos) return wind;
    wind.gust = body.substr(g + 1);
    if (!is_speed(wind.gust)) return std::nullopt;
    return wind;
  }
  return std::nullopt;
}

std::optional<Text> wind_line(TextView opening, TextView group) {
  const auto wind = wind_group(group);
  if (!wind) return std::nullopt;
  if (wind->speed.empty()) return cat(opening, U": не определён");
  const Text speed = speed_text(wind->speed, wind->metres_per_second);
  Text text(opening);
  if (same(wind->direction, U"VRB"sv)) {
    text.append(U" переменный ");
  } else {
    const auto degrees = degrees_value(wind->direction);
    if (!degrees) return std::nullopt;
    // Calm is judged on the speed already rounded to whole metres per second, so 00001KMH (about
    // 0.3 m/s) is calm too. A direction of 360 or a gust keeps the full wording.
    if (*degrees == 0 && same(speed, U"0"sv) && wind->gust.empty()) {
      return cat(opening, U": штиль");
    }
    append_all(text, U" ", Figures::whole(*degrees), U" градусов ");
  }
  append_all(text, speed, U" м/с");
  if (!wind->gust.empty()) {
    append_all(text, U" с порывами до ", speed_text(wind->gust, wind->metres_per_second), U" м/с");
  }
  return text;
}

bool is_variable_direction(TextView group) {
  return group.size() == 7 && group[3] == U'V' && all_digits(group.substr(0, 3)) &&
         all_digits(group.substr(4));
}

bool is_statute_miles(TextView group) {
  if (!has_suffix(group, U"SM"sv)) return false;
  TextView miles = group.substr(0, group.size() - 2);
  // Only one letter is taken off, so a second one is left in `miles` and fails the digit checks.
  if (has_prefix(miles, U"M"sv) || has_prefix(miles, U"P"sv)) miles.remove_prefix(1);
  return (miles.size() <= 2 && all_digits(miles)) || is_fraction(miles);
}

bool is_miles_and_fraction(Groups groups) {
  if (groups.size() < 2 || groups[0].size() != 1 || !is_digit(groups[0][0])) return false;
  const TextView second = groups[1];
  return has_suffix(second, U"SM"sv) && is_fraction(second.substr(0, second.size() - 2));
}

std::optional<Text> miles_text(TextView whole, TextView fraction) {
  const auto miles = miles_value(whole, fraction);
  if (!miles) return std::nullopt;
  return cat(miles_as_metres(*miles), U" м");
}

std::optional<double> miles_value(TextView whole, TextView fraction) {
  // Without a fraction the whole miles are required; with one they may be empty and count as 0.
  if (fraction.empty()) {
    const auto miles = digits_value(whole);
    if (!miles || whole.size() > 2) return std::nullopt;
    return *miles;
  }
  std::int32_t whole_miles = 0;
  if (!whole.empty()) {
    const auto value = digits_value(whole);
    if (!value || whole.size() > 2) return std::nullopt;
    whole_miles = *value;
  }
  const std::size_t slash = fraction.find(U'/');
  // The numerator may have two digits here, though is_fraction() takes one: "11/4" gives 2.75.
  if (slash == TextView::npos || slash > 2) return std::nullopt;
  const auto numerator = digits_value(fraction.substr(0, slash));
  const TextView denominator_digits = fraction.substr(slash + 1);
  const auto denominator = digits_value(denominator_digits);
  if (!numerator || !denominator || *denominator == 0 || denominator_digits.size() > 2) {
    return std::nullopt;
  }
  // The cast keeps the division from being done in integers, where 3/4 would be 0 and "2 3/4"
  // would read as 2 miles.
  return static_cast<double>(*numerator) / *denominator + whole_miles;
}

bool is_visibility_step(std::int32_t metres) {
  // The step is picked by the value itself: 750 is checked against 50 and passes, 850 against 100
  // and fails, 5500 against 1000 and fails.
  const std::int32_t step = metres < 800 ? 50 : metres < 5000 ? 100 : 1000;
  return metres % step == 0;
}

std::optional<CloudGroup> cloud_group(TextView group) {
  // The shortest form is "///CB", an amount and a type without a base.
  if (group.size() < 5) return std::nullopt;
  CloudGroup cloud;
  cloud.amount = group.substr(0, 3);
  const bool observed = !same(cloud.amount, U"///"sv);
  if (observed && !cloud_amount_name(cloud.amount)) return std::nullopt;
  cloud.rest = group.substr(3);
  // Only looked at here, and removed from `rest` once it proves to be a base. In "///CB" it is
  // "CB", which therefore stays in `rest` as the type; in "BKNCB" the same two letters make the
  // group fail.
  const TextView base = cloud.rest.substr(0, 3);
  if (base.size() == 3 && all_digits(base)) {
    cloud.base = digits_value(base);
    cloud.rest.remove_prefix(3);
  } else if (same(base, U"///"sv)) {
    cloud.rest.remove_prefix(3);
  } else if (observed) {
    return std::nullopt;  // only "///CB" gives no base at all
  }
  return cloud;
}

int write_cloud_line(const CloudGroup& cloud, Line& line) {
  // Three digits of hundreds of feet: tens of metres that an int holds, written without a
  // text of their own.
  std::optional<Figures> metres;
  if (cloud.base) {
    // For BKN020, 20 * 100 is 2000 feet, or 609.6 m: 61 tens, written as 610.
    const auto tens = static_cast<std::int32_t>(feet_in_tens_of_metres(*cloud.base * 100.0));
    metres = Figures::whole(tens * 10);
  }
  // The two branches that know neither amount nor base return a finished line. Past this chain at
  // least one of them is known, and the base and type can be added as further clauses.
  if (!same(cloud.amount, U"///"sv)) {
    line.assign(cloud_amount_words(cloud.amount));
  } else if (cloud.base) {
    line.assign(U"количество облаков не определяется");
  } else if (const auto name = cloud_type_name(cloud.rest)) {
    return write_line(line, 1, *name, U" облака, количество и высота не определяются");
  } else {
    return write_line(line, 1, U"облачность не определяется");
  }
  if (metres) {
    append_all(line, U", нижняя граница ", *metres, U" м");
  } else {
    line.append(U", нижняя граница не определяется");
  }
  if (same(cloud.rest, U"///"sv)) {
    line.append(U", тип облаков не определяется");
  } else if (const auto name = cloud_type_name(cloud.rest)) {
    // A type without a name would add nothing and go unmentioned in the line, so callers must
    // check the type before they call.
    append_all(line, U", ", *name, U" облака");
  }
  return end_line(line, 1);
}

std::optional<Text> hundreds_text(TextView three_digits) {
  if (three_digits.size() != 3) return std::nullopt;
  const auto hundreds = digits_value(three_digits);
  if (!hundreds) return std::nullopt;
  return height_from_hundreds_of_feet(*hundreds);
}

}  // namespace vorlaks
