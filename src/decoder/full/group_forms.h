// The forms of groups that several readers of the full-decoding mode (and forecasts) take
// apart: winds, visibilities in statute miles, cloud layers. Each form is read here once, and
// the readers word what it gives.
#pragma once

#include <cstdint>
#include <optional>

#include "decoder/full/line.h"
#include "decoder/full/room.h"
#include "decoder/text.h"

namespace vorlaks {

// ---- Winds ----

// A surface wind group taken apart, exactly of its form: a direction of three digits or "VRB",
// a speed of two or three digits, optionally "G" and a gust of two or three digits, then KT,
// MPS or KMH; or "/////" (not reported) before the unit. wind_group(U"18015G25KT") has
// direction "180", speed "15" and gust "25"; nothing for U"WS020/27045KT", U"1805KT" or
// U"18015G2KT". The direction is not checked to be at most 360: the default
// mode's wind stage, which readers hand such groups to, takes any three digits.
struct WindGroup {
  TextView direction;            // "180" or "VRB"; empty when not reported
  TextView speed;                // empty when not reported
  TextView gust;                 // empty without one
  double metres_per_second = 1;  // of one unit of the group
};
[[nodiscard]] std::optional<WindGroup> wind_group(TextView group);
[[nodiscard]] inline bool is_wind(TextView group) { return wind_group(group).has_value(); }

// A wind group worded after an opening: wind_line(U"Ветер на ВПП28", U"09003MPS") ==
// U"Ветер на ВПП28 90 градусов 3 м/с", without a full stop, so that a line may go on; "G"
// adds "с порывами до N м/с", "VRB" reads "переменный", 00000 ": штиль" and "/////KT" ": не
// определён". Speeds in whole metres per second, halves to even. Nothing for a group that is
// not a wind, or whose direction is past 360.
[[nodiscard]] std::optional<Text> wind_line(TextView opening, TextView group);

// A varying wind direction: three digits, "V", three digits (U"240V300").
[[nodiscard]] bool is_variable_direction(TextView group);

// ---- Visibility ----

// A visibility in statute miles in one group: whole miles of one or two digits or a fraction
// with a divisor that is not zero, "M" or "P" before them allowed: U"10SM", U"1/2SM",
// U"M1/4SM", U"P6SM"; not U"21/2SM" (two digits before the slash) or U"1/0SM".
[[nodiscard]] bool is_statute_miles(TextView group);

// Whole miles and a fraction written as two groups: U"1" then U"1/2SM".
[[nodiscard]] bool is_miles_and_fraction(Groups groups);

// Statute miles in metres cut down to tens, as the default mode writes a fraction of a mile:
// a visibility may never read better than its group says, so even whole miles are not rounded
// to kilometres ("1" -> "1600 м", "6" -> "9650 м", "1/2" -> "800 м", "2 3/4" -> "4420 м").
// `whole` may be empty; nothing for a value that is not written in miles.
[[nodiscard]] std::optional<Text> miles_text(TextView whole, TextView fraction);
// The same distance as a number of miles: miles_value(U"2", U"3/4") == 2.75.
[[nodiscard]] std::optional<double> miles_value(TextView whole, TextView fraction);

// Whether `metres` is a visibility in the steps reports and forecasts give it in: 50 m up to
// 800 m, 100 m up to 5 km, then 1 km. is_visibility_step(750), is_visibility_step(4900),
// is_visibility_step(9000); not 760, 850 or 5500.
[[nodiscard]] bool is_visibility_step(std::int32_t metres);

// ---- Clouds ----

// A cloud group taken apart, strictly: an amount (FEW, SCT, BKN, OVC, or "///" not
// observed), a base of three digits in hundreds of feet (or "///" not observed; none at all
// after "///", as in "///CB"), and what follows them. cloud_group(U"BKN020CB") is BKN, 20,
// "CB"; cloud_group(U"//////TCU") is "///", no base, "TCU"; cloud_group(U"BKN///") is BKN with
// no base; nothing for U"BKN02", U"BKNCB" or U"XYZ020".
struct CloudGroup {
  TextView amount;                   // "FEW", "SCT", "BKN", "OVC" or "///"
  std::optional<std::int32_t> base;  // hundreds of feet; nothing when not observed
  TextView rest;                     // the type ("CB", "TCU", "AC"), "///", or empty
};
[[nodiscard]] std::optional<CloudGroup> cloud_group(TextView group);

// The line of a cloud group, its amount in the standard terms and its type, if any, after its
// base, whatever of it was observed; 1 for the group, 0 for a base that gives no height:
// BKN020CB "Значительная облачность, нижняя граница 610 м, кучево-дождевые облака.",
// BKN/// "Значительная облачность, нижняя граница не определяется.", ///015 "Количество облаков
// не определяется, нижняя граница 460 м.", //////CB "Кучево-дождевые облака, количество и
// высота не определяются.", OVC010/// "…, тип облаков не определяется.". A type other than
// "///" is one that cloud_type_name() knows.
[[nodiscard]] int write_cloud_line(const CloudGroup& cloud, Line& line);

// Three digits of hundreds of feet as the metres of a height, to tens as the sky stage writes
// cloud bases: hundreds_text(U"005") == U"150"; nothing for other than three digits.
[[nodiscard]] std::optional<Text> hundreds_text(TextView three_digits);

}  // namespace vorlaks
