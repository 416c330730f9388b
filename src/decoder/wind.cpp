#include "wind.h"

#include "failure.h"

namespace vorlaks {

namespace {

enum class Conversion { kAsWritten, kKilometresPerHour, kKnots };

struct Unit {
  TextView text;
  TextView calm;
  TextView missing;
  Conversion conversion;
};

constexpr Unit kUnits[] = {
    {U"MPS", U"00000MPS", U"/////MPS", Conversion::kAsWritten},
    {U"KMH", U"00000KMH", U"/////KMH", Conversion::kKilometresPerHour},
    {U"KT", U"00000KT", U"/////KT", Conversion::kKnots},
};

Text speed_text(TextView piece, Conversion conversion, char32_t decimal_separator) {
  switch (conversion) {
    case Conversion::kAsWritten:
      return Text(piece);  // leading zeros and slashes stay
    case Conversion::kKilometresPerHour:
      return integer_text(round_half_even(to_double(piece, decimal_separator) /
                                          kKilometresPerHourPerMetrePerSecond));
    case Conversion::kKnots:
      return integer_text(
          round_half_even(knots_in_metres_per_second(to_double(piece, decimal_separator))));
  }
  return Text(piece);
}

}  // namespace

int decode_wind(GroupList& groups, int at, char32_t decimal_separator) {
  // Read once: every unit tests and cuts this same text.
  const TextView wind = groups.read(at);
  for (const Unit& unit : kUnits) {
    const int u = position_of(unit.text, wind);
    if (u == 0) continue;
    if (wind == unit.calm) {
      groups.replace(at, U"У земли штиль.");
    } else if (wind == unit.missing) {
      groups.replace(at, U"Ветер не определен.");
    } else {
      const TextView direction = substring(wind, 1, 3);
      const bool variable = direction == U"VRB";
      const TextView opening = variable ? U"Ветер у земли переменный, слабый " : U"Ветер у земли ";
      const TextView degrees = variable ? TextView{} : direction;
      const TextView degrees_unit = variable ? U"" : U" градусов ";
      const int g = position_of(U"G", wind);
      Text speed;
      Text gust;
      try {
        speed = speed_text(substring(wind, 4, (g != 0 ? g : u) - 4), unit.conversion,
                           decimal_separator);
        if (g != 0) {
          gust = speed_text(substring(wind, g + 1, u - g - 1), unit.conversion, decimal_separator);
        }
      } catch (const DecodeFailure&) {
        // The direction part is in the entry before any speed is converted.
        groups.replace(at, opening, degrees, degrees_unit);
        throw;
      }
      if (g != 0) {
        groups.replace(at, opening, degrees, degrees_unit, speed, U" м/с с порывами до ", gust,
                       U" м/с.");
      } else {
        groups.replace(at, opening, degrees, degrees_unit, speed, U" м/с.");
      }
    }
    return at + 1;
  }
  return at;
}

int decode_variable_direction(GroupList& groups, int at) {
  const TextView e = groups.read(at);
  if (length(e) != 7 || !char_is(e, 4, U'V')) return at;
  groups.replace(at, U"Направление ветра меняется от ", substring(e, 1, 3), U" до ",
                 substring(e, 5, 3), U" градусов.");
  return at + 1;
}

}  // namespace vorlaks
