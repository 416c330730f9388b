#include "decoder/full/body_readers.h"

#include <algorithm>

#include "decoder/full/group_forms.h"
#include "decoder/full/names.h"
#include "decoder/full/numbers.h"
#include "decoder/full/reader_table.h"
#include "decoder/full/runway_range_reader.h"
#include "decoder/full/runway_state_reader.h"
#include "decoder/full/stage_runner.h"
#include "decoder/full/weather_reader.h"
#include "decoder/stages/sky.h"
#include "decoder/stages/visibility.h"
#include "decoder/stages/wind.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

// A number as written, without its leading zeros: "0050" -> "50".
Text number_text(TextView digits) {
  const auto value = digits_value(digits);
  return value ? integer_text(std::int64_t{*value}) : Text(digits);
}

// ---- Values of the observation ----

// The wind or visibility that a reading gives, where the default mode has given none: where
// both modes read one, they agree.
void fill_wind(ReportValues& values, const WindValues& wind) {
  if (!values.wind.variable && !values.wind.speed) values.wind = wind;
}
void fill_visibility(ReportValues& values, const VisibilityValues& visibility) {
  if (!values.visibility.metres) values.visibility = visibility;
}

constexpr VisibilityValues kTenKilometresOrMore{10000, Bound::kMore};

// ---- Words ----

constexpr TextView kNotDetermined = U" не определяется.";
constexpr TextView kNoDirection = U", направление не определяется.";

