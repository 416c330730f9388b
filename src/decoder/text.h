// The text and number rules that every stage of the decoding pass uses.
//
// A report, a group and every entry are UTF-32 texts: one element is one character, so
// positions count characters for Latin groups and Russian sentences alike. Positions are
// 1-based and counts are `int`, because stages compute pieces such as `length - 4` that
// must be able to go negative on a short group; the crossings to `size_t` live here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlaks {

using Text = std::u32string;
using TextView = std::u32string_view;

// Number of characters of `t`.
[[nodiscard]] int length(TextView t);

// The piece of `t` that starts at 1-based `start` and has `count` characters.
// A start below 1 counts as 1 (the count is not reduced); a start past the end or a
// negative count gives the empty text; a count larger than what is left is cut.
// substring(U"301230Z", 3, 2) == U"12"; substring(U"1214Z", -1, 2) == U"12".
[[nodiscard]] TextView substring(TextView t, int start, int count);

// The rest of `t` from 1-based `start` to its end (same clamping as `substring`).
[[nodiscard]] TextView tail(TextView t, int start);

// 1-based position of the first occurrence of `needle` in `t`; 0 when it does not occur.
[[nodiscard]] int position_of(TextView needle, TextView t);

// True when `t` has a character at 1-based `position` and it is `c`. A position the text
// does not have is simply not met: a test on a short or empty group never traps.
[[nodiscard]] bool char_is(TextView t, int position, char32_t c);

// Integer conversion: optional leading spaces, then an optional sign and decimal digits
// within the signed 32-bit range, or, without a sign, "$", "0x", "0X", "x" or "X" and
// hexadecimal digits of value at most 0xFFFFFFFF (read as its 32-bit pattern); nothing after.
[[nodiscard]] std::optional<std::int32_t> try_to_int(TextView t);
// The same, for an unguarded step: throws DecodeFailure "'t' is not a valid integer value".
[[nodiscard]] std::int32_t to_int(TextView t);

// ---- Digits as groups write them: strict, no sign, space, hexadecimal or exponent ----

// A decimal digit, 0 to 9.
[[nodiscard]] constexpr bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Whether `t` is one decimal digit or more: all_digits(U"0996"); not U"", U"09A" or U"-1".
[[nodiscard]] constexpr bool all_digits(TextView t) {
  for (const char32_t c : t) {
    if (!is_digit(c)) return false;
  }
  return !t.empty();
}

// The value of one to nine decimal digits: digits_value(U"0996") == 996.
// Nothing for U"", U"+1", U" 1", U"1A", U"1234567890".
[[nodiscard]] std::optional<std::int32_t> digits_value(TextView t);

// Floating-point conversion: optional leading spaces, optional sign, digits with at most
// one `decimal_separator` and at least one digit, an optional exponent ("E" or "e",
// optional sign, digits), optional trailing spaces. A value too large for a double does
// not convert; one too small for it becomes zero.
[[nodiscard]] std::optional<double> try_to_double(TextView t, char32_t decimal_separator);
// The same, for an unguarded step: throws "'t' is not a valid floating point value".
[[nodiscard]] double to_double(TextView t, char32_t decimal_separator);

// numerator / denominator for an unguarded step. Floating point does not trap in C++, so
// the zero divisor is checked here: "Floating point division by zero", or "Invalid
// floating point operation" when the numerator is zero too.
[[nodiscard]] double divide(double numerator, double denominator);

// To the nearest integer, halves to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
[[nodiscard]] double round_half_even(double x);
// Toward zero: 2.7 -> 2, -2.7 -> -2.
[[nodiscard]] double truncate(double x);

// Plain decimal text of an integral value, "-" before a negative one, however large:
// the exact value of the double. Non-finite values have no text.
[[nodiscard]] std::optional<Text> try_integer_text(double integral);
// The same for an unguarded step: a non-finite value throws "Invalid floating point operation".
[[nodiscard]] Text integer_text(double integral);
[[nodiscard]] Text integer_text(std::int64_t value);

// Text of `integral` times ten, exact: the integer's digits followed by a zero ("0" for zero).
[[nodiscard]] std::optional<Text> try_tens_text(double integral);
[[nodiscard]] Text tens_text(double integral);

// Units as the stages convert them.
inline constexpr double kFeetPerMetre = 3.28084;
// The international foot, exactly; for the values of a report, which convert with true factors.
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kKilometresPerHourPerKnot = 1.852;
inline constexpr double kKilometresPerHourPerMetrePerSecond = 3.6;
// The statute mile, 1.609344 km.
inline constexpr double kKilometresPerStatuteMile = 1.609344;
inline constexpr double kMetresPerStatuteMile = 1609.344;
// Hectopascals per inch of mercury, the true factor, for what the full mode writes and for the
// values of a report; the default pressure stage keeps the factor it has always used.
inline constexpr double kHectopascalsPerInchOfMercury = 33.8639;

// Knots in metres per second, as the wind stage converts them:
// knots_in_metres_per_second(39) == 20.06…
[[nodiscard]] constexpr double knots_in_metres_per_second(double knots) {
  return knots * kKilometresPerHourPerKnot / kKilometresPerHourPerMetrePerSecond;
}

// A height in feet as metres to the nearest ten, halves to even, as the sky stage writes
// cloud bases: height_from_feet(3000) == U"910", height_from_feet(200) == U"60". Nothing for
// a value that is not finite.
[[nodiscard]] std::optional<Text> height_from_feet(double feet);

// A distance in feet as metres cut toward zero to whole tens, as the runway-visual-range
// stage writes it: range_from_feet(6000) == U"1820" (1828.8 m), range_from_feet(4000) ==
// U"1210" (1219.2 m). Nothing for a value that is not finite.
[[nodiscard]] std::optional<Text> range_from_feet(double feet);

// Statute miles as the visibility stage writes them: whole kilometres, halves to even
// (miles_as_kilometres(2) == U"3"), or metres cut down to whole tens (miles_as_metres(0.5) ==
// U"800", 804.672 m). A value that is not finite throws "Invalid floating point operation".
[[nodiscard]] Text miles_as_kilometres(double miles);
[[nodiscard]] Text miles_as_metres(double miles);

// Joins pieces into one text; `cat(U"Погода ", station)`.
template <typename... Pieces>
[[nodiscard]] Text cat(const Pieces&... pieces) {
  Text out;
  out.reserve((TextView(pieces).size() + ...));
  (out.append(TextView(pieces)), ...);
  return out;
}

}  // namespace vorlaks
