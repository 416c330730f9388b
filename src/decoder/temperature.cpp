#include "temperature.h"

namespace vorlaks {

namespace {

// Millibars per inch of mercury, as this product has always converted; keep it.
constexpr double kMillibarsPerInch = 33.86363636;
constexpr double kHundredths = 100;

// "Температура воздуха -05 гр." or "Температура воздуха 12 гр.", or nothing when the
// piece before "/" is not a temperature. Only two characters are shown, as written.
std::optional<Text> temperature_sentence(TextView entry) {
  if (char_is(entry, 1, U'M')) return cat(U"Температура воздуха -", substring(entry, 2, 2), U" гр.");
  const TextView digits = substring(entry, 1, 2);
  if (!try_to_int(digits)) return std::nullopt;
  return cat(U"Температура воздуха ", digits, U" гр.");
}

std::optional<Text> dew_point_sentence(TextView piece) {
  if (char_is(piece, 1, U'M')) return cat(U"Точка росы -", substring(piece, 2, 2), U" гр.");
  const TextView digits = substring(piece, 1, 2);
  if (!try_to_int(digits)) return std::nullopt;
  return cat(U"Точка росы ", digits, U" гр.");
}

}  // namespace

void decode_temperature(GroupList& groups, ScanRange range) {
  for (int i = range.start; i < range.end; ++i) {
    const Text& entry = groups.read(i);
    const int slash = position_of(U"/", entry);
    if (slash != 3 && slash != 4) continue;
    // The dew point follows only a temperature that was written: a runway-state group
    // such as R04/720095 must not gain an invented dew point.
    std::optional<Text> sentence = temperature_sentence(entry);
    if (!sentence) continue;
    if (auto dew_point = dew_point_sentence(tail(entry, slash + 1))) sentence->append(*dew_point);
    groups.replace(i, *sentence);
  }
}

void decode_pressure(GroupList& groups, ScanRange range, char32_t decimal_separator) {
  for (int i = range.start; i < range.end; ++i) {
    const Text& entry = groups.read(i);
    if (length(entry) != 5) continue;
    if (char_is(entry, 1, U'Q')) {
      groups.replace(i, cat(U"Приведенное давление ", substring(entry, 2, 4), U" мБар."));
    } else if (char_is(entry, 1, U'A')) {
      const auto hundredths = try_to_double(substring(entry, 2, 4), decimal_separator);
      if (!hundredths) continue;
      const double inches = *hundredths / kHundredths;
      if (auto millibars = try_integer_text(round_half_even(kMillibarsPerInch * inches))) {
        groups.replace(i, cat(U"Приведенное давление ", *millibars, U" мБар."));
      }
    }
  }
}

}  // namespace vorlaks
