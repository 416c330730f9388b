/*
 * Reads numbers, times and names out of report groups, tests the form of groups, and writes the
 * Russian pieces that lines are built from. Conversions check length and digits before they
 * calculate and return nothing on a mismatch, while the form tests return false. decimal_text and
 * tenths_text both write through scaled_text, so comma and sign follow one rule. The only state is
 * a small store of text buffers for each thread: line_buffer takes one out, and recycle puts it
 * back when it fits.
 */
#include "words.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace std::string_view_literals;

namespace vorlaks {

namespace {

// "3/4", "1/16": a fraction of a mile with a divisor that is not zero.
bool is_fraction(TextView t) {
  // The length test comes first so that both indexed characters exist. The numerator is exactly
  // one digit: "21/2" fails because its second character is no slash.
  if (t.size() < 3 || !is_digit(t[0]) || t[1] != U'/') return false;
  const TextView divisor = t.substr(2);
  return divisor.size() <= 2 && all_digits(divisor) && digits_value(divisor) != 0;
}

constexpr Named kCompassPoints[] = {
    {U"N", U"север"}, {U"NE", U"северо-восток"}, {U"E", U"восток"}, {U"SE", U"юго-восток"},
    {U"S", U"юг"},    {U"SW", U"юго-запад"},     {U"W", U"запад"},  {U"NW", U"северо-запад"},
};

// Codes are compared whole, so "AC" and "ACC" cannot be mistaken for each other and the order of
// the rows does not matter.
constexpr Named kCloudTypes[] = {
    {U"CI", U"перистые"},
    {U"CC", U"перисто-кучевые"},
    {U"CS", U"перисто-слоистые"},
    {U"AC", U"высококучевые"},
    {U"ACC", U"высококучевые башенкообразные"},
    {U"AS", U"высокослоистые"},
    {U"NS", U"слоисто-дождевые"},
    {U"SC", U"слоисто-кучевые"},
    {U"ST", U"слоистые"},
    {U"SF", U"разорванно-слоистые"},
    {U"CU", U"кучевые"},
    {U"CF", U"разорванно-кучевые"},
    {U"TCU", U"мощные кучевые"},
    {U"CB", U"кучево-дождевые"},
};

std::optional<TextView> find_name(std::span<const Named> table, TextView code) {
  const Named* row = find_code(table, code);
  if (row == nullptr) return std::nullopt;
  return row->name;
}

// Digits come out lowest first and are put in front: 156 grows as "6", "56", "156". The loop runs
// at least once, so that zero gives "0" and not an empty text.
Text digits_text(std::uint64_t magnitude) {
  Text digits;
  do {
    digits.insert(digits.begin(), static_cast<char32_t>(U'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  return digits;
}

// `scaled` / 10^decimals with a comma before the last `decimals` digits.
Text scaled_text(std::int64_t scaled, int decimals) {
  const bool negative = scaled < 0;
  // In unsigned arithmetic, so that even the most negative value has its magnitude.
  const auto bits = static_cast<std::uint64_t>(scaled);
  Text digits = digits_text(negative ? 0 - bits : bits);
  if (decimals > 0) {
    const auto places = static_cast<std::size_t>(decimals);
    // Zeros in front make sure that a digit stands before the comma: 45 with three decimals
    // becomes "0045", then "0,045".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), U'0');
    digits.insert(digits.size() - places, 1, U',');
  }
  // The sign goes on last, since the padding above counts the characters as digits.
  if (negative) digits.insert(digits.begin(), U'-');
  return digits;
}

}  // namespace

namespace {
// A few are enough: a line is copied into the group list as soon as it is read.
constexpr std::size_t kKeptBuffers = 8;
constexpr std::size_t kLargestKept = 1024;  // characters; a rare long line is not kept
struct KeptBuffers {
  std::array<Text, kKeptBuffers> texts;  // the first `count` are kept, empty
  std::size_t count = 0;
};
// One store for each thread, so no locking is needed. A buffer joins the store of the thread that
// recycles it, whichever thread took it out.
thread_local KeptBuffers kept;
}  // namespace

// A kept buffer still holds its old characters: one of length 5 asked for 8 gives five old
// characters and three zeros. The caller must therefore overwrite all of them.
Text line_buffer(std::size_t size) {
  if (kept.count == 0) return Text(size, U'\0');
  Text line = std::move(kept.texts[--kept.count]);
  // Characters are not cleared first: resizing writes only those beyond the old length.
  if (size == 0) {
    line.clear();
  } else {
    line.resize(size);
  }
  return line;
}

// The text is moved only when there is a free place and its capacity is within the limit;
// otherwise it stays with the caller. Capacity counts rather than length, because a short line can
// hold a large allocation.
void recycle(Text&& line) {
  if (kept.count < kKeptBuffers && line.capacity() <= kLargestKept) {
    kept.texts[kept.count++] = std::move(line);
  }
}

// The room is cut to the line first, as it may hold leftover characters past the end. Setting the
// size to zero leaves this line empty once its room is gone.
Text Line::release() {
  room_.resize(size_);
  size_ = 0;
  return std::move(room_);
}

// Doubling keeps a line built character by character from growing at each step. Only the room
// changes here; resize() sets the line's length afterwards.
void Line::grow(std::size_t n) {
  // The whole room that the text holds, and at least twice what the line had.
  room_.resize(std::max({n, 2 * room_.size(), room_.capacity()}));
}

bool two_digits_in(TextView t, int low, int high) {
  if (t.size() != 2) return false;
  const auto value = digits_value(t);
  return value && *value >= low && *value <= high;
}

// Only one "M" is taken off, so "MM5" gives nothing. "M00" and "00" both give 0.
std::optional<std::int32_t> m_signed_value(TextView t) {
  if (!t.empty() && t.front() == U'M') {
    const auto magnitude = digits_value(t.substr(1));
    if (!magnitude) return std::nullopt;
    return -*magnitude;
  }
  return digits_value(t);
}

std::optional<double> point_value(TextView t) {
  const std::size_t point = t.find(U'.');
  const auto whole = digits_value(t.substr(0, point));
  if (!whole) return std::nullopt;
  if (point == TextView::npos) return *whole;
  const TextView fraction = t.substr(point + 1);
  const auto fraction_digits = digits_value(fraction);
  if (!fraction_digits) return std::nullopt;
  // The length of the fraction sets its scale, which keeps leading zeros: "29.05" is 29 + 5 / 100.
  // A second point never gets here, as "2.3" is not all digits.
  return *whole + *fraction_digits / std::pow(10.0, static_cast<double>(fraction.size()));
}

std::optional<Text> decimal_text(double value, int decimals) {
  if (decimals < 0 || decimals > 3 || !std::isfinite(value)) return std::nullopt;
  const double scaled = round_half_even(value * std::pow(10.0, decimals));
  // Multiplying can overflow even a finite value, and this refuses the infinity too. Below the
  // limit the cast to a 64-bit integer is exact.
  if (!(std::fabs(scaled) < 1e15)) return std::nullopt;
  return scaled_text(static_cast<std::int64_t>(scaled), decimals);
}

Text tenths_text(std::int64_t tenths) { return scaled_text(tenths, 1); }

std::optional<Text> speed_from_knots(double knots) {
  return decimal_text(knots_in_metres_per_second(knots), 0);
}

bool is_clock(TextView hhmm) {
  if (hhmm.size() != 4) return false;
  const auto hour = digits_value(hhmm.substr(0, 2));
  const auto minute = digits_value(hhmm.substr(2, 2));
  if (!hour || !minute || *hour > 24 || *minute > 59) return false;
  // The test above lets hour 24 through; here it passes only with minute 0, so "2400" is a time
  // and "2401" is not.
  return *hour != 24 || *minute == 0;
}

std::optional<Text> clock_text(TextView hhmm) {
  if (!is_clock(hhmm)) return std::nullopt;
  return cat(hhmm.substr(0, 2), U":", hhmm.substr(2, 2));
}

std::optional<Text> at_time(TextView hhmm_or_mm) {
  if (hhmm_or_mm.size() == 2) {
    const auto minute = digits_value(hhmm_or_mm);
    if (!minute || *minute > 59) return std::nullopt;
    return cat(U"в ", hhmm_or_mm, U" мин.");
  }
  if (!is_clock(hhmm_or_mm)) return std::nullopt;
  return cat(U"в ", hhmm_or_mm.substr(0, 2), U":", hhmm_or_mm.substr(2, 2));
}

// The suffix is required: "161300" alone gives nothing. The day is checked only against 1 to 31,
// whatever the month.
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

std::optional<Text> miles_text(TextView whole, TextView fraction) {
  if (fraction.empty()) {
    const auto miles = digits_value(whole);
    if (!miles || whole.size() > 2) return std::nullopt;
    return cat(miles_as_kilometres(*miles), U" км");
  }
  std::int32_t whole_miles = 0;
  if (!whole.empty()) {
    const auto value = digits_value(whole);
    if (!value || whole.size() > 2) return std::nullopt;
    whole_miles = *value;
  }
  const std::size_t slash = fraction.find(U'/');
  // Up to two digits may stand before the slash, one more than is_fraction allows. A slash in
  // front leaves an empty numerator, which digits_value refuses below.
  if (slash == TextView::npos || slash > 2) return std::nullopt;
  const auto numerator = digits_value(fraction.substr(0, slash));
  const TextView denominator_digits = fraction.substr(slash + 1);
  const auto denominator = digits_value(denominator_digits);
  if (!numerator || !denominator || *denominator == 0 || denominator_digits.size() > 2) {
    return std::nullopt;
  }
  // The cast keeps this from being an integer division, which would make 3/4 zero. "2 3/4" is 2.75
  // miles, about 4425 m, written as "4420 м".
  const double miles = static_cast<double>(*numerator) / *denominator + whole_miles;
  return cat(miles_as_metres(miles), U" м");
}

// Stricter than decode_wind, which accepts a unit text anywhere in the group. "18015G25KT" is
// taken apart as "180", "15" and "25"; without a "G" the speed is all that follows the direction.
bool is_wind(TextView group) {
  for (const TextView unit : {U"KT"sv, U"MPS"sv, U"KMH"sv}) {
    if (!group.ends_with(unit)) continue;
    TextView body = group.substr(0, group.size() - unit.size());
    if (body == U"00000"sv || body == U"/////"sv) return true;
    const TextView direction = body.substr(0, 3);
    if (direction != U"VRB"sv && (direction.size() != 3 || !all_digits(direction))) return false;
    body.remove_prefix(direction.size());
    const std::size_t gust = body.find(U'G');
    const TextView speed = body.substr(0, gust);
    if (speed.size() < 2 || speed.size() > 3 || !all_digits(speed)) return false;
    if (gust == TextView::npos) return true;
    const TextView gust_speed = body.substr(gust + 1);
    return gust_speed.size() >= 2 && gust_speed.size() <= 3 && all_digits(gust_speed);
  }
  return false;
}

bool is_variable_direction(TextView group) {
  return group.size() == 7 && group[3] == U'V' && all_digits(group.substr(0, 3)) &&
         all_digits(group.substr(4));
}

bool is_statute_miles(TextView group) {
  if (!group.ends_with(U"SM"sv)) return false;
  TextView miles = group.substr(0, group.size() - 2);
  // At most one letter is dropped, so "PM6SM" fails the digit test.
  if (miles.starts_with(U'M') || miles.starts_with(U'P')) miles.remove_prefix(1);
  return (miles.size() <= 2 && all_digits(miles)) || is_fraction(miles);
}

bool is_visibility_step(std::int32_t metres) {
  // The limits belong to the coarser step: 800 is tested by 100 and 5000 by 1000. Zero passes, and
  // there is no upper limit.
  const std::int32_t step = metres < 800 ? 50 : metres < 5000 ? 100 : 1000;
  return metres % step == 0;
}

// Groups after the second are ignored. An "M" or "P" is not accepted in either one, as both must
// start with a digit.
bool is_miles_and_fraction(std::span<const TextView> groups) {
  if (groups.size() < 2 || groups[0].size() != 1 || !is_digit(groups[0][0])) return false;
  const TextView second = groups[1];
  return second.ends_with(U"SM"sv) && is_fraction(second.substr(0, second.size() - 2));
}

TextView plural_form(std::int64_t n, TextView one, TextView few, TextView many) {
  // In unsigned arithmetic, so that even the most negative count has its magnitude.
  const auto bits = static_cast<std::uint64_t>(n);
  const std::uint64_t magnitude = n < 0 ? 0 - bits : bits;
  const std::uint64_t last_two = magnitude % 100;
  const std::uint64_t last = magnitude % 10;
  // Must come before the tests of the last digit: 111 ends in 1 but takes the third form, while
  // 121 takes the first.
  if (last_two >= 11 && last_two <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

Text capitalized(TextView t) {
  Text out(t);
  if (!out.empty()) out.front() = capital(out.front());
  return out;
}

std::optional<TextView> compass_name(TextView code) { return find_name(kCompassPoints, code); }

std::optional<TextView> cloud_type_name(TextView code) { return find_name(kCloudTypes, code); }

}  // namespace vorlaks
