#include "full_body.h"

#include <algorithm>
#include <array>

#include "failure.h"
#include "group_list.h"
#include "present_weather.h"
#include "runway_state.h"
#include "sky.h"
#include "visibility.h"
#include "wind.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

// ---- Small tests on characters ----

bool all_slashes(TextView t) {
  for (const char32_t c : t) {
    if (c != U'/') return false;
  }
  return !t.empty();
}

// One line for one group: the pieces joined, in a buffer kept from an earlier line.
template <typename... Pieces>
std::optional<Reading> line(const Pieces&... pieces) {
  const std::array<TextView, sizeof...(Pieces)> views{piece(pieces)...};
  std::size_t size = 0;
  for (const TextView v : views) size += v.size();
  Text text = line_buffer(size);
  char32_t* out = text.data();
  for (const TextView v : views) {
    TextView::traits_type::copy(out, v.data(), v.size());
    out += v.size();
  }
  return Reading{std::move(text)};
}

// A number as written, without its leading zeros: "0050" -> "50".
Text number_text(TextView digits) {
  const auto value = digits_value(digits);
  return value ? integer_text(std::int64_t{*value}) : Text(digits);
}

// ---- Words ----

constexpr TextView kNotDetermined = U" не определяется.";
constexpr TextView kNoDirection = U", направление не определяется.";

constexpr Named kSingleWords[] = {
    {U"NSC", U"Нет существенной облачности."},
    {U"NCD", U"Облачность не обнаружена."},
    {U"NSW", U"Окончание значительных явлений погоды."},
    {U"NIL", U"Сообщение отсутствует."},
    {U"RTD", U"Задержанное сообщение."},
    {U"CAVOK", U"Видимость не ограничена. Облаков нет."},  // the default mode's sentence
    // An automatic station's mark for an element it could not measure.
    {U"M", U"Данные отсутствуют."},
    {U"//", U"Явления погоды не определяются."},
    {U"RE//", U"Явления предшествующей погоды не определяются."},
    {U"/////", U"Температура воздуха и точка росы не определяются."},
    {U"Q////", U"Приведённое давление не определяется."},
    {U"A////", U"Приведённое давление не определяется."},
    {U"VV///", U"Вертикальная видимость не определяется."},
    {U"////", U"Видимость не определяется."},
    {U"////SM", U"Видимость не определяется."},
    {U"////NDV", U"Видимость не определяется, направление не определяется."},
};

// Colour states of military aerodromes, from the lowest cloud base (3 oktas or more) and the
// visibility, whichever is worse; BLACK before one says that the aerodrome cannot be used
// for reasons other than the weather.
constexpr Named kColours[] = {
    {U"BLU", U"синий (видимость не менее 8 км, нижняя кромка облаков не ниже 760 м)"},
    {U"BLU+", U"синий+"},
    {U"WHT", U"белый (видимость не менее 5 км, нижняя кромка облаков не ниже 460 м)"},
    {U"GRN", U"зелёный (видимость не менее 3700 м, нижняя кромка облаков не ниже 210 м)"},
    {U"YLO", U"жёлтый (видимость не менее 1600 м, нижняя кромка облаков не ниже 90 м)"},
    {U"YLO1", U"жёлтый 1 (видимость не менее 2500 м, нижняя кромка облаков не ниже 150 м)"},
    {U"YLO2", U"жёлтый 2 (видимость не менее 1600 м, нижняя кромка облаков не ниже 90 м)"},
    {U"AMB", U"янтарный (видимость не менее 800 м, нижняя кромка облаков не ниже 60 м)"},
    {U"RED", U"красный (видимость менее 800 м или нижняя кромка облаков ниже 60 м)"},
};
constexpr TextView kColourOpening = U"Цветовой код аэродрома: ";
constexpr TextView kBlack = U"BLACK";
constexpr TextView kBlackOpening = U"Аэродром закрыт по причинам, не связанным с погодой. ";

