#include "decoder/forecast/elements.h"

#include "decoder/full/words.h"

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
  if (!time.ends_with(U'Z')) return std::nullopt;
  time.remove_suffix(1);
  TextView day;
  if (time.size() == 4) {
    day = time.substr(0, 2);
    if (!two_digits_in(day, 1, 31)) return std::nullopt;
    time.remove_prefix(2);
  }
  if (!two_digits_in(time, 0, 24)) return std::nullopt;
  if (day.empty()) return cat(U"в ", time, U":00");
  return cat(day, U" числа в ", time, U":00");
}

std::optional<Reading> read_temperature(TextView group) {
  for (const Named& kind : kTemperatureKinds) {
    if (!group.starts_with(kind.code)) continue;
    const TextView rest = group.substr(kind.code.size());
    const std::size_t slash = rest.find(U'/');
    if (slash == TextView::npos) return std::nullopt;
    const TextView value = rest.substr(0, slash);
    const TextView digits = value.starts_with(U'M') ? value.substr(1) : value;
    const auto degrees = m_signed_value(value);
    if (!degrees || digits.size() > 2) return std::nullopt;
    const auto when = hour_text(rest.substr(slash + 1));
    if (!when) return std::nullopt;
    return Reading{cat(kind.name, integer_text(std::int64_t{*degrees}), U" гр. ", *when, U".")};
  }
  return std::nullopt;
}

// ---- Wind shear ----

// "WS020/27045KT": the top of the layer of shear in hundreds of feet, and the wind there.
std::optional<Reading> read_wind_shear(TextView group) {
  if (group.size() < 7 || group[5] != U'/') return std::nullopt;
  const auto hundreds = digits_value(group.substr(2, 3));
  if (!hundreds) return std::nullopt;
  const auto metres = height_from_feet(*hundreds * 100.0);
  const TextView wind = group.substr(6);
  if (!metres || !is_wind(wind)) return std::nullopt;
  const auto words = wind_line(cat(U"Сдвиг ветра на высоте ", *metres, U" м: ветер"), wind);
  if (!words) return std::nullopt;
  return Reading{cat(*words, U".")};
}

// ---- Lowest pressure ----

std::optional<Reading> read_lowest_pressure(TextView group) {
  if (group.size() != 10 || !group.starts_with(U"QNH") || !group.ends_with(U"INS")) {
    return std::nullopt;
  }
  const auto hundredths = digits_value(group.substr(3, 4));
  if (!hundredths) return std::nullopt;
  const double hectopascals =
      *hundredths / 100.0 * kMillimetresPerInch * kHectopascalsPerMillimetreOfMercury;
  // Four digits always give a finite value.
  return Reading{
      cat(U"Минимальное приведённое давление ", *decimal_text(hectopascals, 0), U" мБар.")};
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
constexpr TextView kExtremeTurbulence = U"Экстремальная турбулентность";

// "620258": the kind, a base of 025 hundreds of feet and a layer 8 thousand feet thick.
std::optional<Reading> read_layer(TextView group) {
  if (group.size() != 6) return std::nullopt;
  const char32_t kind = group[1];
  TextView words;
  if (kind >= U'0' && kind <= U'9') {
    words = group[0] == U'6' ? kIcing[kind - U'0'] : kTurbulence[kind - U'0'];
  } else if (kind == U'X' && group[0] == U'5') {
    words = kExtremeTurbulence;
  } else {
    return std::nullopt;
  }
  const auto base = digits_value(group.substr(2, 3));
  const auto thousands = digits_value(group.substr(5, 1));
  if (!base || !thousands || *thousands == 0) return std::nullopt;
  const auto thickness = height_from_feet(*thousands * 1000.0);
  if (*base == 0) {
    return Reading{cat(words, U", нижняя граница слоя у земли, толщина слоя ", *thickness, U" м.")};
  }
  return Reading{cat(words, U", нижняя граница слоя ", *height_from_feet(*base * 100.0),
                     U" м, толщина слоя ", *thickness, U" м.")};
}

}  // namespace

std::optional<Reading> read_forecast_element(std::span<const TextView> groups) {
  if (groups.empty() || groups.front().empty()) return std::nullopt;
  const TextView group = groups.front();
  switch (group.front()) {
    case U'T':
      return read_temperature(group);
    case U'W':
      return group.starts_with(U"WS") ? read_wind_shear(group) : std::nullopt;
    case U'Q':
      return read_lowest_pressure(group);
    case U'5':
    case U'6':
      return read_layer(group);
    default:
      return std::nullopt;
  }
}

}  // namespace vorlaks
