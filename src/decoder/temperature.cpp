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

// The degrees of a reading as a value, when its digits are a number.
std::optional<int> degrees_value(const Reading& reading) {
  const auto magnitude = digits_value(reading.digits);
  if (!magnitude) return std::nullopt;
  return reading.below_zero ? -*magnitude : *magnitude;
}

}  // namespace

void decode_temperature(GroupList& groups, ScanRange range, ReportValues& values) {
  bool first = true;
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
    if (first && range.observed(i)) {
      values.temperature = degrees_value(*temperature);
      if (dew_point) values.dew_point = degrees_value(*dew_point);
    }
    first = false;
    if (!dew_point) {
      groups.replace(i, opening, temperature->digits, U" гр.");
      continue;
    }
    groups.replace(i, opening, temperature->digits, U" гр.",
                   dew_point->below_zero ? U"Точка росы -" : U"Точка росы ", dew_point->digits,
                   U" гр.");
  }
}

void decode_pressure(GroupList& groups, ScanRange range, char32_t decimal_separator,
                     ReportValues& values) {
  bool first = true;
  for (int i = range.start; i < range.end; ++i) {
    const TextView entry = groups.read(i);
    if (length(entry) != 5) continue;
    std::optional<double> hectopascals;
    if (char_is(entry, 1, U'Q')) {
      const TextView digits = substring(entry, 2, 4);
      groups.replace(i, U"Приведенное давление ", digits, U" мБар.");
      if (const auto value = digits_value(digits)) hectopascals = *value;
    } else if (char_is(entry, 1, U'A')) {
      const auto hundredths = try_to_double(substring(entry, 2, 4), decimal_separator);
      if (!hundredths) continue;
      const double inches = *hundredths / kHundredths;
      auto millibars = try_integer_text(round_half_even(kMillibarsPerInch * inches));
      if (!millibars) continue;
      groups.replace(i, U"Приведенное давление ", *millibars, U" мБар.");
      hectopascals = to_tenth(inches * kHectopascalsPerInchOfMercury);
    } else {
      continue;
    }
    if (first && range.observed(i)) values.pressure = hectopascals;
    first = false;
  }
}

}  // namespace vorlaks
