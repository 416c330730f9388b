#include "words.h"

#include <cmath>
#include <vector>

namespace vorlaks {

namespace {

constexpr int kMostDigits = 9;  // always within int32

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

struct Named {
  TextView code;
  TextView name;
};

constexpr Named kCompassPoints[] = {
    {U"N", U"север"}, {U"NE", U"северо-восток"}, {U"E", U"восток"}, {U"SE", U"юго-восток"},
    {U"S", U"юг"},    {U"SW", U"юго-запад"},     {U"W", U"запад"},  {U"NW", U"северо-запад"},
};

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
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), U'0');
    digits.insert(digits.size() - places, 1, U',');
  }
  if (negative) digits.insert(digits.begin(), U'-');
  return digits;
}

}  // namespace

namespace {
// A few are enough: a line is copied into the group list as soon as it is read.
constexpr std::size_t kKeptBuffers = 8;
constexpr std::size_t kLargestKept = 1024;  // characters; a rare long line is not kept
thread_local std::vector<Text> kept_buffers;
}  // namespace

Text line_buffer() {
  if (kept_buffers.empty()) return Text();
  Text line = std::move(kept_buffers.back());
  kept_buffers.pop_back();
  line.clear();
  return line;
}

void recycle(Text&& line) {
  if (kept_buffers.size() < kKeptBuffers && line.capacity() <= kLargestKept) {
    kept_buffers.push_back(std::move(line));
  }
}

std::optional<std::int32_t> digits_value(TextView t) {
  if (t.empty() || t.size() > kMostDigits) return std::nullopt;
  std::int32_t value = 0;
  for (const char32_t c : t) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::int32_t>(c - U'0');
  }
  return value;
}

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
  return *whole + *fraction_digits / std::pow(10.0, static_cast<double>(fraction.size()));
}

std::optional<Text> decimal_text(double value, int decimals) {
  if (decimals < 0 || decimals > 3 || !std::isfinite(value)) return std::nullopt;
  const double scaled = round_half_even(value * std::pow(10.0, decimals));
  if (!(std::fabs(scaled) < 1e15)) return std::nullopt;
  return scaled_text(static_cast<std::int64_t>(scaled), decimals);
}

Text tenths_text(std::int64_t tenths) { return scaled_text(tenths, 1); }

std::optional<Text> speed_from_knots(double knots) {
  return decimal_text(knots * kKilometresPerHourPerKnot / kKilometresPerHourPerMetrePerSecond, 0);
}

std::optional<Text> height_from_feet(double feet) {
  const double tens = round_half_even(feet / kFeetPerMetre / 10);
  if (!std::isfinite(tens)) return std::nullopt;
  return try_tens_text(tens);
}

std::optional<Text> range_from_feet(double feet) {
  const double tens = truncate(feet / kFeetPerMetre / 10);
  if (!std::isfinite(tens)) return std::nullopt;
  return try_tens_text(tens);
}

std::optional<Text> clock_text(TextView hhmm) {
  if (hhmm.size() != 4) return std::nullopt;
  const auto hour = digits_value(hhmm.substr(0, 2));
  const auto minute = digits_value(hhmm.substr(2, 2));
  if (!hour || !minute || *hour > 24 || *minute > 59) return std::nullopt;
  if (*hour == 24 && *minute != 0) return std::nullopt;
  return cat(hhmm.substr(0, 2), U":", hhmm.substr(2, 2));
}

TextView plural_form(std::int64_t n, TextView one, TextView few, TextView many) {
  // In unsigned arithmetic, so that even the most negative count has its magnitude.
  const auto bits = static_cast<std::uint64_t>(n);
  const std::uint64_t magnitude = n < 0 ? 0 - bits : bits;
  const std::uint64_t last_two = magnitude % 100;
  const std::uint64_t last = magnitude % 10;
  if (last_two >= 11 && last_two <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

Text capitalized(TextView t) {
  Text out(t);
  if (out.empty()) return out;
  char32_t& first = out.front();
  if ((first >= U'а' && first <= U'я') || (first >= U'a' && first <= U'z')) {
    first -= 0x20;  // both alphabets keep their capitals 0x20 below the small letters
  } else if (first == U'ё') {
    first = U'Ё';
  }
  return out;
}

std::optional<TextView> compass_name(TextView code) { return find_name(kCompassPoints, code); }

std::optional<TextView> cloud_type_name(TextView code) { return find_name(kCloudTypes, code); }

}  // namespace vorlaks
