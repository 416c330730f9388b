#include "temperature.h"

namespace vorlaks {

namespace {

// Millibars per inch of mercury, as this product has always converted; keep it.
constexpr double kMillibarsPerInch = 33.86363636;
constexpr double kHundredths = 100;

// The opening and the two characters shown of a temperature or dew point ("M05" ->
// "-" form and "05"), or nothing when the piece is not one.
struct Reading {
  bool below_zero;
  TextView digits;
};

std::optional<Reading> read_degrees(TextView piece) {
  if (char_is(piece, 1, U'M')) return Reading{true, substring(piece, 2, 2)};
  const TextView digits = substring(piece, 1, 2);
  if (!try_to_int(digits)) return std::nullopt;
  return Reading{false, digits};
}

}  // namespace

void decode_temperature(GroupList& groups, ScanRange range) {
  for (int i = range.start; i < range.end; ++i) {
    const TextView entry = groups.read(i);
    const int slash = position_of(U"/", entry);
    if (slash != 3 && slash != 4) continue;
    // The dew point follows only a temperature that was written: a runway-state group
    // such as R04/720095 must not gain an invented dew point.
    const auto temperature = read_degrees(entry);
    if (!temperature) continue;
    const TextView opening =
        temperature->below_zero ? U"Температура воздуха -" : U"Температура воздуха ";
    const auto dew_point = read_degrees(tail(entry, slash + 1));
    if (!dew_point) {
      groups.replace(i, opening, temperature->digits, U" гр.");
      continue;
    }
    groups.replace(i, opening, temperature->digits, U" гр.",
                   dew_point->below_zero ? U"Точка росы -" : U"Точка росы ", dew_point->digits,
                   U" гр.");
  }
}

void decode_pressure(GroupList& groups, ScanRange range, char32_t decimal_separator) {
  for (int i = range.start; i < range.end; ++i) {
    const TextView entry = groups.read(i);
    if (length(entry) != 5) continue;
    if (char_is(entry, 1, U'Q')) {
      groups.replace(i, U"Приведенное давление ", substring(entry, 2, 4), U" мБар.");
    } else if (char_is(entry, 1, U'A')) {
      const auto hundredths = try_to_double(substring(entry, 2, 4), decimal_separator);
      if (!hundredths) continue;
      const double inches = *hundredths / kHundredths;
      if (auto millibars = try_integer_text(round_half_even(kMillibarsPerInch * inches))) {
        groups.replace(i, U"Приведенное давление ", *millibars, U" мБар.");
      }
    }
  }
}

}  // namespace vorlaks
