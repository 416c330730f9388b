/*
 * Slices text by 1-based position, parses integers and floating-point numbers out of it, and turns
 * rounded doubles back into digits. Several conversions come in two forms: the one with a try
 * prefix returns nothing for input it cannot use, and its partner calls it and throws
 * DecodeFailure instead. Slices are views into the caller's text and last only as long as that
 * text does. Unit conversions round or cut a double first and then pass it to try_integer_text,
 * which is where infinities and NaN are refused. The functions keep no state between calls.
 */
#include "decoder/text.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "decoder/failure.h"

namespace vorlaks {

namespace {

int hex_digit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

std::size_t skip_spaces(TextView t, std::size_t i) {
  while (i < t.size() && t[i] == U' ') ++i;
  return i;
}

// Hexadecimal digits from `i` to the end: at least one, value at most 0xFFFFFFFF, taken as
// its 32-bit pattern ("$FFFFFFFF" is -1).
std::optional<std::int32_t> hex_value(TextView t, std::size_t i) {
  if (i >= t.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < t.size(); ++i) {
    const int d = hex_digit(t[i]);
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(d);
    // Checking after each digit keeps the value below 2^32 before the next multiplication, so the
    // 64-bit accumulator cannot wrap however long the text is. Leading zeros cost nothing.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> decimal_value(TextView t, std::size_t i, bool negative) {
  if (i >= t.size()) return std::nullopt;
  // One more than INT32_MAX, so that "-2147483648" survives the loop. The same digits without the
  // minus also survive it and are refused by the range check after the sign is applied.
  constexpr std::int64_t kLimit = std::int64_t{INT32_MAX} + 1;  // the magnitude of INT32_MIN
  std::int64_t value = 0;
  for (; i < t.size(); ++i) {
    if (!is_digit(t[i])) return std::nullopt;
    value = value * 10 + static_cast<std::int64_t>(t[i] - U'0');
    if (value > kLimit) return std::nullopt;  // leading zeros never get here
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Decimal order of magnitude of a number whose digits (sign and exponent left out) are
// `mantissa`, with '.' as the point: tells an overflowing value from an underflowing one.
std::int64_t decimal_magnitude(std::string_view mantissa, std::int64_t exponent) {
  // For "1200" the first nonzero digit is at 0 of 4, giving 3 plus the exponent. For "0.05" the
  // whole part is all zeros and the fraction has one leading zero, giving -2 plus the exponent.
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos) {
    return static_cast<std::int64_t>(whole.size() - first) - 1 + exponent;
  }
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  const std::size_t zeros = fraction.find_first_not_of('0');
  return -static_cast<std::int64_t>(zeros) - 1 + exponent;
}

Text ascii_text(std::string_view s) { return Text(s.begin(), s.end()); }

}  // namespace

int length(TextView t) {
  // Saturates so that the int positions used by the callers never come from a wrapped size.
  return t.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(t.size());
}

TextView substring(TextView t, int start, int count) {
  if (count <= 0) return {};
  if (start < 1) start = 1;
  const int len = length(t);
  if (start > len) return {};
  // Comparing the count with what is left avoids computing start + count, which could overflow for
  // a huge count.
  const int left = len - start + 1;
  if (count > left) count = left;
  return t.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

TextView tail(TextView t, int start) {
  if (start < 1) start = 1;
  const int len = length(t);
  // A start just past the end is normal input: for "10/" the temperature stage asks for the tail
  // from 4, gets an empty text and so finds no dew point.
  if (start > len) return {};
  return t.substr(static_cast<std::size_t>(start - 1));
}

int position_of(TextView needle, TextView t) {
  // find reports an empty needle at index 0, which would become position 1; here it counts as not
  // found.
  if (needle.empty()) return 0;
  const std::size_t at = t.find(needle);
  return at == TextView::npos ? 0 : static_cast<int>(at) + 1;
}

bool char_is(TextView t, int position, char32_t c) {
  // The bounds tests must stay before the indexing, since && stops at the first false one.
  return position >= 1 && position <= length(t) && t[static_cast<std::size_t>(position - 1)] == c;
}

std::optional<std::int32_t> try_to_int(TextView t) {
  const std::size_t i = skip_spaces(t, 0);
  if (i >= t.size()) return std::nullopt;
  switch (t[i]) {
    case U'+':
      // After a sign only decimal digits are accepted, so "+x1F" is refused.
      return decimal_value(t, i + 1, false);
    case U'-':
      return decimal_value(t, i + 1, true);
    case U'$':
    case U'x':
    case U'X':
      return hex_value(t, i + 1);
    case U'0':
      if (i + 1 < t.size() && (t[i + 1] == U'x' || t[i + 1] == U'X')) return hex_value(t, i + 2);
      // Starts at the zero itself, not after it, so a lone "0" still has a digit. "010" is ten, as
      // there is no octal form.
      return decimal_value(t, i, false);
    default:
      return decimal_value(t, i, false);
  }
}

std::int32_t to_int(TextView t) {
  if (const auto value = try_to_int(t)) return *value;
  throw DecodeFailure(not_an_integer_message(t));
}

std::optional<double> try_to_double(TextView t, char32_t decimal_separator) {
  // Most numbers of a report are a few digits alone ("05", "1200"), exact as a double: no
  // text to build for the library's reader.
  if (const auto digits = digits_value(t)) return static_cast<double>(*digits);
  std::size_t i = skip_spaces(t, 0);
  std::string ascii;
  ascii.reserve(t.size());
  if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) {
    // Only the minus is copied, because from_chars does not accept a leading plus.
    if (t[i] == U'-') ascii.push_back('-');
    ++i;
  }
  const std::size_t mantissa_begin = ascii.size();
  int digits = 0;
  bool separator_seen = false;
  for (; i < t.size(); ++i) {
    if (is_digit(t[i])) {
      ascii.push_back(static_cast<char>('0' + (t[i] - U'0')));
      ++digits;
    } else if (t[i] == decimal_separator && !separator_seen) {
      separator_seen = true;
      ascii.push_back('.');
    } else {
      // A second separator also ends the mantissa; being neither an exponent nor a space, it makes
      // the final end-of-text check refuse "1.2.3".
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  const std::string mantissa = ascii.substr(mantissa_begin);

  std::int64_t exponent = 0;
  if (i < t.size() && (t[i] == U'E' || t[i] == U'e')) {
    ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) negative = t[i++] == U'-';
    if (i >= t.size() || !is_digit(t[i])) return std::nullopt;
    for (; i < t.size() && is_digit(t[i]); ++i) {
      // Saturate: any exponent past a million overflows or underflows every mantissa.
      if (exponent < 1'000'000'000)
        exponent = exponent * 10 + static_cast<std::int64_t>(t[i] - U'0');
    }
    if (negative) exponent = -exponent;
    ascii.push_back('e');
    // to_string writes the minus of a negative exponent itself.
    ascii += std::to_string(exponent);
  }
  i = skip_spaces(t, i);
  if (i != t.size()) return std::nullopt;

  double value = 0;
  const char* const end = ascii.data() + ascii.size();
  const auto [ptr, ec] = std::from_chars(ascii.data(), end, value, std::chars_format::general);
  // from_chars gives this same code for overflow and underflow and leaves value untouched, so the
  // magnitude decides: "1E400" has 400 and does not convert, while "-1E-400" has -400 and becomes
  // negative zero.
  if (ec == std::errc::result_out_of_range) {
    if (decimal_magnitude(mantissa, exponent) > 0) return std::nullopt;  // infinite
    return ascii.front() == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double to_double(TextView t, char32_t decimal_separator) {
  if (const auto value = try_to_double(t, decimal_separator)) return *value;
  throw DecodeFailure(not_a_number_message(t));
}

double divide(double numerator, double denominator) {
  if (denominator == 0) {
    // Negative zero compares equal to zero, so it is caught on either side of the division.
    throw DecodeFailure(Text(numerator == 0 ? kInvalidOperation : kDivisionByZero));
  }
  return numerator / denominator;
}

double round_half_even(double x) {
  // nearbyint rounds in the current mode; the default mode is to nearest, halves to even,
  // and nothing in Vorlaks changes it.
  return std::nearbyint(x);
}

double truncate(double x) { return std::trunc(x); }

std::optional<Text> try_integer_text(double integral) {
  if (!std::isfinite(integral)) return std::nullopt;
  if (integral == 0) return Text(U"0");  // no "-0"
  // Within 2^63 the value is exactly an int64, whose text is much quicker to write.
  constexpr double kInt64Edge = 9223372036854775808.0;
  // Both bounds are exclusive because casting 2^63 itself to int64 is undefined. The argument must
  // already be integral: the cast would drop a fraction.
  if (integral > -kInt64Edge && integral < kInt64Edge) {
    return integer_text(static_cast<std::int64_t>(integral));
  }
  std::array<char, 400> buffer{};  // DBL_MAX has 309 digits
  const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), integral,
                                       std::chars_format::fixed, 0);
  if (ec != std::errc{}) return std::nullopt;
  return ascii_text(std::string_view(buffer.data(), static_cast<std::size_t>(ptr - buffer.data())));
}

Text integer_text(double integral) {
  if (auto text = try_integer_text(integral)) return std::move(*text);
  throw DecodeFailure(Text(kInvalidOperation));
}

Text integer_text(std::int64_t value) {
  // The longest int64 text is 20 characters with its sign, so the conversion always fits and ec
  // needs no test.
  std::array<char, 24> buffer{};
  const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ascii_text(std::string_view(buffer.data(), static_cast<std::size_t>(ptr - buffer.data())));
}

std::optional<Text> try_tens_text(double integral) {
  auto text = try_integer_text(integral);
  // Appending a digit instead of multiplying by ten cannot overflow or lose precision. Zero is
  // left alone so that it does not read "00".
  if (text && *text != U"0") text->push_back(U'0');
  return text;
}

Text tens_text(double integral) {
  if (auto text = try_tens_text(integral)) return std::move(*text);
  throw DecodeFailure(Text(kInvalidOperation));
}

// Gives the count of tens, not metres; try_tens_text restores the last zero. 1500 feet is 457.2 m,
// so 45.72 rounds to 46 and the text is "460".
double feet_in_tens_of_metres(double feet) { return round_half_even(feet / kFeetPerMetre / 10); }

std::optional<Text> height_from_feet(double feet) {
  return try_tens_text(feet_in_tens_of_metres(feet));
}

std::optional<Text> height_from_hundreds_of_feet(double hundreds) {
  return height_from_feet(hundreds * 100);
}

std::optional<Text> range_from_feet(double feet) {
  // Cuts where heights round: the same 1500 feet gives 45 and the text "450".
  return try_tens_text(truncate(feet / kFeetPerMetre / 10));
}

Text miles_as_kilometres(double miles) {
  return integer_text(round_half_even(miles * kKilometresPerStatuteMile));
}

double miles_in_metres_cut_to_tens(double miles) {
  // 0.25 miles is 402.336 m, cut to 40 tens and so 400, whereas miles_in_metres gives 402 for the
  // recorded values.
  return truncate(miles * kMetresPerStatuteMile / 10) * 10;
}

Text miles_as_metres(double miles) { return integer_text(miles_in_metres_cut_to_tens(miles)); }

Text not_an_integer_message(TextView piece) {
  return cat(U"'", piece, U"' is not a valid integer value");
}

Text not_a_number_message(TextView piece) {
  return cat(U"'", piece, U"' is not a valid floating point value");
}

Text error_box_text(TextView message) {
  Text text(message);
  // Compares character codes: a letter or digit at the end is above the full stop and gains one,
  // while a closing ".", "!" or ")" is not and stays as it is. The empty test must come first,
  // since back() needs a character.
  if (!text.empty() && text.back() > U'.') text.push_back(U'.');
  return text;
}

}  // namespace vorlaks
