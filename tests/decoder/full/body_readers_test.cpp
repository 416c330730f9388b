// The body groups that the full-decoding mode reads and the default mode leaves as written.
#include "decoder/full/body_readers.h"

#include <gtest/gtest.h>

#include "decoder/full/runway_range_reader.h"
#include "reader_cases.h"

namespace vorlaks::testing {
namespace {

// Checks read_body_group, table by table, on the groups of a report's body: each row gives the
// groups, the Russian sentence expected or nullopt, and in some tables the number of groups taken.
// The tables share one entry point, so a change made for one kind of group can break the rows of
// another. In this table words match whole and in capitals. The letter after CC counts the
// corrections from A, so CCA is the first and CCJ the tenth and last. CC@ tests the lower bound,
// since @ comes just before A in the character set.
const ReadCase kWords[] = {
    {"no significant cloud", {"NSC"}, "Нет существенной облачности."},
    {"no cloud detected", {"NCD"}, "Облачность не обнаружена."},
    {"end of significant weather", {"NSW"}, "Окончание значительных явлений погоды."},
    {"no report", {"NIL"}, "Сообщение отсутствует."},
    {"a delayed report", {"RTD"}, "Задержанное сообщение."},
    {"a missing element", {"M"}, "Данные отсутствуют."},
    {"CAVOK where the default mode does not look",
     {"CAVOK"},
     "Видимость не ограничена. Облаков нет."},
    {"the first correction", {"CCA"}, "Исправленное сообщение (первое исправление)."},
    {"the second correction", {"CCB"}, "Исправленное сообщение (второе исправление)."},
    {"the tenth correction", {"CCJ"}, "Исправленное сообщение (десятое исправление)."},
    {"no eleventh", {"CCK"}, std::nullopt},
    {"CC alone", {"CC"}, std::nullopt},
    {"a letter before A", {"CC@"}, std::nullopt},
    {"words are whole", {"NSCX"}, std::nullopt},
    {"words are capitals", {"nsc"}, std::nullopt},
    {"the end mark is not read", {"NIL="}, std::nullopt},
    {"a word the mode does not know", {"XYZ"}, std::nullopt},
    {"a Russian word", {"НЕТ"}, std::nullopt},
    {"an empty group", {""}, std::nullopt},
    {"no group", {}, std::nullopt},
};

// An end mark left on a word makes it unknown here, so a caller has to take the = off before
// asking.
TEST(FullBody, Words) { expect_reads(read_body_group, kWords); }

// Where a group is nothing but slashes, their number alone tells what is missing: two for weather,
// four for visibility, five for temperature and dew point, six or nine for cloud. Other lengths,
// such as one, three or seven, mean nothing and are refused. In cloud groups the slashes stand by
// position, three for the amount, three for the base and three for the type. ///098/// therefore
// has only its base, 9800 ft, which is 2987 m and written 2990. Three slashes alone are refused,
// yet ///CB is read, because the type settles what the group is.
const ReadCase kNotObserved[] = {
    {"weather", {"//"}, "Явления погоды не определяются."},
    {"recent weather", {"RE//"}, "Явления предшествующей погоды не определяются."},
    {"visibility", {"////"}, "Видимость не определяется."},
    {"visibility in miles", {"////SM"}, "Видимость не определяется."},
    {"visibility without its direction",
     {"////NDV"},
     "Видимость не определяется, направление не определяется."},
    {"temperature and dew point", {"/////"}, "Температура воздуха и точка росы не определяются."},
    {"cloud", {"//////"}, "Облачность не определяется."},
    {"cloud and its type", {"/////////"}, "Облачность не определяется."},
    {"CB, amount and base",
     {"//////CB"},
     "Кучево-дождевые облака, количество и высота не определяются."},
    {"TCU, amount and base",
     {"//////TCU"},
     "Мощные кучевые облака, количество и высота не определяются."},
    {"CB without a base",
     {"///CB"},
     "Кучево-дождевые облака, количество и высота не определяются."},
    {"the base", {"BKN///"}, "Значительная облачность, нижняя граница не определяется."},
    {"the base of CB",
     {"FEW///CB"},
     "Незначительная облачность, нижняя граница не определяется, кучево-дождевые облака."},
    {"the base and the type",
     {"OVC//////"},
     "Сплошная облачность, нижняя граница не определяется, тип облаков не определяется."},
    {"amount and type",
     {"///098///"},
     "Количество облаков не определяется, нижняя граница 2990 м, тип облаков не определяется."},
    {"the amount", {"///015"}, "Количество облаков не определяется, нижняя граница 460 м."},
    {"the amount of TCU",
     {"///015TCU"},
     "Количество облаков не определяется, нижняя граница 460 м, мощные кучевые облака."},
    {"vertical visibility", {"VV///"}, "Вертикальная видимость не определяется."},
    {"pressure", {"Q////"}, "Приведённое давление не определяется."},
    {"pressure in inches", {"A////"}, "Приведённое давление не определяется."},
    {"a measured cloud group, in the standard terms",
     {"BKN020"},
     "Значительная облачность, нижняя граница 610 м."},
    {"one slash", {"/"}, std::nullopt},
    {"three slashes", {"///"}, std::nullopt},
    {"seven slashes", {"///////"}, std::nullopt},
    {"a base of two digits", {"BKN02"}, std::nullopt},
    {"a type that is none", {"//////XX"}, std::nullopt},
    {"an amount that is none", {"ABC///"}, std::nullopt},
};

// BKN020 is in the table to show that a cloud group with all its values still reads through the
// same path.
TEST(FullBody, ValuesNotObserved) { expect_reads(read_body_group, kNotObserved); }

// A bare group of four digits is taken as visibility only if it lies on a step of the scale: 50 m
// below 800 m, 100 m below 5 km, 1 km from there. This is what keeps 1019, a pressure without its
// letter, from being read as metres. Vertical visibility is in hundreds of feet, rounded to ten
// metres: VV002 is 61 m, written 60, and VV999 is 30449.5 m, written 30450. VV000 becomes "less
// than 30 m" and not zero.
const ReadCase kVisibility[] = {
    {"vertical visibility, 100 ft steps", {"VV002"}, "Вертикальная видимость 60 м."},
    {"the first step", {"VV001"}, "Вертикальная видимость 30 м."},
    {"below the first step", {"VV000"}, "Вертикальная видимость менее 30 м."},
    {"the largest", {"VV999"}, "Вертикальная видимость 30450 м."},
    {"a vertical visibility of two digits", {"VV02"}, std::nullopt},
    {"a vertical visibility of four digits", {"VV0020"}, std::nullopt},
    {"more than 10 km, no direction sensor",
     {"9999NDV"},
     "Видимость более 10 км, направление не определяется."},
    {"metres, no direction sensor", {"7000NDV"}, "Видимость 7000 м, направление не определяется."},
    {"leading zeros are not written", {"0800NDV"}, "Видимость 800 м, направление не определяется."},
    {"the least visibility and its direction",
     {"0700NE"},
     "Минимальная видимость 700 м на северо-востоке."},
    {"one letter of direction", {"4000S"}, "Минимальная видимость 4000 м на юге."},
    {"its direction not determined",
     {"0750//"},
     "Минимальная видимость 750 м, направление не определяется."},
    {"no such direction", {"0700NNE"}, std::nullopt},
    {"without a direction", {"0800"}, "Минимальная видимость 800 м."},
    {"50 m steps below 800 m", {"0750"}, "Минимальная видимость 750 м."},
    {"100 m steps from 800 m", {"0850"}, std::nullopt},
    {"100 m steps below 5 km", {"4900"}, "Минимальная видимость 4900 м."},
    {"1 km steps from 5 km", {"5000"}, "Минимальная видимость 5000 м."},
    {"no 5500", {"5500"}, std::nullopt},
    {"a pressure without its Q", {"1019"}, std::nullopt},
    {"alone, 9999 is the prevailing visibility", {"9999"}, "Видимость более 10 км."},
    {"less than", {"M0400"}, "Видимость менее 400 м."},
    {"more than", {"P6000"}, "Видимость более 6000 м."},
    {"three digits", {"M040"}, std::nullopt},
};

// 9999 needs care: alone or with NDV it is worded as more than 10 km, while other bare values are
// worded as the least visibility.
TEST(FullBody, Visibility) { expect_reads(read_body_group, kVisibility); }

// Feet are converted and then cut down to ten metres, unlike cloud heights: 4000 ft is 1219 m and
// gives 1210, where rounding would give 1220. FT stands once at the end but holds for both values
// of a range, so 0600VP6000FT is 180 m to more than 1820 m. The slashes of a range not observed
// are counted: R26///// is the separator and four for the value, R25////// has one more for the
// tendency, and R/////// has two for the runway as well. One too few, as in R24////, is refused.
const ReadCase kRanges[] = {
    {"one value", {"R24/1200"}, "Дальность видимости на ВПП24 1200 м."},
    {"leading zeros are not written", {"R24/0600"}, "Дальность видимости на ВПП24 600 м."},
    {"more than, rising",
     {"R23R/P2000U"},
     "Дальность видимости на ВПП23R более 2000 м, увеличивается."},
    {"less than, no change",
     {"R24/M0050N"},
     "Дальность видимости на ВПП24 менее 50 м, без изменений."},
    {"falling", {"R27/0450D"}, "Дальность видимости на ВПП27 450 м, уменьшается."},
    {"a range, rising",
     {"R06/0800V1200U"},
     "Дальность видимости на ВПП06 минимальная 800 м, максимальная 1200 м, увеличивается."},
    {"a range with less than",
     {"R27/M0050V0075N"},
     "Дальность видимости на ВПП27 минимальная менее 50 м, максимальная 75 м, без изменений."},
    {"feet, more than, slash and tendency",
     {"R24/P6000FT/U"},
     "Дальность видимости на ВПП24 более 1820 м, увеличивается."},
    {"feet are cut to tens, not rounded", {"R24/4000FT"}, "Дальность видимости на ВПП24 1210 м."},
    {"feet, less than", {"R24/M0600FT"}, "Дальность видимости на ВПП24 менее 180 м."},
    {"a range in feet, more than",
     {"R24/0600VP6000FT"},
     "Дальность видимости на ВПП24 минимальная 180 м, максимальная более 1820 м."},
    {"a range in feet with a tendency",
     {"R10/2600V6000FT/N"},
     "Дальность видимости на ВПП10 минимальная 790 м, максимальная 1820 м, без изменений."},
    {"a slash without a tendency",
     {"R10/2600V6000FT/"},
     "Дальность видимости на ВПП10 минимальная 790 м, максимальная 1820 м."},
    {"not observed", {"R26/////"}, "Дальность видимости на ВПП26 не определяется."},
    {"not observed, tendency too", {"R25//////"}, "Дальность видимости на ВПП25 не определяется."},
    {"runway and range not observed", {"R///////"}, "Дальность видимости на ВПП не определяется."},
    {"a runway-state group is no range",
     {"R24/290050"},
     "Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %, толщина отложений менее 1 мм, коэффициент сцепления 0,50."},
    {"three digits", {"R24/120"}, std::nullopt},
    {"five digits", {"R24/12000"}, std::nullopt},
    {"a tendency that is none", {"R24/1200X"}, std::nullopt},
    {"no runway 37", {"R37/1200"}, std::nullopt},
    {"a mark without a value", {"R24/P"}, std::nullopt},
    {"a range without its maximum", {"R24/1200V"}, std::nullopt},
    {"two marks", {"R24/PP100FT"}, std::nullopt},
    {"feet without a value", {"R24/FT"}, std::nullopt},
    {"three slashes", {"R24////"}, std::nullopt},
};

// Six digits after the slash make a runway-state group, which read_body_group also reads, so that
// row expects the state's sentence and not a refusal.
TEST(FullBody, RunwayVisualRanges) { expect_reads(read_body_group, kRanges); }

// read_runway_range is called directly here because it is narrower than read_body_group. The state
// group and RE// are both read through read_body_group in the tables above, yet this reader must
// refuse them, although they too begin with R.
TEST(FullBody, TheRangeReaderReadsOnlyRanges) {
  const ReadCase cases[] = {
      {"a range", {"R23R/P2000U"}, "Дальность видимости на ВПП23R более 2000 м, увеличивается."},
      {"a runway-state group", {"R24/290050"}, std::nullopt},
      {"recent weather", {"RE//"}, std::nullopt},
  };
  expect_reads(read_runway_range, cases);
}

// BLACK is a prefix joined to a colour: it adds its own sentence in front and is refused when
// alone or repeated. The plus sign belongs to BLU, and BLU+ is written without the limits in
// brackets that the other colours carry. YLO and YLO2 have the same limits but different names,
// while YLO1 has higher ones. Longer names have to be told from their beginnings, so that BLU+
// does not end up as BLU with a character left over.
const ReadCase kColours[] = {
    {"blue",
     {"BLU"},
     "Цветовой код аэродрома: синий (видимость не менее 8 км, нижняя граница облаков не ниже 760 м)."},
    {"better than blue", {"BLU+"}, "Цветовой код аэродрома: синий+."},
    {"white",
     {"WHT"},
     "Цветовой код аэродрома: белый (видимость не менее 5 км, нижняя граница облаков не ниже 460 м)."},
    {"green",
     {"GRN"},
     "Цветовой код аэродрома: зелёный (видимость не менее 3700 м, нижняя граница облаков не ниже 210 м)."},
    {"yellow",
     {"YLO"},
     "Цветовой код аэродрома: жёлтый (видимость не менее 1600 м, нижняя граница облаков не ниже 90 м)."},
    {"yellow 1",
     {"YLO1"},
     "Цветовой код аэродрома: жёлтый 1 (видимость не менее 2500 м, нижняя граница облаков не ниже 150 м)."},
    {"yellow 2",
     {"YLO2"},
     "Цветовой код аэродрома: жёлтый 2 (видимость не менее 1600 м, нижняя граница облаков не ниже 90 м)."},
    {"no yellow 3", {"YLO3"}, std::nullopt},
    {"amber",
     {"AMB"},
     "Цветовой код аэродрома: янтарный (видимость не менее 800 м, нижняя граница облаков не ниже 60 м)."},
    {"red",
     {"RED"},
     "Цветовой код аэродрома: красный (видимость менее 800 м или нижняя граница облаков ниже 60 м)."},
    {"black before a colour",
     {"BLACKRED"},
     "Аэродром закрыт по причинам, не связанным с погодой. Цветовой код аэродрома: красный (видимость менее 800 м или нижняя граница облаков ниже 60 м)."},
    {"black before blue+",
     {"BLACKBLU+"},
     "Аэродром закрыт по причинам, не связанным с погодой. Цветовой код аэродрома: синий+."},
    {"black alone", {"BLACK"}, std::nullopt},
    {"black twice", {"BLACKBLACKBLU"}, std::nullopt},
    {"two colours", {"BLU+BLU+"}, std::nullopt},
};

TEST(FullBody, ColourStates) { expect_reads(read_body_group, kColours); }

// The widths are fixed: two digits, a point and one digit for the ten minutes, then three digits,
// a point and one digit for the total. Leading zeros go but one digit stays before the comma, so
// 02.5/012.4 gives 2,5 and 12,4, and 00.0 gives 0,0. The comma belongs to the Russian output only;
// in the input it is refused.
const ReadCase kRainfall[] = {
    {"none",
     {"RF00.0/000.0"},
     "Осадки за последние 10 минут 0,0 мм, с 09:00 местного времени 0,0 мм."},
    {"a point is the decimal point",
     {"RF02.5/012.4"},
     "Осадки за последние 10 минут 2,5 мм, с 09:00 местного времени 12,4 мм."},
    {"the largest",
     {"RF99.9/999.9"},
     "Осадки за последние 10 минут 99,9 мм, с 09:00 местного времени 999,9 мм."},
    {"slashes for points", {"RF00/0/000/0"}, std::nullopt},
    {"two decimals", {"RF00.00/000.0"}, std::nullopt},
    {"no whole part", {"RF.5/000.0"}, std::nullopt},
    {"a comma", {"RF00,0/000,0"}, std::nullopt},
    {"one amount", {"RF00.0"}, std::nullopt},
};

TEST(FullBody, Rainfall) { expect_reads(read_body_group, kRainfall); }

// After the temperature comes either S with one digit of state or H with one to three digits of
// wave height. The height is in decimetres, so H12 is 1,2 m, H5 is 0,5 m and H125 is 12,5 m. Each
// state from 0 to 9 has a row, because both the description and the Russian ending change: 1 балл,
// 2 to 4 балла, 0 and 5 to 9 баллов. W///// is read as both values missing, but W38/// is refused:
// with a temperature given, S or H must say which value is absent.
const ReadCase kSea[] = {
    {"temperature and state",
     {"W17/S3"},
     "Температура воды 17 гр., состояние моря 3 балла (лёгкое волнение)."},
    {"below zero, the calmest",
     {"WM01/S0"},
     "Температура воды -1 гр., состояние моря 0 баллов (зеркально гладкое море)."},
    {"state 1", {"W05/S1"}, "Температура воды 5 гр., состояние моря 1 балл (рябь)."},
    {"state 2", {"W05/S2"}, "Температура воды 5 гр., состояние моря 2 балла (слабое волнение)."},
    {"state 4", {"W05/S4"}, "Температура воды 5 гр., состояние моря 4 балла (умеренное волнение)."},
    {"state 5", {"W05/S5"}, "Температура воды 5 гр., состояние моря 5 баллов (неспокойное море)."},
    {"state 6", {"W05/S6"}, "Температура воды 5 гр., состояние моря 6 баллов (крупное волнение)."},
    {"state 7", {"W05/S7"}, "Температура воды 5 гр., состояние моря 7 баллов (сильное волнение)."},
    {"state 8",
     {"W05/S8"},
     "Температура воды 5 гр., состояние моря 8 баллов (очень сильное волнение)."},
    {"the roughest",
     {"W05/S9"},
     "Температура воды 5 гр., состояние моря 9 баллов (исключительное волнение)."},
    {"no state 10", {"W05/S10"}, std::nullopt},
    {"temperature not observed",
     {"W///S3"},
     "Температура воды не определяется, состояние моря 3 балла (лёгкое волнение)."},
    {"state not observed", {"W12/S/"}, "Температура воды 12 гр., состояние моря не определяется."},
    {"neither", {"W///S/"}, "Температура воды и состояние моря не определяются."},
    {"neither, without S", {"W/////"}, "Температура воды и состояние моря не определяются."},
    {"wave height in decimetres", {"W15/H12"}, "Температура воды 15 гр., высота волны 1,2 м."},
    {"one digit of height", {"W15/H5"}, "Температура воды 15 гр., высота волны 0,5 м."},
    {"three digits of height", {"W15/H125"}, "Температура воды 15 гр., высота волны 12,5 м."},
    {"four digits of height", {"W15/H1234"}, std::nullopt},
    {"height not observed", {"W12/H///"}, "Температура воды 12 гр., высота волны не определяется."},
    {"one digit of temperature", {"W1/S3"}, std::nullopt},
    {"no state", {"W15/S"}, std::nullopt},
    {"neither S nor H", {"W38///"}, std::nullopt},
    {"a minus sign", {"W-1/S3"}, std::nullopt},
};

// When both values are missing they share one sentence, while a single missing value is named
// beside the one that was measured.
TEST(FullBody, Sea) { expect_reads(read_body_group, kSea); }

// The count matters most here, since the phrase spans several groups: WS ALL RWY takes 3 and
// leaves NOSIG, WS R07 takes 2. R07 and RWY07 give the same sentence. LDG and TKOF need different
// Russian prepositions before the runway, so each has its own wording. A phrase that breaks off is
// refused whole, and WS alone gives no line.
const ReadCase kWindShear[] = {
    {"all runways: three groups", {"WS", "ALL", "RWY", "NOSIG"}, "Сдвиг ветра на всех ВПП.", 3},
    {"a runway after R", {"WS", "R07"}, "Сдвиг ветра на ВПП07.", 2},
    {"a runway after RWY", {"WS", "RWY07", "RMK"}, "Сдвиг ветра на ВПП07.", 2},
    {"a side letter", {"WS", "R32R"}, "Сдвиг ветра на ВПП32R.", 2},
    {"on landing", {"WS", "LDG", "RWY24"}, "Сдвиг ветра при посадке на ВПП24.", 3},
    {"on take-off", {"WS", "TKOF", "RWY24"}, "Сдвиг ветра при взлёте с ВПП24.", 3},
    {"WS alone", {"WS"}, std::nullopt},
    {"ALL without RWY", {"WS", "ALL"}, std::nullopt},
    {"no runway 37", {"WS", "R37"}, std::nullopt},
    {"not a runway", {"WS", "NOSIG"}, std::nullopt},
    {"on landing, no runway", {"WS", "LDG"}, std::nullopt},
};

// These are the runway forms of wind shear. The form with a height, such as WS020/27045KT, belongs
// to the forecast reader.
TEST(FullBody, WindShear) { expect_reads(read_body_group, kWindShear); }

// After CCA or RTD the wind and visibility stand where the default mode does not look; they
// read as the default mode writes them.
const ReadCase kOutOfPlace[] = {
    {"knots with gusts", {"17010G15KT"}, "Ветер у земли 170 градусов 5 м/с с порывами до 8 м/с."},
    {"metres per second as written", {"24005MPS"}, "Ветер у земли 240 градусов 05 м/с."},
    {"variable", {"VRB03KT"}, "Ветер у земли переменный, слабый 2 м/с."},
    {"calm", {"00000KT"}, "У земли штиль."},
    {"not observed", {"/////KT"}, "Ветер не определен."},
    {"a varying direction", {"130V220"}, "Направление ветра меняется от 130 до 220 градусов."},
    {"miles", {"20SM"}, "Видимость 32180 м."},
    {"less than a fraction of a mile", {"M1/4SM"}, "Видимость менее 400 м."},
    {"whole miles and a fraction: two groups", {"1", "1/2SM", "BR"}, "Видимость 2410 м.", 2},
    {"a speed of one digit", {"1701KT"}, std::nullopt},
    {"a gust of one digit", {"17010G1KT"}, std::nullopt},
    {"a direction of two digits", {"07KT"}, std::nullopt},
    {"letters before the wind", {"RS01011KT"}, std::nullopt},
    {"a zero divisor", {"1/0SM"}, std::nullopt},
    {"a digit without its fraction", {"1", "BR"}, std::nullopt},
};

// Knots are rounded to whole metres per second, so 10 kt is 5 and 15 kt is 8, while a speed
// already in MPS keeps its digits, as in 05. Miles are cut to ten metres: 20SM is 32187 m and
// gives 32180. The whole and the fraction of 1 1/2SM are two groups but one value, 2414 m, written
// 2410. 1/0SM has to be refused before the division.
TEST(FullBody, FixedPositionGroupsOutOfPlace) { expect_reads(read_body_group, kOutOfPlace); }

TEST(FullBody, NeverReadsPastAGroup) {
  // The tables are arrays of different lengths and so of different types; as spans they share one
  // type and can stand in one list. The list is kept by hand, so a new table at file level has to
  // be added to it.
  for (const auto& table :
       {std::span<const ReadCase>(kWords), std::span<const ReadCase>(kNotObserved),
        std::span<const ReadCase>(kVisibility), std::span<const ReadCase>(kRanges),
        std::span<const ReadCase>(kColours), std::span<const ReadCase>(kRainfall),
        std::span<const ReadCase>(kSea), std::span<const ReadCase>(kWindShear),
        std::span<const ReadCase>(kOutOfPlace)}) {
    read_every_prefix(read_body_group, table);
  }
}

// Every cloud layer in one line: the amount in the standard terms (the default mode's
// sentences name SCT and BKN one step lower), the base, and the type the default mode drops.
TEST(FullBody, CloudLayers) {
  // Bases are in hundreds of feet, rounded to ten metres: 030 is 914 m, written 910, and 022 is
  // 671 m, written 670. The type comes last in the sentence and is optional, but a suffix that is
  // no known type refuses the whole group and is not dropped in silence. A type without an amount
  // and base is refused too.
  const ReadCase cases[] = {
      {"FEW is незначительная", {"FEW020"}, "Незначительная облачность, нижняя граница 610 м."},
      {"SCT is рассеянная", {"SCT020"}, "Рассеянная облачность, нижняя граница 610 м."},
      {"BKN is значительная: a ceiling",
       {"BKN002"},
       "Значительная облачность, нижняя граница 60 м."},
      {"OVC is сплошная", {"OVC010"}, "Сплошная облачность, нижняя граница 300 м."},
      {"cumulonimbus",
       {"BKN020CB"},
       "Значительная облачность, нижняя граница 610 м, кучево-дождевые облака."},
      {"towering cumulus",
       {"SCT030TCU"},
       "Рассеянная облачность, нижняя граница 910 м, мощные кучевые облака."},
      {"another genus",
       {"FEW020AC"},
       "Незначительная облачность, нижняя граница 610 м, высококучевые облака."},
      {"type not observed",
       {"FEW022///"},
       "Незначительная облачность, нижняя граница 670 м, тип облаков не определяется."},
      {"a type that is none", {"BKN020XX"}, std::nullopt},
      {"a type alone", {"CB"}, std::nullopt},
  };
  expect_reads(read_body_group, cases);
}

}  // namespace
}  // namespace vorlaks::testing