constexpr Named kSingleWords[] = {
    {U"NSC", U"Нет существенной облачности."},
    {U"NCD", U"Облачность не обнаружена."},
    // In a trend block and in a forecast alike: what significant weather there was ends.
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
    {U"BLU", U"синий (видимость не менее 8 км, нижняя граница облаков не ниже 760 м)"},
    {U"BLU+", U"синий+"},
    {U"WHT", U"белый (видимость не менее 5 км, нижняя граница облаков не ниже 460 м)"},
    {U"GRN", U"зелёный (видимость не менее 3700 м, нижняя граница облаков не ниже 210 м)"},
    {U"YLO", U"жёлтый (видимость не менее 1600 м, нижняя граница облаков не ниже 90 м)"},
    {U"YLO1", U"жёлтый 1 (видимость не менее 2500 м, нижняя граница облаков не ниже 150 м)"},
    {U"YLO2", U"жёлтый 2 (видимость не менее 1600 м, нижняя граница облаков не ниже 90 м)"},
    {U"AMB", U"янтарный (видимость не менее 800 м, нижняя граница облаков не ниже 60 м)"},
    {U"RED", U"красный (видимость менее 800 м или нижняя граница облаков ниже 60 м)"},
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

int read_single_word(Groups groups, Line& line, ReportValues& values) {
  const Named* word = find_code(std::span(kSingleWords), groups.front());
  if (word == nullptr) return 0;
  if (same(word->code, U"CAVOK"sv)) fill_visibility(values, kTenKilometresOrMore);
  return write_line(line, 1, word->name);
}

int read_present_weather(Groups groups, Line& line, ReportValues& values) {
  const int taken = read_weather(groups, line);
  // Recent weather is none at the time of the observation.
  if (taken != 0 && !has_prefix(groups.front(), U"RE"sv)) values.weather.push_back(groups.front());
  return taken;
}

// ---- Fixed-position groups out of place ----

// After CCA or RTD the wind and the visibility stand one group later than the default mode
// looks for them, and stay as written. A group checked to be exactly of its form is given to
// the default mode's own stage, so that both modes word it alike.
int read_out_of_place(Groups groups, Line& line, ReportValues& values) {
  const TextView group = groups.front();
  // The groups checked here hold no decimal separator.
  constexpr char32_t kSeparator = U'.';
  if (is_wind(group)) {
    WindValues wind;
    const int taken = read_by_stage(
        groups, 1, [&](GroupList& g) { static_cast<void>(decode_wind(g, 0, kSeparator, wind)); },
        line);
    if (taken != 0) fill_wind(values, wind);
    return taken;
  }
  if (is_variable_direction(group)) {
    return read_by_stage(
        groups, 1, [](GroupList& g) { static_cast<void>(decode_variable_direction(g, 0)); }, line);
  }
  return read_statute_miles(groups, line, values);
}

// ---- Visibility ----

// "9999NDV", "0700NE", "0750//", "0800", "M0400".
int read_body_visibility(Groups groups, Line& line, ReportValues& values) {
  const TextView group = groups.front();
  if (group.size() == 5 && bound_of(group[0]) != Bound::kNone && all_digits(group.substr(1))) {
    const Bound bound = bound_of(group[0]);
    fill_visibility(values, {digits_value(group.substr(1)), bound});
    return write_line(line, 1, U"Видимость ", bound_words(bound), number_text(group.substr(1)),
                      U" м.");
  }
  if (group.size() < 4 || !all_digits(group.substr(0, 4))) return 0;
  const TextView value = group.substr(0, 4);
  const TextView rest = group.substr(4);
  if (same(rest, U"NDV"sv)) {
    if (same(value, U"9999"sv)) {
      fill_visibility(values, kTenKilometresOrMore);
      return write_line(line, 1, U"Видимость более 10 км", kNoDirection);
    }
    fill_visibility(values, {digits_value(value), Bound::kNone});
    return write_line(line, 1, U"Видимость ", number_text(value), U" м", kNoDirection);
  }
  // A second visibility group is the least visibility, with the direction it lies in.
  constexpr TextView kMinimum = U"Минимальная видимость ";
  if (rest.empty()) {
    // Alone, 9999 can only be the prevailing visibility; any other value must be one that
    // visibility is reported in (steps of 50 m to 800 m, of 100 m to 5 km, then of 1 km),
    // or it is some other number (a pressure without its Q).
    if (same(value, U"9999"sv)) {
      fill_visibility(values, kTenKilometresOrMore);
      return write_line(line, 1, U"Видимость более 10 км.");
    }
    if (!is_visibility_step(*digits_value(value))) return 0;
    return write_line(line, 1, kMinimum, number_text(value), U" м.");
  }
  if (same(rest, U"//"sv))
    return write_line(line, 1, kMinimum, number_text(value), U" м", kNoDirection);
  if (const auto direction = compass_name(rest)) {
    // In that part of the sky, the locative of the compass name: "на северо-востоке".
    return write_line(line, 1, kMinimum, number_text(value), U" м на ", *direction, U"е.");
  }
  return 0;
}

// ---- Clouds ----

// The cloud types that the values name: those that matter to aviation.
TextView named_type(TextView type) {
  return same(type, U"CB"sv) || same(type, U"TCU"sv) ? type : TextView{};
}

// A cloud group whose type, if any, is one the full mode names, or "///".
std::optional<CloudGroup> typed_cloud_group(TextView group) {
  auto cloud = cloud_group(group);
  if (!cloud) return std::nullopt;
  if (!cloud->rest.empty() && !same(cloud->rest, U"///"sv) && !cloud_type_name(cloud->rest)) {
    return std::nullopt;
  }
  return cloud;
}

// A cloud group in one line, its amount in the standard terms, whatever of it was observed:
// "BKN020CB", "BKN///", "///015", "//////CB", "//////". The full mode rewords the default
// mode's sentences of the layers that were measured with it.
int read_cloud(Groups groups, Line& line, ReportValues& values) {
  const TextView group = groups.front();
  const auto cloud = typed_cloud_group(group);
  if (!cloud) return 0;
  std::optional<int> height;
  if (cloud->base) height = hundreds_of_feet_in_metres(*cloud->base);
  values.clouds.push_back({group, cloud->amount, height, named_type(cloud->rest)});
  return write_cloud_line(*cloud, line);
}

// ---- Vertical visibility ----

int read_vertical_visibility(Groups groups, Line& line, ReportValues& values) {
  const TextView group = groups.front();
  if (group.size() != 5 || !has_prefix(group, U"VV"sv)) return 0;
  const auto hundreds = digits_value(group.substr(2));
  if (!hundreds) return 0;
  values.clouds.push_back({group, U"VV", hundreds_of_feet_in_metres(*hundreds), {}});
  // 000 is below the first step of 100 feet.
  if (*hundreds == 0) return write_line(line, 1, U"Вертикальная видимость менее 30 м.");
  const auto metres = height_from_hundreds_of_feet(*hundreds);
  if (!metres) return 0;
  return write_line(line, 1, U"Вертикальная видимость ", *metres, U" м.");
}

// ---- Colour states ----

int read_colour(Groups groups, Line& line, ReportValues&) {
  TextView group = groups.front();
  const bool black = has_prefix(group, kBlack);
  if (black) group.remove_prefix(kBlack.size());
  const Named* colour = find_code(std::span(kColours), group);
  if (colour == nullptr) return 0;
  return write_line(line, 1, black ? kBlackOpening : U"", kColourOpening, colour->name, U".");
}

// ---- Corrections ----

// "CCA", "CCB": the first, second correction of the report.
int read_correction_letter(Groups groups, Line& line, ReportValues&) {
  const TextView group = groups.front();
  if (group.size() != 3 || !has_prefix(group, U"CC"sv)) return 0;
  const char32_t letter = group[2];
  if (letter < U'A') return 0;
  const auto index = static_cast<std::size_t>(letter - U'A');
  if (index >= std::size(kCorrectionOrdinals)) return 0;
  return write_line(line, 1, U"Исправленное сообщение (", kCorrectionOrdinals[index],
                    U" исправление).");
}

// ---- Rainfall ----

// A rainfall amount written with one decimal after the point: "02.5".
std::optional<double> rainfall_value(TextView t) {
  const std::size_t point = t.find(U'.');
  if (point == TextView::npos || point + 2 != t.size()) return std::nullopt;
  return point_value(t);
}

int read_rainfall(Groups groups, Line& line, ReportValues&) {
  const TextView group = groups.front();
  if (!has_prefix(group, U"RF"sv)) return 0;
  const TextView amounts = group.substr(2);
  const std::size_t slash = amounts.find(U'/');
  if (slash == TextView::npos) return 0;
  const auto last_ten_minutes = rainfall_value(amounts.substr(0, slash));
  const auto since_nine = rainfall_value(amounts.substr(slash + 1));
  if (!last_ten_minutes || !since_nine) return 0;
  // At most nine digits before the point: always written.
  return write_line(line, 1, U"Осадки за последние 10 минут ", *decimal_text(*last_ten_minutes, 1),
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

int read_sea(Groups groups, Line& line, ReportValues&) {
  const TextView group = groups.front();
  if (same(group, U"W/////"sv) || same(group, U"W///S/"sv)) {
    return write_line(line, 1, U"Температура воды и состояние моря не определяются.");
  }
  if (!has_prefix(group, U"W"sv)) return 0;
  // Two digits or two slashes, "M" before the digits below zero.
  const std::size_t temperature_size = has_prefix(group.substr(1), U"M"sv) ? 3 : 2;
  const TextView temperature = group.substr(1, temperature_size);
  const TextView rest = group.substr(1 + temperature.size());
  if (!has_prefix(rest, U"/"sv) || !is_sea_part(rest.substr(1))) return 0;
  const TextView sea = rest.substr(1);
  if (same(temperature, U"//"sv)) {
    return write_line(line, 1, U"Температура воды не определяется, ", sea_part_text(sea), U".");
  }
  const auto degrees = m_signed_value(temperature);
  if (!degrees || temperature.size() != temperature_size) return 0;
  return write_line(line, 1, U"Температура воды ", integer_text(std::int64_t{*degrees}), U" гр., ",
                    sea_part_text(sea), U".");
}

// ---- Wind shear ----

// "WS ALL RWY", "WS LDG RWY24", "WS TKOF RWY24", "WS R07", "WS RWY07".
int read_runway_wind_shear(Groups groups, Line& line, ReportValues&) {
  if (groups.size() < 2 || !same(groups[0], U"WS"sv)) return 0;
  const TextView second = groups[1];
  const TextView third = group_at(groups, 2);
  if (same(second, U"ALL"sv) && same(third, U"RWY"sv)) {
    return write_line(line, 3, U"Сдвиг ветра на всех ВПП.");
  }
  if (same(second, U"LDG"sv) || same(second, U"TKOF"sv)) {
    if (!has_prefix(third, U"RWY"sv)) return 0;
    const auto runway = runway_name(third.substr(3));
    if (!runway) return 0;
    return write_line(
        line, 3,
        same(second, U"LDG"sv) ? U"Сдвиг ветра при посадке на " : U"Сдвиг ветра при взлёте с ",
        *runway, U".");
  }
  const TextView designator = has_prefix(second, U"RWY"sv) ? second.substr(3)
                              : has_prefix(second, U"R"sv) ? second.substr(1)
                                                           : TextView{};
  const auto runway = runway_name(designator);
  if (!runway) return 0;
  return write_line(line, 2, U"Сдвиг ветра на ", *runway, U".");
}

// ---- Readers of other rooms of the full mode ----

int read_runway_state_group(Groups groups, Line& line, ReportValues&) {
  return read_runway_state(groups, line);
}
int read_runway_range_group(Groups groups, Line& line, ReportValues&) {
  return read_runway_range(groups, line);
}

// The readers in the order they are asked for a group that starts with a character of theirs.
constexpr ReaderRow<BodyReader> kReaders[] = {
    {U"/ACMNQRV", read_single_word},
    {U"R", read_rainfall},
    {U"0123456789RS", read_runway_state_group},
    {U"R", read_runway_range_group},
    {U"/0123456789MPV", read_out_of_place},
    {U"ABGRWY", read_colour},
    {U"C", read_correction_letter},
    {U"/BFOS", read_cloud},
    {U"0123456789MP", read_body_visibility},
    {U"V", read_vertical_visibility},
    {U"W", read_runway_wind_shear},
    {U"W", read_sea},
    {U"+-BDFGHIMOPRSTUVY", read_present_weather},
};
constexpr ReaderTable kReaderTable(kReaders);

}  // namespace

int read_statute_miles(Groups groups, Line& line, ReportValues& values) {
  constexpr TextView kMiles = U"SM";
  TextView whole;
  TextView fraction;
  Bound bound = Bound::kNone;
  int count = 1;
  if (is_miles_and_fraction(groups)) {
    whole = groups[0];
    fraction = groups[1].substr(0, groups[1].size() - kMiles.size());
    count = 2;
  } else if (is_statute_miles(groups.front())) {
    TextView miles = groups.front().substr(0, groups.front().size() - kMiles.size());
    bound = bound_of(miles.empty() ? U'\0' : miles.front());
    if (bound != Bound::kNone) miles.remove_prefix(1);
    (miles.find(U'/') == TextView::npos ? whole : fraction) = miles;
  } else {
    return 0;
  }
  const auto miles = miles_value(whole, fraction);
  if (!miles) return 0;
  fill_visibility(values, {miles_in_metres(*miles), bound});
  // At most 99 miles: metres that an int holds, written as miles_text() writes them.
  const Figures metres =
      Figures::whole(static_cast<std::int32_t>(miles_in_metres_cut_to_tens(*miles)));
  return write_line(line, count, U"Видимость ", bound_words(bound), metres, U" м.");
}

int read_body_group(Groups groups, Line& line, ReportValues& values) {
  return kReaderTable.read(groups, line, values);
}

}  // namespace vorlaks
