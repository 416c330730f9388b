/*
 * Checks that remarks of North American reports, including Canadian forms, turn into Russian
 * sentences in metric units. Tables pair an input with the expected sentence and the number of
 * groups it uses up, and a null sentence marks input to be refused. Every table goes through
 * read_na_remark, so the rows also check that forms with similar beginnings are told apart.
 * Rounding differs between quantities, and many values are picked so that a wrong factor or a
 * wrong rounding would change the printed number.
 */
#include "decoder/full/na_remarks.h"

#include <gtest/gtest.h>

#include "remarks_support.h"

namespace vorlaks::testing {
namespace {

// Fixed words map to fixed sentences, matched in upper case only. Some take an optional tail:
// VISNO alone uses one group, while VISNO RWY06 uses two and names the runway. COR is the opposite
// case, since without its time it is refused.
TEST(NorthAmericanRemarks, StationTypeAndFixedRemarks) {
  // The station type is accepted with the letter O or the digit zero, so A01 must read the same as
  // AO1. A trailing A adds the observer's part to the sentence.
  const RemarkCase rows[] = {
      {"without a precipitation sensor", "AO1", "Автоматическая станция без датчика вида осадков.",
       1},
      {"with one", "AO2", "Автоматическая станция с датчиком вида осадков.", 1},
      {"augmented", "AO2A",
       "Автоматическая станция с датчиком вида осадков, с дополнением наблюдателя.", 1},
      {"zero for O", "A01", "Автоматическая станция без датчика вида осадков.", 1},
      {"zero for O, augmented", "A02A",
       "Автоматическая станция с датчиком вида осадков, с дополнением наблюдателя.", 1},
      {"no third type", "AO3", nullptr},
      {"maintenance", "$", "Станции требуется техническое обслуживание.", 1},
      {"thunderstorm sensor", "TSNO", "Датчик грозы не работает.", 1},
      {"present weather sensor", "PWINO", "Датчик текущей погоды не работает.", 1},
      {"freezing rain sensor", "FZRANO", "Датчик переохлаждённого дождя не работает.", 1},
      {"precipitation sensor", "PNO", "Датчик осадков не работает.", 1},
      {"runway visual range", "RVRNO", "Нет данных о дальности видимости на ВПП.", 1},
      {"visibility", "VISNO", "Нет данных о видимости.", 1},
      {"visibility at a runway", "VISNO RWY06", "Нет данных о видимости у ВПП06.", 2},
      {"ceiling in a direction", "CHINO NE", "Нет данных о высоте облаков на северо-востоке.", 2},
      {"pressure rising", "PRESRR", "Давление быстро растёт.", 1},
      {"pressure falling", "PRESFR", "Давление быстро падает.", 1},
      {"frontal passage", "FROPA", "Прохождение фронта.", 1},
      {"missing data", "CLD MISG", "Нет данных об облачности.", 2},
      {"estimated", "ALSTG/SLP ESTMD", "Давление QNH и давление на уровне моря оценочные.", 2},
      {"estimated wind", "WND DATA ESTMD", "Данные о ветре оценочные.", 3},
      {"a correction and its time", "COR 1957", "Исправление в 19:57.", 2},
      {"a correction without a time", "COR", nullptr},
      {"lower case", "ao2", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

// Values are in tenths with the leading part or the sign coded. Three digits of sea-level pressure
// are added to 1000 hPa below 500 and to 900 hPa from 500 on: 499 gives 1049.9 and 500 gives
// 950.0. For temperatures the first digit is the sign, so 1049 is -4.9, and a sign digit other
// than 0 or 1 refuses the group.
TEST(NorthAmericanRemarks, PressureAndTemperatureInTenths) {
  // T10001000 carries the minus digit on a zero value and must print 0,0 without a sign, while
  // T10011001 keeps it as -0,1. A missing dew point, absent or as slashes, still leaves the air
  // temperature readable, but a group cut short by one digit is refused whole.
  const RemarkCase rows[] = {
      // Sea-level pressure: 500 and above are the lows.
      {"a high", "SLP186", "Давление на уровне моря (SLP) 1018,6 мБар.", 1},
      {"000", "SLP000", "Давление на уровне моря (SLP) 1000,0 мБар.", 1},
      {"499 is still a high", "SLP499", "Давление на уровне моря (SLP) 1049,9 мБар.", 1},
      {"500 is a low", "SLP500", "Давление на уровне моря (SLP) 950,0 мБар.", 1},
      {"999", "SLP999", "Давление на уровне моря (SLP) 999,9 мБар.", 1},
      {"not available", "SLPNO", "Давление на уровне моря (SLP) не определяется.", 1},
      {"two digits", "SLP18", nullptr},
      {"slashes", "SLP///", nullptr},
      // Exact temperature and dew point: the sign digit.
      {"0 above, 1 below", "T01561049", "Температура воздуха 15,6 гр., точка росы -4,9 гр.", 1},
      {"below zero by a tenth", "T10011001", "Температура воздуха -0,1 гр., точка росы -0,1 гр.",
       1},
      {"zero below zero is zero", "T10001000", "Температура воздуха 0,0 гр., точка росы 0,0 гр.",
       1},
      {"no dew point", "T0156", "Температура воздуха 15,6 гр.", 1},
      {"dew point missing", "T0156////", "Температура воздуха 15,6 гр.", 1},
      {"sign digit 2", "T21561049", nullptr},
      {"dew point sign digit 2", "T01562049", nullptr},
      {"eight digits", "T0156104", nullptr},
      // Extremes.
      {"6-hour maximum", "10156", "Максимальная температура за 6 часов 15,6 гр.", 1},
      {"6-hour minimum below zero", "21049", "Минимальная температура за 6 часов -4,9 гр.", 1},
      {"sign digit 2", "12049", nullptr},
      {"24-hour maximum and minimum", "401561049",
       "Максимальная температура за сутки 15,6 гр., минимальная -4,9 гр.", 1},
      {"24-hour with sign digit 2", "421561049", nullptr},
      {"24-hour, eight digits", "40156104", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

// After the 5 come one digit for the course of the pressure and three for the change in tenths:
// 52008 is course 2 and 0.8 hPa. The change has no sign of its own, so the course supplies it: 0
// to 3 mean higher, 5 to 8 lower, and 4 steady.
TEST(NorthAmericanRemarks, PressureTendencyCharacteristics) {
  // Zero change needs care: 50000 must say the pressure did not change instead of a rise of 0,0,
  // and 4 is accepted only with 000. A bare four-digit group such as 8049 is ambiguous, so it
  // counts as a tendency only if an SLP group comes later, not necessarily next. The count stays
  // 1, leaving PK WND and SLP009 to be read in turn.
  const RemarkCase rows[] = {
      {"0 higher", "50005",
       "Барическая тенденция за 3 часа: рост, затем падение; давление выросло на 0,5 мБар.", 1},
      {"0 the same", "50000",
       "Барическая тенденция за 3 часа: рост, затем падение; давление не изменилось.", 1},
      {"1", "51012",
       "Барическая тенденция за 3 часа: рост, затем без изменений или более медленный рост; "
       "давление выросло на 1,2 мБар.",
       1},
      {"2", "52008", "Барическая тенденция за 3 часа: рост; давление выросло на 0,8 мБар.", 1},
      {"3", "53003",
       "Барическая тенденция за 3 часа: падение или без изменений, затем рост, или рост, затем "
       "более быстрый рост; давление выросло на 0,3 мБар.",
       1},
      {"4 steady", "54000", "Барическая тенденция за 3 часа: без изменений.", 1},
      {"4 with a change contradicts itself", "54001", nullptr},
      {"5 lower", "55010",
       "Барическая тенденция за 3 часа: падение, затем рост; давление упало на 1,0 мБар.", 1},
      {"6", "56017",
       "Барическая тенденция за 3 часа: падение, затем без изменений или более медленное падение; "
       "давление упало на 1,7 мБар.",
       1},
      {"7", "57027", "Барическая тенденция за 3 часа: падение; давление упало на 2,7 мБар.", 1},
      {"8", "58123",
       "Барическая тенденция за 3 часа: рост или без изменений, затем падение, или падение, затем "
       "более быстрое падение; давление упало на 12,3 мБар.",
       1},
      {"9 is no characteristic", "59003", nullptr},
      {"not available", "5////", "Барическая тенденция за 3 часа не определяется.", 1},
      {"four digits", "5003", nullptr},
      // Canadian automatic stations leave out the 5, before the sea-level pressure.
      {"Canadian, before SLP", "8049 PK WND 09020/0603 SLP009",
       "Барическая тенденция за 3 часа: рост или без изменений, затем падение, или падение, затем "
       "более быстрое падение; давление упало на 4,9 мБар.",
       1},
      {"four digits without SLP after them", "8049 PK WND 09020/0603", nullptr},
      {"Canadian, 9 is no characteristic", "9049 SLP009", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

// Liquid amounts are hundredths of an inch, shown in tenths of a millimetre: I6005 is 0.05 in,
// 1.27 mm, printed as 1,3. Snow depth is whole inches, shown in whole centimetres, so 4/001 is
// 2.54 cm and prints as 3.
TEST(NorthAmericanRemarks, PrecipitationAndSnowInMetricUnits) {
  const RemarkCase rows[] = {
      {"hourly trace", "P0000", "Осадки за час: следы.", 1},
      {"0.33 in is 8.382 mm", "P0033", "Осадки за час 8,4 мм.", 1},
      {"0.12 in is 3.048 mm", "P0012", "Осадки за час 3,0 мм.", 1},
      {"3 or 6 hours", "60012", "Осадки за 3 или 6 часов 3,0 мм.", 1},
      {"3 or 6 hours, trace", "60000", "Осадки за 3 или 6 часов: следы.", 1},
      {"3 or 6 hours, not measured", "6////", "Осадки за 3 или 6 часов не определяются.", 1},
      {"24 hours", "70100", "Осадки за сутки 25,4 мм.", 1},
      {"five digits after P", "P00012", nullptr},
      {"a letter in the amount", "P00A1", nullptr},
      {"hourly not measured", "P////", "Осадки за час не определяются.", 1},
      {"snow depth: 12 in is 30.48 cm", "4/012", "Высота снежного покрова 30 см.", 1},
      {"snow depth: 1 in", "4/001", "Высота снежного покрова 3 см.", 1},
      {"snow depth with a letter", "4/01A", nullptr},
      {"Canadian snow on ground in cm", "SOG 12", "Высота снежного покрова 12 см.", 2},
      {"snow on ground, four digits", "SOG 1234", nullptr},
      {"snow on ground without a value", "SOG", nullptr},
      {"snow increasing: 2 in an hour, 10 in all", "SNINCR 2/10",
       "Снег усиливается: за час выпало 5 см, высота снежного покрова 25 см.", 2},
      {"snow increasing without a slash", "SNINCR 210", nullptr},
      {"ice accretion, trace", "I1000", "Отложение льда за час: следы.", 1},
      {"ice accretion over 3 hours", "I3010", "Отложение льда за 3 часа 2,5 мм.", 1},
      {"ice accretion over 6 hours", "I6005", "Отложение льда за 6 часов 1,3 мм.", 1},
      {"no 2-hour ice accretion", "I2005", nullptr},
      {"Canadian millimetres in the past hour", "PCPN 1.2MM PAST HR",
       "Осадки за последний час 1,2 мм.", 4},
      {"past hour without HR", "PCPN 1.2MM PAST", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

TEST(NorthAmericanRemarks, PeakWindWindShiftAndDensityAltitude) {
  // FROPA right after a wind shift joins its sentence and raises the count to 3; otherwise it
  // would be read again as a remark of its own. Heights in feet are given to tens of metres: 3000
  // ft is 914.4 m, shown as 910, and the minus sign of -300FT is kept.
  const RemarkCase rows[] = {
      {"minutes only", "PK WND 27039/51", "Максимальный порыв ветра 270 градусов 20 м/с в 51 мин.",
       3},
      {"71 kt is 36.53 m/s with 1.852 km/h a knot", "PK WND 27071/1251",
       "Максимальный порыв ветра 270 градусов 37 м/с в 12:51.", 3},
      {"three digits of speed", "PK WND 270100/1251",
       "Максимальный порыв ветра 270 градусов 51 м/с в 12:51.", 3},
      {"361 degrees", "PK WND 36139/51", nullptr},
      {"minute 60", "PK WND 27039/60", nullptr},
      {"hour 24 with minutes", "PK WND 27039/2451", nullptr},
      {"no time", "PK WND 27039", nullptr},
      {"PK alone", "PK", nullptr},
      {"wind shift", "WSHFT 1715", "Смена направления ветра в 17:15.", 2},
      {"with frontal passage", "WSHFT 1715 FROPA",
       "Смена направления ветра в 17:15, прохождение фронта.", 3},
      {"minutes, with frontal passage", "WSHFT 15 FROPA",
       "Смена направления ветра в 15 мин., прохождение фронта.", 3},
      {"a time of three digits", "WSHFT 715", nullptr},
      {"density altitude", "DENSITY ALT 3000FT", "Высота по плотности 910 м.", 3},
      {"below sea level", "DENSITY ALT -300FT", "Высота по плотности -90 м.", 3},
      {"missing", "DENSITY ALT MISG", "Нет данных о высоте по плотности.", 3},
      {"without FT", "DENSITY ALT 3000", nullptr},
      {"without ALT", "DENSITY 3000FT", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

// Visibility in miles is cut down to tens of metres, never rounded up: 2 miles are 3218.7 m and
// give 3210, and 5 miles are 8046.7 m and give 8040. Ceilings round to the nearest ten instead, so
// CIG080, 8000 ft or 2438.4 m, gives 2440. Sharing one rounding rule between them would break one
// set of rows.
TEST(NorthAmericanRemarks, VisibilityAndCeiling) {
  // The number of digits picks the unit: four digits are metres, as in 2800, one digit or a
  // fraction is miles, and three digits are refused. A whole number and a fraction stand in
  // separate groups, so 2 3/4V4 must be joined before V splits the range. 9999 and 0000 are
  // limits, not distances. A zero denominator is refused, as it has no value to convert.
  const RemarkCase rows[] = {
      {"whole miles as km, a fraction as metres cut to tens", "VIS 3/4V2",
       "Видимость меняется от 1200 м до 3210 м.", 2},
      {"whole miles and a fraction", "VIS 2 3/4V4", "Видимость меняется от 4420 м до 6430 м.", 3},
      {"the upper value with a fraction", "VIS 1V1 1/2", "Видимость меняется от 1600 м до 2410 м.",
       3},
      {"less than", "VIS M1/4V5", "Видимость меняется от менее 400 м до 8040 м.", 2},
      {"variable with a dash", "VIS VRB 1 1/2-3", "Видимость меняется от 2410 м до 4820 м.", 4},
      {"metres", "VIS 1200V8000", "Видимость меняется от 1200 м до 8000 м.", 2},
      {"in a direction", "VIS NE 2", "Видимость на северо-востоке 3210 м.", 3},
      {"at a runway, in metres", "VIS 2800 RWY05", "Видимость у ВПП05 2800 м.", 3},
      {"at a runway, in miles", "VIS 3/4 RWY17R", "Видимость у ВПП17R 1200 м.", 3},
      {"at the surface", "SFC VIS 1 1/2", "Видимость у земли 2410 м.", 4},
      {"from the tower", "TWR VIS 1/4", "Видимость с вышки 400 м.", 3},
      {"lower in a direction", "VIS LWR W", "Видимость понижена на западе.", 3},
      {"least, 10 km or more", "VIS MIN 9999", "Минимальная видимость 10 км и более.", 3},
      {"least, less than 50 m", "VIS MIN 0000", "Минимальная видимость менее 50 м.", 3},
      {"least, with a direction", "VIS MIN 9999NW",
       "Минимальная видимость 10 км и более на северо-западе.", 3},
      {"toward the sea", "VIS MAR 12 KM", "Видимость в сторону моря 12 км.", 4},
      {"a zero denominator", "VIS 1/0V2", nullptr},
      {"three digits", "VIS 280 RWY05", nullptr},
      {"nothing after V", "VIS 1/2V", nullptr},
      {"VIS alone", "VIS", nullptr},
      // Ceiling in hundreds of feet.
      {"variable", "CIG 003V005", "Высота нижней границы облаков меняется от 90 до 150 м.", 2},
      {"in one group", "CIG080", "Высота нижней границы облаков 2440 м.", 1},
      {"at a runway", "CIG 005 RWY11", "Высота нижней границы облаков у ВПП11 150 м.", 3},
      {"four digits", "CIG 0050", nullptr},
      {"a letter", "CIG 00A", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

// The place may be a runway, a threshold or a height, and each changes the opening of the
// sentence. Heights round to the nearest ten metres: 850 ft is 259.08 m and gives 260, where
// cutting would give 250.
TEST(NorthAmericanRemarks, WindsAtRunwaysThresholdsAndHeights) {
  // A range such as 180V240 belongs to the wind before it and adds one to the count. A place with
  // no wind after it is refused, so RWY23 SKC yields no sentence about the runway.
  const RemarkCase rows[] = {
      {"a runway", "RWY23 21004KT", "Ветер на ВПП23 210 градусов 2 м/с.", 2},
      {"a runway and the direction's range", "RWY23 21004KT 180V240",
       "Ветер на ВПП23 210 градусов 2 м/с, направление меняется от 180 до 240 градусов.", 3},
      {"a runway in a group of its own", "WIND RWY 36 27010KT",
       "Ветер на ВПП36 270 градусов 5 м/с.", 4},
      {"a threshold: 20 kt is 10.29 m/s", "WIND THR03 14020KT",
       "Ветер у порога ВПП03 140 градусов 10 м/с.", 3},
      {"a threshold, not measured", "WIND THR29 /////KT", "Ветер у порога ВПП29: не определён.", 3},
      {"a height", "WIND 700FT 14012KT", "Ветер на высоте 210 м 140 градусов 6 м/с.", 3},
      {"a height, gusts", "WIND 850FT 28031G50KT",
       "Ветер на высоте 260 м 280 градусов 16 м/с с порывами до 26 м/с.", 3},
      {"a runway without a wind", "RWY23 SKC", nullptr},
      {"a threshold of one digit", "WIND THR3 14020KT", nullptr},
      {"a height without a wind", "WIND 700FT", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

// The time of the next observation is day, hour and minute, so 161300Z is the 16th at 13:00. LAST
// alone is a remark, and LAST SLP120 uses only one group so that the pressure is still read. A bad
// date is not treated as that short form: with day 32 the whole remark is refused.
TEST(NorthAmericanRemarks, ObservationTimesAndPressureInTheReportsUnits) {
  // A2992 is 29.92 in, and 29.92 x 33.8639 = 1013.2, shown as 1013. The range check works on
  // plausible pressure, not on digits alone: A2500 is well formed but comes to about 847 hPa and
  // is refused.
  const RemarkCase rows[] = {
      {"last staffed, next at", "LAST STFD OBS/NXT 161300Z",
       "Последнее наблюдение персонала, следующее 16 числа в 13:00.", 4},
      {"in UTC", "LAST OBS/NEXT 081300UTC", "Последнее наблюдение, следующее 8 числа в 13:00.", 3},
      {"last alone", "LAST SLP120", "Последнее наблюдение.", 1},
      {"day 32", "LAST OBS/NXT 321300Z", nullptr},
      {"inches of mercury, exactly 33.8639 hPa each", "A2992", "Приведённое давление 1013 мБар.",
       1},
      {"hectopascals", "Q1013", "Приведённое давление 1013 мБар.", 1},
      {"three digits", "A299", nullptr},
      {"no pressure at sea level is that low", "A2500", nullptr},
      {"nor that high", "Q1101", nullptr},
  };
  expect_rows(read_na_remark, rows);
}

}  // namespace
}  // namespace vorlaks::testing