// WMO table 3700, the state of the sea, in the words of the sea-state scale.
constexpr TextView kSeaStates[] = {
    U"зеркально гладкое море", U"рябь",
    U"слабое волнение",        U"лёгкое волнение",
    U"умеренное волнение",     U"неспокойное море",
    U"крупное волнение",       U"сильное волнение",
    U"очень сильное волнение", U"исключительное волнение",
};

constexpr TextView kCorrectionOrdinals[] = {
    U"первое", U"второе",  U"третье",  U"четвёртое", U"пятое",
    U"шестое", U"седьмое", U"восьмое", U"девятое",   U"десятое",
};

const Named* find(std::span<const Named> table, TextView code) { return find_code(table, code); }

std::optional<Reading> read_weather(TextView group) {
  auto text = weather_line(group);
  if (!text) return std::nullopt;
  return Reading{std::move(*text)};
}

// ---- Fixed-position groups out of place ----

// After CCA or RTD the wind and the visibility stand one group later than the default mode
// looks for them, and stay as written. A group checked to be exactly of its form is given to
// the default mode's own stage, so that both modes word it alike.

// The sentence that `stage` writes for the first `count` groups, on a list of their own.
template <typename Stage>
std::optional<Reading> read_as_default(std::span<const TextView> groups, int count, Stage stage) {
  GroupList scratch;
  for (int i = 0; i < count; ++i) scratch.append(groups[static_cast<std::size_t>(i)]);
  try {
    if (stage(scratch) != 1) return std::nullopt;
  } catch (const DecodeFailure&) {
    return std::nullopt;  // not met for groups of the forms above; kept as a guard
  }
  return Reading{Text(scratch.read(0)), count};
}

std::optional<Reading> read_out_of_place(std::span<const TextView> groups) {
  const TextView group = groups.front();
  // The groups checked above hold no decimal separator.
  constexpr char32_t kSeparator = U'.';
  WindValues wind;
  VisibilityValues visibility;
  if (is_wind(group)) {
    return read_as_default(groups, 1,
                           [&](GroupList& g) { return decode_wind(g, 0, kSeparator, wind); });
  }
  if (is_variable_direction(group)) {
    return read_as_default(groups, 1, [](GroupList& g) { return decode_variable_direction(g, 0); });
  }
  const int count = is_statute_miles(group) ? 1 : is_miles_and_fraction(groups) ? 2 : 0;
  if (count == 0) return std::nullopt;
  return read_as_default(
      groups, count, [&](GroupList& g) { return decode_visibility(g, 0, kSeparator, visibility); });
}

// ---- Visibility ----

// "9999NDV", "0700NE", "0750//", "0800", "M0400"; nothing for other groups.
std::optional<Reading> read_visibility(TextView group) {
  if (group.size() == 5 && (group[0] == U'M' || group[0] == U'P') && all_digits(group.substr(1))) {
    return line(group[0] == U'M' ? U"Видимость менее " : U"Видимость более ",
                number_text(group.substr(1)), U" м.");
  }
  if (group.size() < 4 || !all_digits(group.substr(0, 4))) return std::nullopt;
  const TextView value = group.substr(0, 4);
  const TextView rest = group.substr(4);
  if (same(rest, U"NDV"sv)) {
    if (same(value, U"9999"sv)) return line(U"Видимость более 10 км", kNoDirection);
    return line(U"Видимость ", number_text(value), U" м", kNoDirection);
  }
  // A second visibility group is the least visibility, with the direction it lies in.
  constexpr TextView kMinimum = U"Минимальная видимость ";
  if (rest.empty()) {
    // Alone, 9999 can only be the prevailing visibility; any other value must be one that
    // visibility is reported in (steps of 50 m to 800 m, of 100 m to 5 km, then of 1 km),
    // or it is some other number (a pressure without its Q).
    if (same(value, U"9999"sv)) return line(U"Видимость более 10 км.");
    if (!is_visibility_step(*digits_value(value))) return std::nullopt;
    return line(kMinimum, number_text(value), U" м.");
  }
  if (same(rest, U"//"sv)) return line(kMinimum, number_text(value), U" м", kNoDirection);
  if (const auto direction = compass_name(rest)) {
    return line(kMinimum, number_text(value), U" м в направлении на ", *direction, U".");
  }
  return std::nullopt;
}

