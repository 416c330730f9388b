#include "decoder/full/na_remarks.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

constexpr double kHundredthsPerInch = 100;
constexpr double kCentimetresPerInch = 2.54;
// The range of pressures reduced to sea level that a report can hold, in hectopascals.
constexpr double kLeastSeaLevelPressure = 850;
constexpr double kMostSeaLevelPressure = 1100;

// Remarks of one group that always mean the same, those of one first character and length
// together.
constexpr Named kCodes[] = {
    {U"$", U"станции требуется техническое обслуживание"},
    // The commonest remark of all first.
    {U"AO2", U"автоматическая станция с датчиком осадков"},
    {U"AO1", U"автоматическая станция без датчика осадков"},
    // A zero for the letter O: common enough in real traffic to read as meant.
    {U"A02", U"автоматическая станция с датчиком осадков"},
    {U"A01", U"автоматическая станция без датчика осадков"},
    {U"AO2A", U"автоматическая станция с датчиком осадков, с дополнением наблюдателя"},
    {U"AO1A", U"автоматическая станция без датчика осадков, с дополнением наблюдателя"},
    {U"A02A", U"автоматическая станция с датчиком осадков, с дополнением наблюдателя"},
    {U"A01A", U"автоматическая станция без датчика осадков, с дополнением наблюдателя"},
    {U"BINOVC", U"просветы в сплошной облачности"},
    {U"CLR", U"небо чистое"},
    {U"FIRST", U"первое наблюдение"},
    {U"FROPA", U"прохождение фронта"},
    {U"FZRANO", U"датчик переохлаждённого дождя не работает"},
    {U"ICG", U"обледенение"},
    {U"PNO", U"датчик осадков не работает"},
    {U"PRESFR", U"давление быстро падает"},
    {U"PRESRR", U"давление быстро растёт"},
    {U"PWINO", U"датчик текущей погоды не работает"},
    {U"RVRNO", U"нет данных о дальности видимости на ВПП"},
    {U"SKC", U"небо чистое"},
    {U"SLPNO", U"давление на уровне моря не определено"},
    {U"TSNO", U"датчик грозы не работает"},
};

constexpr CodeIndex kCodeIndex(kCodes);

// Remarks of two groups that always mean the same.
struct Pair {
  TextView first;
  TextView second;
  TextView words;
};

constexpr Pair kPairs[] = {
    {U"WIND", U"EST", U"данные о ветре оценочные"},
    {U"WND", U"ESTD", U"данные о ветре оценочные"},
    {U"WIND", U"MISG", U"нет данных о ветре"},
    {U"WND", U"MISG", U"нет данных о ветре"},
    {U"CLD", U"MISG", U"нет данных об облачности"},
    {U"DP", U"MISG", U"нет данных о точке росы"},
    {U"ICE", U"MISG", U"нет данных об обледенении"},
    {U"VIS", U"MISG", U"нет данных о видимости"},
    {U"WX", U"MISG", U"нет данных о явлениях погоды"},
    {U"PCPN", U"MISG", U"нет данных об осадках"},
    {U"PRES", U"MISG", U"нет данных о давлении"},
    {U"T", U"MISG", U"нет данных о температуре воздуха"},
    {U"ICG", U"MISG", U"нет данных об обледенении"},
    {U"ALSTG", U"ESTMD", U"давление QNH оценочное"},
    {U"SLP", U"ESTMD", U"давление на уровне моря оценочное"},
    {U"ALSTG/SLP", U"ESTMD", U"давление QNH и давление на уровне моря оценочные"},
    {U"FU", U"ALOFT", U"дым на высоте"},
};

// ---- Numbers of the coded groups ----

// Whether `t` is a sign digit (0 above zero, 1 below) and three digits of tenths: "1049".
bool is_signed_tenths(TextView t) {
  return t.size() == 4 && (t[0] == U'0' || t[0] == U'1') && is_digit(t[1]) && is_digit(t[2]) &&
         is_digit(t[3]);
}

