/*
 * Turns the surface wind group and the group of a varying direction into Russian sentences.
 * decode_wind tries the units in table order and cuts the group at the positions of the unit text
 * and of a "G". Each cut piece goes through speed_of, which returns the words for the sentence
 * together with the number for the values. Both decoders return at + 1 once the entry is rewritten
 * and `at` when it is not theirs.
 */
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

// A speed as the sentence writes it, and in metres per second for the values.
struct Speed {
  Text text;
  std::optional<double> metres_per_second;
};

// As written, a piece that is not a number still gives its text, only without a value. The other
// two conversions need the number first, so there to_double lets the failure out to decode_wind.
Speed speed_of(TextView piece, Conversion conversion, char32_t decimal_separator) {
  switch (conversion) {
    case Conversion::kAsWritten:
      // Leading zeros and slashes stay in the sentence.
      return {Text(piece), try_to_double(piece, decimal_separator)};
    case Conversion::kKilometresPerHour: {
      const double speed =
          to_double(piece, decimal_separator) / kKilometresPerHourPerMetrePerSecond;
      return {integer_text(round_half_even(speed)), speed};
    }
    case Conversion::kKnots: {
      // The sentence gets whole metres per second while the value keeps its fraction: 15 knots are
      // about 7.72, written as "8".
      const double speed = knots_in_metres_per_second(to_double(piece, decimal_separator));
      return {integer_text(round_half_even(speed)), speed};
    }
  }
  return {Text(piece), std::nullopt};
}

std::optional<double> in_tenths(const std::optional<double>& speed) {
  if (!speed) return std::nullopt;
  return to_tenth(*speed);
}

}  // namespace

int decode_wind(GroupList& groups, int at, char32_t decimal_separator, WindValues& values) {
  // Read once: every unit tests and cuts this same text.
  const TextView wind = groups.read(at);
  for (const Unit& unit : kUnits) {
    const int u = position_of(unit.text, wind);
    if (u == 0) continue;
    if (wind == unit.calm) {
      groups.replace(at, U"У земли штиль.");
      values = {.direction = std::nullopt, .variable = false, .speed = 0.0, .gust = std::nullopt};
    } else if (wind == unit.missing) {
      // Nothing was measured, so `values` stays as the caller passed it.
      groups.replace(at, U"Ветер не определен.");
    } else {
      const TextView direction = substring(wind, 1, 3);
      const bool variable = direction == U"VRB";
      const TextView opening = variable ? U"Ветер у земли переменный, слабый " : U"Ветер у земли ";
      const TextView degrees = variable ? TextView{} : direction;
      const TextView degrees_unit = variable ? U"" : U" градусов ";
      values.variable = variable;
      if (direction.size() == 3) values.direction = digits_value(direction);
      // Positions count from 1, and 0 means not found. In "18015G25KT" g is 6 and u is 9: the
      // speed is two characters from 4, "15", and the gust two characters from 7, "25".
      const int g = position_of(U"G", wind);
      Speed speed;
      Speed gust;
      try {
        speed =
            speed_of(substring(wind, 4, (g != 0 ? g : u) - 4), unit.conversion, decimal_separator);
        // Stored before the gust is converted, so a gust that fails leaves this speed in `values`
        // although the entry keeps only its direction part.
        values.speed = in_tenths(speed.metres_per_second);
        if (g != 0) {
          gust = speed_of(substring(wind, g + 1, u - g - 1), unit.conversion, decimal_separator);
          values.gust = in_tenths(gust.metres_per_second);
        }
      } catch (const DecodeFailure&) {
        // The direction part is in the entry before any speed is converted.
        groups.replace(at, opening, degrees, degrees_unit);
        throw;
      }
      if (g != 0) {
        groups.replace(at, opening, degrees, degrees_unit, speed.text, U" м/с с порывами до ",
                       gust.text, U" м/с.");
      } else {
        groups.replace(at, opening, degrees, degrees_unit, speed.text, U" м/с.");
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