// ---- Clouds ----

// A cloud group taken apart: amount, named as the sky stage's sentences name it (nothing
// when "///"), base in hundreds of feet (nothing when "///") and what follows them (a type,
// "///" or nothing).
struct Cloud {
  std::optional<TextView> amount;
  std::optional<std::int32_t> base;
  TextView type;
};

std::optional<Cloud> cloud_of(TextView group) {
  if (group.size() < 5) return std::nullopt;
  Cloud cloud;
  const TextView amount = group.substr(0, 3);
  if (!same(amount, U"///"sv)) {
    cloud.amount = cloud_amount_name(amount);
    if (!cloud.amount) return std::nullopt;
  }
  TextView rest = group.substr(3);
  const TextView base = rest.substr(0, 3);
  if (base.size() == 3 && all_digits(base)) {
    cloud.base = digits_value(base);
    rest.remove_prefix(3);
  } else if (same(base, U"///"sv)) {
    rest.remove_prefix(3);
  } else if (cloud.amount) {
    return std::nullopt;  // "///CB" gives no base; a group with an amount always does
  }
  if (!rest.empty() && !same(rest, U"///"sv) && !cloud_type_name(rest)) return std::nullopt;
  cloud.type = rest;
  return cloud;
}

// " Кучево-дождевые облака.", " Тип облаков не определяется." or nothing, after a sentence.
Text type_sentence(TextView type) {
  if (same(type, U"///"sv)) return Text(U" Тип облаков не определяется.");
  if (const auto name = cloud_type_name(type)) return cat(U" ", capitalized(*name), U" облака.");
  return {};
}

std::optional<Reading> read_cloud(TextView group) {
  const auto cloud = cloud_of(group);
  if (!cloud) return std::nullopt;
  if (cloud->amount) {
    // A base that was measured is the default mode's sentence already.
    if (cloud->base) return std::nullopt;
    return line(*cloud->amount, U", нижняя кромка", kNotDetermined, type_sentence(cloud->type));
  }
  if (cloud->base) {
    const auto metres = height_from_feet(*cloud->base * 100.0);
    if (!metres) return std::nullopt;
    return line(U"Количество облаков не определяется, нижняя кромка на ", *metres, U" м.",
                type_sentence(cloud->type));
  }
  if (const auto name = cloud_type_name(cloud->type)) {
    return line(capitalized(*name), U" облака, количество и высота не определены.");
  }
  return line(U"Облачность не определяется.");
}

// ---- Vertical visibility ----

std::optional<Reading> read_vertical_visibility(TextView group) {
  if (group.size() != 5 || !has_prefix(group, U"VV"sv)) return std::nullopt;
  const auto hundreds = digits_value(group.substr(2));
  if (!hundreds) return std::nullopt;
  // 000 is below the first step of 100 feet.
  if (*hundreds == 0) return line(U"Вертикальная видимость менее 30 м.");
  const auto metres = height_from_feet(*hundreds * 100.0);
  if (!metres) return std::nullopt;
  return line(U"Вертикальная видимость ", *metres, U" м.");
}

// ---- Colour states ----

std::optional<Reading> read_colour(TextView group) {
  const bool black = group.starts_with(kBlack);
  if (black) group.remove_prefix(kBlack.size());
  const Named* colour = find(kColours, group);
  if (colour == nullptr) return std::nullopt;
  return line(black ? kBlackOpening : U"", kColourOpening, colour->name, U".");
}

// ---- Corrections ----