// The tenths of `t`, which is_signed_tenths: "1049" -> "-4,9".
Figures signed_tenths(TextView t) { return Figures::written_tenths(t.substr(1), t[0] == U'1'); }

// The line of an amount of precipitation or ice, `digits` (at most four) hundredths of an
// inch, as millimetres to one decimal; none at all is a trace: "осадки за час 3,0 мм.",
// "осадки за час: следы.".
int write_amount(Line& line, TextView what, TextView period, TextView digits) {
  const auto hundredths = digits_value(digits);
  if (!hundredths) return 0;
  if (*hundredths == 0) return write_line(line, 1, what, period, U": следы");
  return write_line(line, 1, what, period, U" ",
                    Figures::rounded(*hundredths / kHundredthsPerInch * kMillimetresPerInch, 1),
                    U" мм");
}

int read_sea_level_pressure(TextView group, Line& line) {
  // "SLP186": tenths of a hectopascal without the leading 9 or 10; 500 to 999 are 950,0 to
  // 999,9 hPa, and 000 to 499 are 1000,0 to 1049,9 hPa.
  if (group.size() != 6 || !is_digit(group[3]) || !is_digit(group[4]) || !is_digit(group[5])) {
    return 0;
  }
  // The digits of the whole value, the leading 10 or 9 first: "186" is 1018,6, "950" 995,0.
  std::array<char32_t, 5> digits{U'1', U'0', group[3], group[4], group[5]};
  TextView value(digits.data(), digits.size());
  if (group[3] >= U'5') {
    digits[1] = U'9';
    value.remove_prefix(1);
  }
  return write_line(line, 1, U"давление на уровне моря ", Figures::written_tenths(value, false),
                    U" мБар");
}

