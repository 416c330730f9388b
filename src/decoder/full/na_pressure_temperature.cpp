#include "decoder/full/na_pressure_temperature.h"

#include <algorithm>
#include <array>

#include "decoder/full/names.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

constexpr double kHundredthsPerInch = 100;
// The range of pressures reduced to sea level that a report can hold, in hectopascals.
constexpr double kLeastSeaLevelPressure = 850;
constexpr double kMostSeaLevelPressure = 1100;

// Whether `t` is a sign digit (0 above zero, 1 below) and three digits of tenths: "1049".
bool is_signed_tenths(TextView t) {
  return t.size() == 4 && (t[0] == U'0' || t[0] == U'1') && is_digit(t[1]) && is_digit(t[2]) &&
         is_digit(t[3]);
}

// The tenths of `t`, which is_signed_tenths: "1049" -> "-4,9".
Figures signed_tenths(TextView t) { return Figures::written_tenths(t.substr(1), t[0] == U'1'); }

int read_extreme(TextView group, TextView words, Line& line) {
  if (group.size() != 5) return 0;
  const TextView value = group.substr(1);
  if (!is_signed_tenths(value)) return 0;
  return write_line(line, 1, words, signed_tenths(value), U" гр.");
}

struct Characteristic {
  TextView words;
  int direction;  // +1 the pressure is higher than three hours ago, -1 lower, 0 the same
};

// The characteristic of the pressure tendency over the last three hours, WMO code table 0200:
// how the pressure went, and whether it is now higher or lower than three hours ago.
constexpr Characteristic kCharacteristics[] = {
    {U"рост, затем падение", 1},
    {U"рост, затем без изменений или более медленный рост", 1},
    {U"рост", 1},
    {U"падение или без изменений, затем рост, или рост, затем более быстрый рост", 1},
    {U"без изменений", 0},
    {U"падение, затем рост", -1},
    {U"падение, затем без изменений или более медленное падение", -1},
    {U"падение", -1},
    {U"рост или без изменений, затем падение, или падение, затем более быстрое падение", -1},
};

// "appp": the characteristic a and the change in tenths of a hectopascal.
int read_tendency(TextView appp, Line& line) {
  if (appp.size() != 4 || appp[0] < U'0' || appp[0] > U'8') return 0;
  const TextView ppp = appp.substr(1);
  const auto tenths = digits_value(ppp);
  if (!tenths) return 0;
  const Characteristic& c = kCharacteristics[appp[0] - U'0'];
  constexpr TextView kOpening = U"барическая тенденция за 3 часа: ";
  if (c.direction == 0) {
    // "Steady" with a change is a contradiction that no reading can settle.
    if (*tenths != 0) return 0;
    return write_line(line, 1, kOpening, c.words);
  }
  if (*tenths == 0) return write_line(line, 1, kOpening, c.words, U"; давление не изменилось");
  const TextView change = c.direction > 0 ? U"; давление выросло на " : U"; давление упало на ";
  return write_line(line, 1, kOpening, c.words, change, Figures::written_tenths(ppp, false),
                    U" мБар");
}

}  // namespace

int read_sea_level_pressure(Groups groups, Line& line, const ObservationTime&) {
  // "SLP186": tenths of a hectopascal without the leading 9 or 10; 500 to 999 are 950,0 to
  // 999,9 hPa, and 000 to 499 are 1000,0 to 1049,9 hPa.
  const TextView group = groups.front();
  if (group.size() != 6 || !has_prefix(group, U"SLP"sv) || !is_digit(group[3]) ||
      !is_digit(group[4]) || !is_digit(group[5])) {
    return 0;
  }
  // The digits of the whole value, the leading 10 or 9 first: "186" is 1018,6, "950" 995,0.
  std::array<char32_t, 5> digits{U'1', U'0', group[3], group[4], group[5]};
  TextView value(digits.data(), digits.size());
  if (group[3] >= U'5') {
    digits[1] = U'9';
    value.remove_prefix(1);
  }
  // Reduced to sea level by the station's own method, not the QNH of the report: so labelled.
  return write_line(line, 1, U"давление на уровне моря (SLP) ",
                    Figures::written_tenths(value, false), U" мБар");
}

int read_exact_temperature(Groups groups, Line& line, const ObservationTime&) {
  // "T01561049", or "T0156" and "T0156////" when the dew point is missing.
  const TextView group = groups.front();
  if ((group.size() != 5 && group.size() != 9) || group[0] != U'T') return 0;
  const TextView temperature = group.substr(1, 4);
  if (!is_signed_tenths(temperature)) return 0;
  const TextView dew = group.substr(5);
  if (dew.empty() || same(dew, U"////"sv)) {
    return write_line(line, 1, U"температура воздуха ", signed_tenths(temperature), U" гр.");
  }
  if (!is_signed_tenths(dew)) return 0;
  return write_line(line, 1, U"температура воздуха ", signed_tenths(temperature),
                    U" гр., точка росы ", signed_tenths(dew), U" гр.");
}

int read_six_hour_maximum(Groups groups, Line& line, const ObservationTime&) {
  return read_extreme(groups.front(), U"максимальная температура за 6 часов ", line);
}

int read_six_hour_minimum(Groups groups, Line& line, const ObservationTime&) {
  return read_extreme(groups.front(), U"минимальная температура за 6 часов ", line);
}

int read_day_extremes(Groups groups, Line& line, const ObservationTime&) {
  const TextView group = groups.front();
  if (group.size() != 9) return 0;
  const TextView maximum = group.substr(1, 4);
  const TextView minimum = group.substr(5);
  if (!is_signed_tenths(maximum) || !is_signed_tenths(minimum)) return 0;
  return write_line(line, 1, U"максимальная температура за сутки ", signed_tenths(maximum),
                    U" гр., минимальная ", signed_tenths(minimum), U" гр.");
}

int read_pressure_tendency(Groups groups, Line& line, const ObservationTime&) {
  const TextView group = groups.front();
  if (group.size() != 5) return 0;
  if (same(group, U"5////"sv)) {
    return write_line(line, 1, U"барическая тенденция за 3 часа не определяется");
  }
  return read_tendency(group.substr(1), line);
}

int read_bare_pressure_tendency(Groups groups, Line& line, const ObservationTime&) {
  const TextView group = groups.front();
  if (group.size() != 4) return 0;
  const auto slp = [](TextView g) { return has_prefix(g, U"SLP"sv); };
  if (std::none_of(groups.begin() + 1, groups.end(), slp)) return 0;
  return read_tendency(group, line);
}

int read_reduced_pressure(Groups groups, Line& line, const ObservationTime&) {
  const TextView group = groups.front();
  if (group.size() != 5) return 0;
  const auto value = digits_value(group.substr(1));
  if (!value) return 0;
  const double hectopascals =
      group[0] == U'A' ? *value / kHundredthsPerInch * kHectopascalsPerInchOfMercury : *value;
  // Beyond any pressure at sea level: a group that only looks like one.
  if (hectopascals < kLeastSeaLevelPressure || hectopascals > kMostSeaLevelPressure) {
    return 0;
  }
  return write_line(line, 1, U"приведённое давление ", Figures::rounded(hectopascals, 0), U" мБар");
}

}  // namespace vorlaks