std::optional<Reading> read_correction(TextView group) {
  if (group.size() != 3 || !has_prefix(group, U"CC"sv)) return std::nullopt;
  const char32_t letter = group[2];
  if (letter < U'A') return std::nullopt;
  const auto index = static_cast<std::size_t>(letter - U'A');
  if (index >= std::size(kCorrectionOrdinals)) return std::nullopt;
  return line(U"Исправленное сообщение (", kCorrectionOrdinals[index], U" исправление).");
}

// ---- Rainfall ----

// A rainfall amount written with one decimal after the point: "02.5".
std::optional<double> rainfall_value(TextView t) {
  const std::size_t point = t.find(U'.');
  if (point == TextView::npos || point + 2 != t.size()) return std::nullopt;
  return point_value(t);
}

std::optional<Reading> read_rainfall(TextView group) {
  if (!has_prefix(group, U"RF"sv)) return std::nullopt;
  const TextView amounts = group.substr(2);
  const std::size_t slash = amounts.find(U'/');
  if (slash == TextView::npos) return std::nullopt;
  const auto last_ten_minutes = rainfall_value(amounts.substr(0, slash));
  const auto since_nine = rainfall_value(amounts.substr(slash + 1));
  if (!last_ten_minutes || !since_nine) return std::nullopt;
  // At most nine digits before the point: always written.
  return line(U"Осадки за последние 10 минут ", *decimal_text(*last_ten_minutes, 1),
              U" мм, с 09:00 местного времени ", *decimal_text(*since_nine, 1), U" мм.");
}

// ---- The sea ----

// The state of the sea ("3", "/") or the wave height in decimetres ("12", "///") after
// "S" or "H", checked before anything is written.
bool is_sea_part(TextView sea) {
  const TextView code = sea.substr(std::min<std::size_t>(1, sea.size()));
  if (has_prefix(sea, U"S"sv)) return code.size() == 1 && (same(code, U"/"sv) || is_digit(code[0]));
  if (has_prefix(sea, U"H"sv))
    return code.size() >= 1 && code.size() <= 3 && (all_slashes(code) || all_digits(code));
  return false;
}

Text sea_part_text(TextView sea) {
  const TextView code = sea.substr(1);
  if (has_prefix(sea, U"H"sv)) {
    if (all_slashes(code)) return Text(U"высота волны не определяется");
    return cat(U"высота волны ", tenths_text(*digits_value(code)), U" м");
  }
  if (same(code, U"/"sv)) return Text(U"состояние моря не определяется");
  const int state = static_cast<int>(code[0] - U'0');
  return cat(U"состояние моря ", code, U" ", plural_form(state, U"балл", U"балла", U"баллов"),
             U" (", kSeaStates[state], U")");
}

std::optional<Reading> read_sea(TextView group) {
  if (same(group, U"W/////"sv) || same(group, U"W///S/"sv)) {
    return line(U"Температура воды и состояние моря не определяются.");
  }
  if (!has_prefix(group, U"W"sv)) return std::nullopt;
  // Two digits or two slashes, "M" before the digits below zero.
  const std::size_t temperature_size = has_prefix(group.substr(1), U"M"sv) ? 3 : 2;
  const TextView temperature = group.substr(1, temperature_size);
  const TextView rest = group.substr(1 + temperature.size());
  if (!has_prefix(rest, U"/"sv) || !is_sea_part(rest.substr(1))) return std::nullopt;
  const TextView sea = rest.substr(1);
  if (same(temperature, U"//"sv)) {
    return line(U"Температура воды не определяется, ", sea_part_text(sea), U".");
  }
  const auto degrees = m_signed_value(temperature);
  if (!degrees || temperature.size() != temperature_size) return std::nullopt;
  return line(U"Температура воды ", integer_text(std::int64_t{*degrees}), U" гр., ",
              sea_part_text(sea), U".");
}

// ---- Wind shear ----