int read_exact_temperature(TextView group, Line& line) {
  // "T01561049", or "T0156" and "T0156////" when the dew point is missing.
  if (group.size() != 5 && group.size() != 9) return 0;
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

struct Characteristic {
  TextView words;
  int direction;  // +1 the pressure is higher than three hours ago, -1 lower, 0 the same
};

// The characteristic of the pressure tendency over the last three hours.
constexpr Characteristic kCharacteristics[] = {
    {U"рост, затем падение", 1},
    {U"рост, затем без изменений или медленный рост", 1},
    {U"рост", 1},
    {U"падение или без изменений, затем рост, или быстрый рост", 1},
    {U"без изменений", 0},
    {U"падение, затем рост", -1},
    {U"падение, затем без изменений или медленное падение", -1},
    {U"падение", -1},
    {U"без изменений или рост, затем падение, или быстрое падение", -1},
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

// "P0012", "60012", "6////", "70012": precipitation over an hour, three or six hours, a day.
int read_precipitation(TextView group, TextView period, Line& line) {
  if (group.size() != 5) return 0;
  const TextView digits = group.substr(1);
  if (same(digits, U"////"sv)) return write_line(line, 1, U"осадки ", period, U" не определены");
  return write_amount(line, U"осадки ", period, digits);
}

int read_extreme(TextView group, TextView words, Line& line) {
  if (group.size() != 5) return 0;
  const TextView value = group.substr(1);
  if (!is_signed_tenths(value)) return 0;
  return write_line(line, 1, words, signed_tenths(value), U" гр.");
}

// "4/012": snow depth in inches; "4sTTTsTTT": the day's maximum and minimum.
int read_four(TextView group, Line& line) {
  if (group.size() == 5 && group[1] == U'/') {
    const auto inches = digits_value(group.substr(2));
    if (!inches) return 0;
    return write_line(line, 1, U"высота снежного покрова ",
                      Figures::rounded(*inches * kCentimetresPerInch, 0), U" см");
  }
  if (group.size() != 9) return 0;
  const TextView maximum = group.substr(1, 4);
  const TextView minimum = group.substr(5);
  if (!is_signed_tenths(maximum) || !is_signed_tenths(minimum)) return 0;
  return write_line(line, 1, U"максимальная температура за сутки ", signed_tenths(maximum),
                    U" гр., минимальная ", signed_tenths(minimum), U" гр.");
}

// "I1001": ice accretion over 1, 3 or 6 hours, in hundredths of an inch.
int read_ice_accretion(TextView group, Line& line) {
  if (group.size() != 5) return 0;
  TextView period;
  switch (group[1]) {
    case U'1':
      period = U"за час";
      break;
    case U'3':
      period = U"за 3 часа";
      break;
    case U'6':
      period = U"за 6 часов";
      break;
    default:
      return 0;
  }
  return write_amount(line, U"отложение льда ", period, group.substr(2));
}

// ---- Remarks of several groups ----

// "PK WND 27039/1251" or "PK WND 27039/51".
int read_peak_wind(Groups groups, Line& line) {
  if (!same(group_at(groups, 1), U"WND"sv)) return 0;
  const TextView g = group_at(groups, 2);
  const std::size_t slash = g.find(U'/');
  if (slash != 5 && slash != 6) return 0;
  const auto degrees = degrees_value(g.substr(0, 3));
  const auto knots = digits_value(g.substr(3, slash - 3));
  if (!degrees || !knots) return 0;
  // Two or three digits of knots: a speed that fits the figures.
  const Figures speed = Figures::rounded(knots_in_metres_per_second(*knots), 0);
  // The time as at_time() words it, without making it a text of its own.
  const TextView when = g.substr(slash + 1);
  if (when.size() == 2) {
    const auto minute = digits_value(when);
    if (!minute || *minute > 59) return 0;
    return write_line(line, 3, U"максимальный порыв ветра ", g.substr(0, 3), U" градусов ", speed,
                      U" м/с в ", when, U" мин.");
  }
  if (!is_clock(when)) return 0;
  return write_line(line, 3, U"максимальный порыв ветра ", g.substr(0, 3), U" градусов ", speed,
                    U" м/с в ", when.substr(0, 2), U":", when.substr(2));
}

// "COR 1251": a correction, and when it was made.
std::optional<Reading> read_correction(Groups groups) {
  const auto time = at_time(group_at(groups, 1));
  if (!time) return std::nullopt;
  return reading(2, U"исправление ", *time);
}

// "WSHFT 1715", "WSHFT 15 FROPA".
std::optional<Reading> read_wind_shift(Groups groups) {
  const auto time = at_time(group_at(groups, 1));
  if (!time) return std::nullopt;
  Text line = cat(U"смена направления ветра ", *time);
  if (same(group_at(groups, 2), U"FROPA"sv)) return reading(3, line, U", прохождение фронта");
  return reading_from(std::move(line), 2);
}

// A height in feet with "FT", perhaps below sea level: "3000FT", "-300FT".
std::optional<Text> feet_as_metres(TextView group) {
  if (!has_suffix(group, U"FT"sv)) return std::nullopt;
  TextView digits = group.substr(0, group.size() - 2);
  const bool below = has_prefix(digits, U"-"sv);
  if (below) digits.remove_prefix(1);
  if (digits.size() > 5) return std::nullopt;
  const auto feet = digits_value(digits);
  if (!feet) return std::nullopt;
  return height_from_feet(below ? -*feet : *feet);
}

// "DENSITY ALT 3000FT".
int read_density_altitude(Groups groups, Line& line) {
  if (!same(group_at(groups, 1), U"ALT"sv)) return 0;
  const TextView value = group_at(groups, 2);
  if (same(value, U"MISG"sv)) return write_line(line, 3, U"нет данных о высоте по плотности");
  const auto metres = feet_as_metres(value);
  if (!metres) return 0;
  return write_line(line, 3, U"высота по плотности ", *metres, U" м");
}

// "SOG 12": snow on the ground, in centimetres.
int read_snow_on_ground(Groups groups, Line& line) {
  const TextView value = group_at(groups, 1);
  if (value.size() > 3) return 0;
  const auto centimetres = digits_value(value);
  if (!centimetres) return 0;
  return write_line(line, 2, U"высота снежного покрова ", Figures::whole(*centimetres), U" см");
}

// "SNINCR 2/10": snow increasing rapidly, inches in the last hour / on the ground.
std::optional<Reading> read_snow_increase(Groups groups) {
  const TextView value = group_at(groups, 1);
  const std::size_t slash = value.find(U'/');
  if (slash == TextView::npos || slash > 2 || value.size() - slash > 4) return std::nullopt;
  const auto hour = digits_value(value.substr(0, slash));
  const auto depth = digits_value(value.substr(slash + 1));
  if (!hour || !depth) return std::nullopt;
  return reading(2, U"снег усиливается: за час выпало ",
                 *decimal_text(*hour * kCentimetresPerInch, 0), U" см, высота снежного покрова ",
                 *decimal_text(*depth * kCentimetresPerInch, 0), U" см");
}

// "PCPN 1.2MM PAST HR": precipitation over the last hour in millimetres.
std::optional<Reading> read_precipitation_past_hour(Groups groups) {
  TextView amount = group_at(groups, 1);
  if (!has_suffix(amount, U"MM"sv) || !same(group_at(groups, 2), U"PAST"sv) ||
      !same(group_at(groups, 3), U"HR"sv)) {
    return std::nullopt;
  }
  amount.remove_suffix(2);
  const auto millimetres = point_value(amount);
  if (!millimetres || amount.size() > 6) return std::nullopt;
  return reading(4, U"осадки за последний час ", *decimal_text(*millimetres, 1), U" мм");
}

// ---- Visibility and ceiling ----

struct Value {
  Text text;
  int groups;
};

// A visibility as remarks write it: four digits are metres as in the report ("2800";
// "9999" 10 km or more, "0000" less than 50 m), anything else statute miles.
std::optional<Text> distance_text(TextView whole, TextView fraction) {
  if (fraction.empty() && whole.size() == 4) {
    const auto metres = digits_value(whole);
    if (!metres) return std::nullopt;
    if (*metres == 9999) return Text(U"10 км и более");
    if (*metres == 0) return Text(U"менее 50 м");
    return cat(Figures::whole(*metres), U" м");
  }
  return miles_text(whole, fraction);
}

// A visibility in statute miles or metres from the front of `groups`: "2", "1/2", "2 3/4",
// "2800", with "M" for "less than"; `tail` is what follows the last number in its group
// ("V4"), cut off.
std::optional<Value> miles_value(Groups groups, TextView& tail) {
  TextView first = group_at(groups, 0);
  TextView lead;
  if (has_prefix(first, U"M"sv)) {
    lead = U"менее ";
    first.remove_prefix(1);
  }
  const auto cut = [&tail](TextView t) {
    const std::size_t v = t.find_first_of(U"V-"sv);
    tail = v == TextView::npos ? TextView{} : t.substr(v);
    return t.substr(0, v);
  };
  const TextView number = cut(first);
  if (number.find(U'/') != TextView::npos) {
    auto text = distance_text(U"", number);
    if (!text) return std::nullopt;
    return Value{cat(lead, *text), 1};
  }
  // Whole miles, perhaps with a fraction in the next group.
  if (tail.empty()) {
    const TextView second = group_at(groups, 1);
    const std::size_t v = second.find_first_of(U"V-"sv);
    const TextView fraction = second.substr(0, v);
    if (fraction.find(U'/') != TextView::npos) {
      if (auto text = miles_text(number, fraction)) {
        tail = v == TextView::npos ? TextView{} : second.substr(v);
        return Value{cat(lead, *text), 2};
      }
    }
  }
  auto text = distance_text(number, U"");
  if (!text) return std::nullopt;
  return Value{cat(lead, *text), 1};
}

// "VIS 1/2V2", "VIS 2 3/4V4", "VIS 1V1 1/2", "VIS VRB 1 1/2-3": a variable visibility.
std::optional<Reading> read_variable_visibility(Groups groups, int skip) {
  TextView tail;
  const auto low = miles_value(groups.subspan(static_cast<std::size_t>(skip)), tail);
  if (!low || tail.size() < 2) return std::nullopt;
  const int after_low = skip + low->groups;
  // The upper value starts in the same group, after "V", and may take the next one too.
  const TextView upper_start = tail.substr(1);
  Text upper_text;
  int upper_groups = 0;
  if (upper_start.find(U'/') != TextView::npos) {
    const auto text = miles_text(U"", upper_start);
    if (!text) return std::nullopt;
    upper_text = *text;
  } else {
    const TextView next = group_at(groups, static_cast<std::size_t>(after_low));
    const auto with_fraction =
        next.find(U'/') != TextView::npos && next.find(U'V') == TextView::npos
            ? miles_text(upper_start, next)
            : std::nullopt;
    if (with_fraction) {
      upper_text = *with_fraction;
      upper_groups = 1;
    } else {
      const auto text = distance_text(upper_start, U"");
      if (!text) return std::nullopt;
      upper_text = *text;
    }
  }
  return reading(after_low + upper_groups, U"видимость меняется от ", low->text, U" до ",
                 upper_text);
}

// Visibility remarks after "VIS" (or "SFC VIS", "TWR VIS", whose place is `where`).
std::optional<Reading> read_visibility(Groups groups, int skip, TextView where) {
  const auto at = [&](int i) { return group_at(groups, static_cast<std::size_t>(skip + i)); };
  if (where.empty()) {
    if (auto variable = read_variable_visibility(groups, skip + 1)) return variable;
    if (same(at(1), U"VRB"sv)) {
      if (auto variable = read_variable_visibility(groups, skip + 2)) return variable;
    }
    if (same(at(1), U"LWR"sv)) {
      const auto places = read_places(groups.subspan(static_cast<std::size_t>(skip + 2)));
      if (!places) return std::nullopt;
      return reading(skip + 2 + places->groups, U"видимость понижена ", places->text);
    }
    if (same(at(1), U"MIN"sv)) {
      // "VIS MIN 9999", "VIS MIN 8000", "VIS MIN 9999NW": the least visibility in metres.
      TextView value = at(2);
      Text direction;
      if (value.size() > 4) {
        const auto name = compass_name(value.substr(4));
        if (!name) return std::nullopt;
        direction = cat(U" в направлении на ", *name);
        value = value.substr(0, 4);
      }
      if (value.size() != 4) return std::nullopt;
      const auto amount = distance_text(value, U"");
      if (!amount) return std::nullopt;
      return reading(skip + 3, U"минимальная видимость ", *amount, direction);
    }
    if (same(at(1), U"MAR"sv) && (same(at(3), U"KM"sv) || same(at(3), U"M"sv))) {
      // "VIS MAR 12 KM", "VIS MAR 300 M": the visibility toward the sea.
      const auto value = digits_value(at(2));
      if (!value || at(2).size() > 4) return std::nullopt;
      return reading(skip + 4, U"видимость в сторону моря ", Figures::whole(*value),
                     same(at(3), U"KM"sv) ? U" км" : U" м");
    }
  }
  // "VIS NE 2", "VIS 3/4 RWY11", "SFC VIS 2".
  Text place(where);
  int first_value = 1;
  if (const auto places = read_places(groups.subspan(static_cast<std::size_t>(skip + 1)))) {
    if (!place.empty()) place.push_back(U' ');
    place.append(places->text);
    first_value = 1 + places->groups;
  }
  TextView tail;
  const auto value =
      miles_value(groups.subspan(static_cast<std::size_t>(skip + first_value)), tail);
  if (!value || !tail.empty()) return std::nullopt;
  int used = skip + first_value + value->groups;
  const TextView after = group_at(groups, static_cast<std::size_t>(used));
  if (has_prefix(after, U"RWY"sv)) {
    if (const auto runway = runway_name(after.substr(3))) {
      if (!place.empty()) place.push_back(U' ');
      append_all(place, U"у ", *runway);
      ++used;
    }
  }
  if (!place.empty()) place.push_back(U' ');
  return reading(used, U"видимость ", place, value->text);
}

// Hundreds of feet, three digits, as metres: "005" -> "150".
std::optional<Text> ceiling_metres(TextView digits) {
  if (digits.size() != 3) return std::nullopt;
  const auto hundreds = digits_value(digits);
  if (!hundreds) return std::nullopt;
  return height_from_feet(*hundreds * 100.0);
}

// "CIG 003V005", "CIG003V005", "CIG 005 RWY11", "CIG080".
std::optional<Reading> read_ceiling(Groups groups) {
  TextView value = groups[0].substr(3);
  int used = 1;
  if (value.empty()) {
    value = group_at(groups, 1);
    used = 2;
  }
  constexpr TextView kOpening = U"высота нижней границы облаков ";
  if (value.size() == 7 && value[3] == U'V') {
    const auto low = ceiling_metres(value.substr(0, 3));
    const auto high = ceiling_metres(value.substr(4));
    if (!low || !high) return std::nullopt;
    return reading(used, kOpening, U"меняется от ", *low, U" до ", *high, U" м");
  }
  const auto metres = ceiling_metres(value);
  if (!metres) return std::nullopt;
  const TextView after = group_at(groups, static_cast<std::size_t>(used));
  if (has_prefix(after, U"RWY"sv)) {
    if (const auto runway = runway_name(after.substr(3))) {
      return reading(used + 1, kOpening, U"у ", *runway, U" ", *metres, U" м");
    }
  }
  return reading(used, kOpening, *metres, U" м");
}

// "VISNO", "CHINO", either perhaps with the runway or direction it is missing for.
std::optional<Reading> read_missing_sensor(Groups groups, TextView words) {
  const TextView after = group_at(groups, 1);
  if (has_prefix(after, U"RWY"sv)) {
    if (const auto runway = runway_name(after.substr(3))) {
      return reading(2, words, U" у ", *runway);
    }
  }
  if (const auto places = read_places(groups.subspan(1))) {
    return reading(1 + places->groups, words, U" ", places->text);
  }
  return reading(1, words);
}

// ---- Winds at runways, thresholds and heights ----

// A wind group and, when one follows, the range its direction varies over.
std::optional<Reading> wind_reading(Groups groups, std::size_t at, TextView opening) {
  auto line = wind_line(opening, group_at(groups, at));
  if (!line) return std::nullopt;
  const TextView range = group_at(groups, at + 1);
  if (range.size() == 7 && range[3] == U'V' && degrees_value(range.substr(0, 3)) &&
      degrees_value(range.substr(4))) {
    return reading(static_cast<int>(at) + 2, *line, U", направление меняется от ",
                   range.substr(0, 3), U" до ", range.substr(4), U" градусов");
  }
  return reading_from(std::move(*line), static_cast<int>(at) + 1);
}

// "RWY23 21004KT", "RWY 23 21004KT"; `skip` groups ("WIND") stand before.
std::optional<Reading> read_runway_wind(Groups groups, std::size_t skip) {
  TextView designator = group_at(groups, skip).substr(3);
  std::size_t wind = skip + 1;
  if (designator.empty()) {
    designator = group_at(groups, skip + 1);
    ++wind;
  }
  const auto runway = runway_name(designator);
  if (!runway) return std::nullopt;
  return wind_reading(groups, wind, cat(U"ветер на ", *runway));
}

// "WIND THR03 14020KT", "WIND RWY 36 27010KT", "WIND 700FT 14012KT".
std::optional<Reading> read_wind_at(Groups groups) {
  const TextView where = group_at(groups, 1);
  if (has_prefix(where, U"THR"sv)) {
    const auto runway = runway_name(where.substr(3));
    if (!runway) return std::nullopt;
    return wind_reading(groups, 2, cat(U"ветер у порога ", *runway));
  }
  if (has_prefix(where, U"RWY"sv)) return read_runway_wind(groups, 1);
  if (const auto metres = feet_as_metres(where)) {
    return wind_reading(groups, 2, cat(U"ветер на высоте ", *metres, U" м"));
  }
  return std::nullopt;
}

// "WND DATA ESTMD", "WIND DATA ESTMD".
std::optional<Reading> read_wind_data(Groups groups) {
  if (!same(group_at(groups, 1), U"DATA"sv) || !same(group_at(groups, 2), U"ESTMD"sv))
    return std::nullopt;
  return reading(3, U"данные о ветре оценочные");
}

// "LAST STFD OBS/NXT 161300Z", "LAST OBS/NEXT 081300UTC": the last staffed observation.
std::optional<Reading> read_last_observation(Groups groups) {
  std::size_t i = 1;
  Text line(U"последнее наблюдение");
  if (same(group_at(groups, i), U"STFD"sv)) {
    line.append(U" персонала");
    ++i;
  }
  const TextView next = group_at(groups, i);
  if (!same(next, U"OBS/NXT"sv) && !same(next, U"OBS/NEXT"sv)) {
    if (i == 1) return reading_from(std::move(line), 1);
    return std::nullopt;
  }
  TextView when = group_at(groups, i + 1);
  if (has_suffix(when, U"/"sv)) when.remove_suffix(1);
  const auto time = day_time(when);
  if (!time) return std::nullopt;
  return reading(static_cast<int>(i) + 2, line, U", следующее ", *time);
}

// "A2992" and "Q1013" in remarks: the pressure reduced to sea level, worded as in the report.
int read_reduced_pressure(TextView group, Line& line) {
  if (group.size() != 5) return 0;
  const auto value = digits_value(group.substr(1));
  if (!value) return 0;
  // 33.8639 hectopascals per inch of mercury, the exact ratio of the two units.
  constexpr double kHectopascalsPerInch = 33.8639;
  const double hectopascals =
      group[0] == U'A' ? *value / kHundredthsPerInch * kHectopascalsPerInch : *value;
  // Beyond any pressure at sea level: a group that only looks like one.
  if (hectopascals < kLeastSeaLevelPressure || hectopascals > kMostSeaLevelPressure) {
    return 0;
  }
  return write_line(line, 1, U"приведённое давление ", Figures::rounded(hectopascals, 0), U" мБар");
}

int read_pair(Groups groups, Line& line) {
  const TextView second = group_at(groups, 1);
  // Every second word of the table starts with E, M or A (EST, ESTD, ESTMD, MISG, ALOFT).
  if (second.size() < 3 || (second[0] != U'E' && second[0] != U'M' && second[0] != U'A')) {
    return 0;
  }
  for (const Pair& p : kPairs) {
    if (same(groups[0], p.first) && same(second, p.second)) return write_line(line, 2, p.words);
  }
  return 0;
}

// A letter and four or more digits: "A2992", "I1001", "P0012", "Q1013", "T01561049".
int read_coded_letters(TextView first, Line& line) {
  switch (first[0]) {
    case U'A':
    case U'Q':
      return read_reduced_pressure(first, line);
    case U'I':
      return read_ice_accretion(first, line);
    case U'P':
      return read_precipitation(first, U"за час", line);
    case U'T':
      return read_exact_temperature(first, line);
    default:
      return 0;
  }
}

// Remarks of words, which are neither coded groups, pairs nor fixed remarks, and "P////".
int read_words(Groups groups, Line& line) {
  const TextView first = groups[0];
  switch (first[0]) {
    case U'C':
      if (same(first, U"COR"sv)) return adopt(read_correction(groups), line);
      if (same(first, U"CHINO"sv)) {
        return adopt(read_missing_sensor(groups, U"нет данных о высоте облаков"), line);
      }
      if (has_prefix(first, U"CIG"sv)) return adopt(read_ceiling(groups), line);
      return 0;
    case U'D':
      if (same(first, U"DENSITY"sv)) return read_density_altitude(groups, line);
      return 0;
    case U'L':
      if (same(first, U"LAST"sv)) return adopt(read_last_observation(groups), line);
      return 0;
    case U'P':
      if (same(first, U"PK"sv)) return read_peak_wind(groups, line);
      if (same(first, U"PCPN"sv)) return adopt(read_precipitation_past_hour(groups), line);
      if (first.size() == 5 && first[1] == U'/') return read_precipitation(first, U"за час", line);
      return 0;
    case U'R':
      if (has_prefix(first, U"RWY"sv)) return adopt(read_runway_wind(groups, 0), line);
      return 0;
    case U'S':
      if (has_prefix(first, U"SLP"sv)) return read_sea_level_pressure(first, line);
      if (same(first, U"SOG"sv)) return read_snow_on_ground(groups, line);
      if (same(first, U"SNINCR"sv)) return adopt(read_snow_increase(groups), line);
      if (same(first, U"SFC"sv) && same(group_at(groups, 1), U"VIS"sv)) {
        return adopt(read_visibility(groups, 1, U"у земли"), line);
      }
      return 0;
    case U'T':
      if (same(first, U"TWR"sv) && same(group_at(groups, 1), U"VIS"sv)) {
        return adopt(read_visibility(groups, 1, U"с вышки"), line);
      }
      return 0;
    case U'V':
      if (same(first, U"VIS"sv)) return adopt(read_visibility(groups, 0, U""), line);
      if (same(first, U"VISNO"sv)) {
        return adopt(read_missing_sensor(groups, U"нет данных о видимости"), line);
      }
      return 0;
    case U'W':
      if (same(first, U"WSHFT"sv)) return adopt(read_wind_shift(groups), line);
      if (same(first, U"WIND"sv) || same(first, U"WND"sv)) {
        if (auto data = read_wind_data(groups)) return adopt(std::move(data), line);
        return adopt(read_wind_at(groups), line);
      }
      return 0;
    default:
      return 0;
  }
}

int read_digits(TextView first, Line& line) {
  switch (first[0]) {
    case U'1':
      return read_extreme(first, U"максимальная температура за 6 часов ", line);
    case U'2':
      return read_extreme(first, U"минимальная температура за 6 часов ", line);
    case U'4':
      return read_four(first, line);
    case U'5':
      if (first.size() != 5) return 0;
      if (same(first, U"5////"sv)) {
        return write_line(line, 1, U"барическая тенденция за 3 часа не определена");
      }
      return read_tendency(first.substr(1), line);
    case U'6':
      return read_precipitation(first, U"за 3 или 6 часов", line);
    case U'7':
      return read_precipitation(first, U"за сутки", line);
    default:
      return 0;
  }
}

}  // namespace

int read_na_remark(Groups groups, Line& line) {
  if (groups.empty() || groups[0].empty()) return 0;
  const TextView first = groups[0];
  if (is_digit(first[0])) {
    if (const int coded = read_digits(first, line)) return coded;
    // Canadian automatic stations write the three-hour tendency without its leading 5,
    // before the sea-level pressure: only there is a lone four-digit group a tendency.
    if (first.size() != 4) return 0;
    const auto slp = [](TextView g) { return has_prefix(g, U"SLP"sv); };
    if (std::none_of(groups.begin() + 1, groups.end(), slp)) return 0;
    return read_tendency(first, line);
  }
  // A letter and four or more digits is never a fixed remark or the first of a pair.
  if (first.size() >= 5 && is_digit(first[1])) return read_coded_letters(first, line);
  if (const int pair = read_pair(groups, line)) return pair;
  if (const Named* code = kCodeIndex.find(first)) return write_line(line, 1, code->name);
  return read_words(groups, line);
}

std::optional<Reading> read_na_remark(Groups groups) { return as_reading(read_na_remark, groups); }

}  // namespace vorlaks
