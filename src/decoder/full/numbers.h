// Numbers as the full-decoding mode reads them from groups and writes them into lines.
//
// The full mode writes in the voice of the default mode's texts, with one difference in
// numbers: a fraction is written with a decimal comma whatever the user's locale, and a number
// that a group writes with a point ("QFE 872.9", "RF00.0/000.0") is read with a point whatever
// the locale. Every function here says "nothing" rather than fail.
#pragma once

#include <cstdint>
#include <optional>

#include "decoder/full/room.h"
#include "decoder/text.h"

namespace vorlaks {

// ---- Read from groups (strict: no sign, space, hexadecimal or exponent) ----

// Whether `t` is two digits whose value lies from `low` to `high`: the days, hours and
// minutes of times. two_digits_in(U"24", 0, 24); not U"7", U"25" or U"2A".
[[nodiscard]] bool two_digits_in(TextView t, int low, int high);

// A whole number with "M" for minus, as temperatures are written: m_signed_value(U"M05")
// == -5, m_signed_value(U"12") == 12. Nothing for U"M", U"-5", U"".
[[nodiscard]] std::optional<std::int32_t> m_signed_value(TextView t);

// A number written with a point whatever the locale: one to nine digits, then optionally
// "." and one to nine digits. point_value(U"872.9") == 872.9, point_value(U"00.0") == 0.
// Nothing for U".5", U"5.", U"1,5", U"".
[[nodiscard]] std::optional<double> point_value(TextView t);

// A wind direction: three digits up to 360. degrees_value(U"270") == 270; nothing for
// U"361", U"27", U"VRB".
[[nodiscard]] std::optional<std::int32_t> degrees_value(TextView three_digits);

// ---- Written into lines ----

// `value` rounded to `decimals` places (0 to 3; halves to even) with a decimal comma:
// decimal_text(1018.6, 1) == U"1018,6", decimal_text(0.45, 2) == U"0,45",
// decimal_text(3.048, 1) == U"3,0", decimal_text(-4.9, 1) == U"-4,9". A value that rounds
// to zero has no sign: decimal_text(-0.04, 1) == U"0,0". Nothing for a value that is not
// finite or whose rounded digits would not fit in 15 places.
[[nodiscard]] std::optional<Text> decimal_text(double value, int decimals);

// Tenths as a decimal with a comma, exactly: tenths_text(156) == U"15,6",
// tenths_text(-49) == U"-4,9", tenths_text(5) == U"0,5", tenths_text(-5) == U"-0,5".
[[nodiscard]] Text tenths_text(std::int64_t tenths);

// ---- Units that only the full mode reads ----

// Speeds, heights and distances convert as the default mode's stages convert them, by the
// units and functions of text.h; pressures in inches of mercury by its true factor.
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kHectopascalsPerMillimetreOfMercury = 1.333224;

}  // namespace vorlaks