std::optional<Reading> read_wind_shear(std::span<const TextView> groups) {
  if (groups.size() < 2 || groups[0] != U"WS") return std::nullopt;
  const TextView second = groups[1];
  const TextView third = groups.size() > 2 ? groups[2] : TextView{};
  if (same(second, U"ALL"sv) && same(third, U"RWY"sv))
    return Reading{Text(U"Сдвиг ветра на всех ВПП."), 3};
  if (same(second, U"LDG"sv) || same(second, U"TKOF"sv)) {
    if (!has_prefix(third, U"RWY"sv)) return std::nullopt;
    const auto runway = runway_name(third.substr(3));
    if (!runway) return std::nullopt;
    return Reading{
        cat(same(second, U"LDG"sv) ? U"Сдвиг ветра при посадке на " : U"Сдвиг ветра при взлёте с ",
            *runway, U"."),
        3};
  }
  const TextView designator = has_prefix(second, U"RWY"sv) ? second.substr(3)
                              : has_prefix(second, U"R"sv) ? second.substr(1)
                                                           : TextView{};
  const auto runway = runway_name(designator);
  if (!runway) return std::nullopt;
  return Reading{cat(U"Сдвиг ветра на ", *runway, U"."), 2};
}

// ---- Runway visual range ----

// One value of a range taken apart: "более " or "менее " for P or M, and four digits.
struct RangeValue {
  TextView mark;
  TextView digits;
};

std::optional<RangeValue> range_value(TextView value) {
  TextView mark;
  if (has_prefix(value, U"P"sv)) {
    mark = U"более ";
    value.remove_prefix(1);
  } else if (has_prefix(value, U"M"sv)) {
    mark = U"менее ";
    value.remove_prefix(1);
  }
  if (value.size() != 4 || !all_digits(value)) return std::nullopt;
  return RangeValue{mark, value};
}

// Metres as written, or feet in metres cut toward zero to tens.
Text range_text(RangeValue value, bool feet) {
  if (!feet) return cat(value.mark, number_text(value.digits), U" м");
  // Four digits of feet always give a finite number of metres.
  return cat(value.mark, *range_from_feet(*digits_value(value.digits)), U" м");
}

constexpr Named kTendencies[] = {
    {U"U", U", увеличивается"},
    {U"D", U", уменьшается"},
    {U"N", U", без изменений"},
};

}  // namespace

std::optional<Reading> read_runway_range(std::span<const TextView> groups) {
  if (groups.empty()) return std::nullopt;
  const TextView group = groups.front();
  if (group.size() < 6 || group[0] != U'R') return std::nullopt;
  // The runway and the range not observed: "//", "/", then four slashes.
  if (same(group, U"R///////"sv)) return line(U"Видимость на ВПП", kNotDetermined);
  const std::size_t slash = group.find(U'/', 1);
  if (slash == TextView::npos) return std::nullopt;
  const TextView designator = group.substr(1, slash - 1);
  TextView rest = group.substr(slash + 1);
  // Four slashes (and one more for the tendency) for a range not observed.
  if (all_slashes(rest) && (rest.size() == 4 || rest.size() == 5)) {
    const auto runway = runway_name(designator);
    if (!runway) return std::nullopt;
    return line(U"Видимость на ", *runway, kNotDetermined);
  }

  // value [V value] [FT] [/] [U|D|N]
  TextView tendency_words;
  if (const Named* tendency =
          rest.empty() ? nullptr : find(kTendencies, rest.substr(rest.size() - 1))) {
    tendency_words = tendency->name;
    rest.remove_suffix(1);
  }
  if (has_suffix(rest, U"/"sv)) rest.remove_suffix(1);
  const bool feet = has_suffix(rest, U"FT"sv);
  if (feet) rest.remove_suffix(2);
  const std::size_t v = rest.find(U'V');
  const auto first = range_value(rest.substr(0, v));
  const auto second = v == TextView::npos ? std::nullopt : range_value(rest.substr(v + 1));
  if (!first || (v != TextView::npos && !second)) return std::nullopt;
  const auto runway = runway_name(designator);
  if (!runway) return std::nullopt;
  if (!second) {
    return line(U"Видимость на ", *runway, U" ", range_text(*first, feet), tendency_words, U".");
  }
  return line(U"Видимость на ", *runway, U" минимальная ", range_text(*first, feet),
              U", максимальная ", range_text(*second, feet), tendency_words, U".");
}

