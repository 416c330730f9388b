/*
 * Reads numbers out of groups and writes numbers as text with a decimal comma. The readers build
 * on `digits_value` and return nothing for text that does not fit. The writers both end in
 * `scaled_text`, which places the comma in a whole number, so rounding happens once, in
 * `decimal_text`.
 */
#include "decoder/full/numbers.h"

#include <cmath>

namespace vorlaks {

namespace {

// Inclusive: 000 and 360 are both accepted.
constexpr int kMostDegrees = 360;

Text digits_text(std::uint64_t magnitude) {
  Text digits;
  // The body runs once even for zero, which gives "0" and not an empty text.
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
    // Zeros are added until one digit stands before the comma: -5 with one decimal goes "5", "05",
    // "0,5", then "-0,5".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), U'0');
    digits.insert(digits.size() - places, 1, U',');
  }
  if (negative) digits.insert(digits.begin(), U'-');
  return digits;
}

}  // namespace

bool two_digits_in(TextView t, int low, int high) {
  if (t.size() != 2) return false;
  const auto value = digits_value(t);
  return value && *value >= low && *value <= high;
}

std::optional<std::int32_t> m_signed_value(TextView t) {
  if (!t.empty() && t.front() == U'M') {
    const auto magnitude = digits_value(t.substr(1));
    if (!magnitude) return std::nullopt;
    // "M05" is -5; "M00" is plain 0, as an integer keeps no sign on zero.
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
  // Dividing by the number of digits keeps leading zeros: in "2.05" the fraction is 5 / 100.
  return *whole + *fraction_digits / std::pow(10.0, static_cast<double>(fraction.size()));
}

std::optional<std::int32_t> degrees_value(TextView three_digits) {
  if (three_digits.size() != 3) return std::nullopt;
  const auto degrees = digits_value(three_digits);
  if (!degrees || *degrees > kMostDegrees) return std::nullopt;
  return degrees;
}

std::optional<Text> decimal_text(double value, int decimals) {
  if (decimals < 0 || decimals > 3 || !std::isfinite(value)) return std::nullopt;
  const double scaled = round_half_even(value * std::pow(10.0, decimals));
  // Below this limit the cast to 64 bits is defined and a double holds whole numbers exactly. An
  // overflow to infinity in the scaling is refused too.
  if (!(std::fabs(scaled) < 1e15)) return std::nullopt;
  return scaled_text(static_cast<std::int64_t>(scaled), decimals);
}

Text tenths_text(std::int64_t tenths) { return scaled_text(tenths, 1); }

}  // namespace vorlaks
