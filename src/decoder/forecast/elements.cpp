/*
 * Turns one group of a forecast, such as an expected temperature or a layer of icing, into a
 * Russian line. read_forecast_element hands the groups to a table that chooses a reader by the
 * first character, and the reader then checks the exact form itself. A reader that does not know
 * the form returns 0 and leaves the line untouched, so the caller can try other readers. There
 * must be at least one group, because the readers take the front one unchecked.
 */
#include "decoder/forecast/elements.h"

#include <optional>

#include "decoder/full/clock.h"
#include "decoder/full/group_forms.h"
#include "decoder/full/numbers.h"
#include "decoder/full/reader_table.h"

namespace vorlaks {

namespace {

// ---- Temperatures ----

constexpr Named kTemperatureKinds[] = {
    {U"TX", U"Максимальная температура "},
    {U"TN", U"Минимальная температура "},
    {U"T", U"Температура "},  // the older form, before TX and TN
};

// "1514Z" -> "15 числа в 14:00", "20Z" -> "в 20:00".
std::optional<Text> hour_text(TextView time) {
  // The closing Z is required and cut off. Four characters then hold a day and an hour (1514 gives
  // day 15, hour 14); otherwise the whole is taken as an hour.
  if (!time.ends_with(U'Z')) return std::nullopt;
  time.remove_suffix(1);
  std::optional<TextView> day;
  if (time.size() == 4) {
    day = day_of_month(time.substr(0, 2));
    if (!day) return std::nullopt;
    time.remove_prefix(2);
  }
  if (!two_digits_in(time, 0, 24)) return std::nullopt;
  if (!day) return cat(U"в ", time, U":00");
  return cat(*day, U" числа в ", time, U":00");
}

int read_temperature(Groups groups, Line& line) {
  const TextView group = groups.front();
  for (const Named& kind : kTemperatureKinds) {
    // The first kind that matches decides, and a malformed rest is not tried as another. T has to
    // stay last in the table, since TX12/1514Z starts with T as well.
    if (!group.starts_with(kind.code)) continue;
    const TextView rest = group.substr(kind.code.size());
    const std::size_t slash = rest.find(U'/');
    if (slash == TextView::npos) return 0;
    const TextView value = rest.substr(0, slash);
    const TextView digits = value.starts_with(U'M') ? value.substr(1) : value;
    const auto degrees = m_signed_value(value);
    // The M of a negative value does not count towards the two digits allowed, so M05 passes and
    // M123 does not.
    if (!degrees || digits.size() > 2) return 0;
    const auto when = hour_text(rest.substr(slash + 1));
    if (!when) return 0;
    return write_line(line, 1, kind.name, Figures::whole(*degrees), U" гр. ", *when, U".");
  }
  return 0;
}

// ---- Wind shear ----

// "WS020/27045KT": the top of the layer of shear in hundreds of feet, and the wind there.
int read_wind_shear_aloft(Groups groups, Line& line) {
  const TextView group = groups.front();
  // The length is tested first, which keeps group[5] within the group and leaves at least one
  // character for the wind after the slash.
  if (group.size() < 7 || group[5] != U'/' || !group.starts_with(U"WS")) return 0;
  const auto metres = hundreds_text(group.substr(2, 3));
  if (!metres) return 0;
  // The words are built apart from the line, which is assigned only once the rest has proved to be
  // a wind.
  const auto words =
      wind_line(cat(U"Сдвиг ветра на высоте ", *metres, U" м: ветер"), group.substr(6));
  if (!words) return 0;
  line.assign(*words);
  return end_line(line, 1);
}

// ---- Lowest pressure ----

int read_lowest_pressure(Groups groups, Line& line) {
  const TextView group = groups.front();
  if (group.size() != 10 || !group.starts_with(U"QNH") || !group.ends_with(U"INS")) return 0;
  const auto hundredths = digits_value(group.substr(3, 4));
  if (!hundredths) return 0;
  // 2992 is 29.92 inches of mercury, which comes to about 1013.2 hPa and is written as 1013.
  const double hectopascals = *hundredths / 100.0 * kHectopascalsPerInchOfMercury;
  // Four digits always give a pressure that fits the figures.
  return write_line(line, 1, U"Минимальное приведённое давление ",
                    Figures::rounded(hectopascals, 0), U" мБар.");
}

// ---- Icing and turbulence ----

// WMO table 1738.
constexpr TextView kIcing[] = {
    U"Обледенения нет",
    U"Слабое обледенение",
    U"Слабое обледенение в облаках",
    U"Слабое обледенение в осадках",
    U"Умеренное обледенение",
    U"Умеренное обледенение в облаках",
    U"Умеренное обледенение в осадках",
    U"Сильное обледенение",
    U"Сильное обледенение в облаках",
    U"Сильное обледенение в осадках",
};

// WMO table 0366.
constexpr TextView kTurbulence[] = {
    U"Турбулентности нет",
    U"Слабая турбулентность",
    U"Умеренная турбулентность в ясном небе, эпизодическая",
    U"Умеренная турбулентность в ясном небе, частая",
    U"Умеренная турбулентность в облаках, эпизодическая",
    U"Умеренная турбулентность в облаках, частая",
    U"Сильная турбулентность в ясном небе, эпизодическая",
    U"Сильная турбулентность в ясном небе, частая",
    U"Сильная турбулентность в облаках, эпизодическая",
    U"Сильная турбулентность в облаках, частая",
};
// Kept out of kTurbulence because its code is the letter X, while that table is indexed by a
// digit.
constexpr TextView kExtremeTurbulence = U"Экстремальная турбулентность";

// "620258": the kind, a base of 025 hundreds of feet and a layer 8 thousand feet thick.
int read_icing_or_turbulence(Groups groups, Line& line) {
  const TextView group = groups.front();
  if (group.size() != 6) return 0;
  const char32_t kind = group[1];
  TextView words;
  if (kind >= U'0' && kind <= U'9') {
    // The reader table sends only groups that start with 5 or 6 here, so whatever is not 6 is
    // turbulence. The digit indexes ten entries, 0 to 9.
    words = group[0] == U'6' ? kIcing[kind - U'0'] : kTurbulence[kind - U'0'];
  } else if (kind == U'X' && group[0] == U'5') {
    words = kExtremeTurbulence;
  } else {
    return 0;
  }
  const TextView base = group.substr(2, 3);
  const auto base_metres = hundreds_text(base);
  const auto thousands = digits_value(group.substr(5, 1));
  // A thickness of 0 is refused as no layer. For 620258 the base 025 is 2500 feet, given as 760 m,
  // and the 8 is 8000 feet, given as 2440 m.
  if (!base_metres || !thousands || *thousands == 0) return 0;
  const auto thickness = height_from_feet(*thousands * 1000.0);
  // A base of 000 is worded as being at the ground instead of as a height.
  if (same(base, U"000")) {
    return write_line(line, 1, words, U", нижняя граница слоя у земли, толщина слоя ", *thickness,
                      U" м.");
  }
  return write_line(line, 1, words, U", нижняя граница слоя ", *base_metres, U" м, толщина слоя ",
                    *thickness, U" м.");
}

// The readers in the order they are asked for a group that starts with a character of theirs.
constexpr ReaderRow<LineReader> kReaders[] = {
    {U"T", read_temperature},
    {U"W", read_wind_shear_aloft, 7},
    {U"Q", read_lowest_pressure, 10, 10},
    {U"56", read_icing_or_turbulence, 6, 6},
};
// The lengths in the rows (7, 10 and 6) agree with the size tests inside the readers, so a change
// to the length of a form has to be made in both places.
constexpr ReaderTable kReaderTable(kReaders);

}  // namespace

int read_forecast_element(Groups groups, Line& line) { return kReaderTable.read(groups, line); }

}  // namespace vorlaks