bool cloud_type_line(TextView group, Line& line) {
  const auto cloud = cloud_of(group);
  if (!cloud || !cloud->amount || !cloud->base) return false;
  // type_sentence() without the space that joins it to another sentence.
  if (same(cloud->type, U"///")) {
    line.assign(U"Тип облаков не определяется.");
    return true;
  }
  const auto name = cloud_type_name(cloud->type);
  if (!name) return false;
  line.assign(*name);
  line.front() = capital(line.front());
  line.append(U" облака.");
  return true;
}

std::optional<Text> cloud_type_line(TextView group) {
  Line line;
  if (!cloud_type_line(group, line)) return std::nullopt;
  return line.release();
}

std::optional<Reading> read_body_group(std::span<const TextView> groups) {
  if (groups.empty() || groups.front().empty()) return std::nullopt;
  const TextView group = groups.front();
  // Only the first character is tested before a family is chosen.
  switch (group.front()) {
    case U'/':
      if (const Named* word = find(kSingleWords, group)) return line(word->name);
      if (auto fixed = read_out_of_place(groups)) return fixed;
      return read_cloud(group);
    case U'0':
    case U'1':
    case U'2':
    case U'3':
    case U'4':
    case U'5':
    case U'6':
    case U'7':
    case U'8':
    case U'9':
      if (auto state = group.size() == 8 ? read_runway_state(groups) : std::nullopt) return state;
      if (auto fixed = read_out_of_place(groups)) return fixed;
      return read_visibility(group);
    case U'A':
    case U'Q':
      if (const Named* word = find(kSingleWords, group)) return line(word->name);
      return read_colour(group);
    case U'B':
      if (auto colour = read_colour(group)) return colour;
      if (auto cloud = read_cloud(group)) return cloud;
      return read_weather(group);
    case U'C':
      if (const Named* word = find(kSingleWords, group)) return line(word->name);
      return read_correction(group);
    case U'F':
    case U'O':
    case U'S':
      if (same(group, U"SNOCLO"sv)) return read_runway_state(groups);
      if (auto cloud = read_cloud(group)) return cloud;
      return read_weather(group);
    case U'G':
    case U'Y':
      if (auto colour = read_colour(group)) return colour;
      return read_weather(group);
    case U'M':
    case U'P':
      if (const Named* word = find(kSingleWords, group)) return line(word->name);
      if (auto fixed = read_out_of_place(groups)) return fixed;
      if (auto visibility = read_visibility(group)) return visibility;
      return read_weather(group);
    case U'N':
      if (const Named* word = find(kSingleWords, group)) return line(word->name);
      return std::nullopt;
    case U'R':
      if (const Named* word = find(kSingleWords, group)) return line(word->name);
      if (has_prefix(group, U"RF"sv)) return read_rainfall(group);
      if (auto state = read_runway_state(groups)) return state;
      if (auto range = read_runway_range(groups)) return range;
      if (auto colour = read_colour(group)) return colour;
      return read_weather(group);
    case U'V':
      if (const Named* word = find(kSingleWords, group)) return line(word->name);
      if (auto fixed = read_out_of_place(groups)) return fixed;
      if (auto vertical = read_vertical_visibility(group)) return vertical;
      return read_weather(group);
    case U'W':
      if (auto colour = read_colour(group)) return colour;
      if (auto shear = read_wind_shear(groups)) return shear;
      return read_sea(group);
    case U'+':
    case U'-':
    case U'D':
    case U'H':
    case U'I':
    case U'T':
    case U'U':
      return read_weather(group);
    default:
      return std::nullopt;
  }
}

}  // namespace vorlaks
