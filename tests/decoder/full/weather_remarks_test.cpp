/*
 * Runs read_weather_remark over tables of remark text, one table for phenomena and their places,
 * one for beginnings and ends of weather, one for clouds. A row holds the remark, the sentence
 * expected and the number of groups that the sentence uses up; a null sentence means that the
 * reader must refuse the remark, and then no count is given. Where the count is lower than the
 * number of groups in the row, the rest must be left unread. The tables share no state, so rows
 * can be added in any order.
 */
#include "decoder/full/weather_remarks.h"

#include <gtest/gtest.h>

#include "remarks_support.h"

namespace vorlaks::testing {
namespace {

// A fault inside the first group refuses the remark, while a fault in a later group only ends the
// sentence before it. LTGICXX gives nothing, but TS MOV XX still gives the thunderstorm with a
// count of 1, leaving MOV and XX unread.
TEST(WeatherRemarks, PhenomenaWithWhereTheyAreAndWhereTheyMove) {
  // The kinds of lightning are read in pairs of letters: LTGICCCCG splits after LTG into IC, CC
  // and CG, while LTGICC leaves one C over and is refused. The case of a Russian direction carries
  // meaning: a place stands as "на севере", a movement as "на восток". A bare direction, as in
  // ACSL SW, is worded as lying to that side of the aerodrome.
  const RemarkCase rows[] = {
      {"lightning far away", "LTG DSNT SE", "Молнии вдали на юго-востоке.", 3},
      {"occasional, two kinds", "OCNL LTGICCG DSNT SE",
       "Отдельные молнии (внутриоблачные, облако–земля) вдали на юго-востоке.", 4},
      {"frequent, three kinds", "FRQ LTGICCCCG",
       "Частые молнии (внутриоблачные, межоблачные, облако–земля).", 2},
      {"continuous, cloud to air", "CONS LTGCA OHD",
       "Непрерывные молнии (облако–воздух) над станцией.", 3},
      {"an unknown kind", "LTGICXX", nullptr},
      {"half a kind", "LTGICC", nullptr},
      {"thunderstorm moving", "TS DSNT N MOV E", "Гроза вдали на севере, смещается на восток.", 5},
      {"moved", "TS MOVD NE", "Гроза, смещается на северо-восток.", 3},
      {"stationary", "CB OHD STNRY", "Кучево-дождевые облака над станцией, не смещается.", 3},
      {"movement unknown", "TS OHD MOV UNKN",
       "Гроза над станцией, направление смещения неизвестно.", 4},
      {"a movement without a direction stays", "TS MOV XX", "Гроза.", 1},
      {"a cloud far away", "CB DSNT NW", "Кучево-дождевые облака вдали на северо-западе.", 3},
      {"showers in the vicinity", "VCSH", "Ливни в окрестности.", 1},
      {"showers in the vicinity, in a direction", "VCSH SE", "Ливни в окрестности на юго-востоке.",
       2},
      {"all quadrants", "TCU ALQDS", "Мощные кучевые облака во всех направлениях.", 2},
      {"a misspelt distant", "LTNG DIST S SW", "Молнии вдали на юге, юго-западе.", 4},
      {"a list with AND", "LTG DSNT E AND SE", "Молнии вдали на востоке и юго-востоке.", 5},
      {"a sector with THRU", "LTG DSNT SE THRU SW", "Молнии вдали на юго-востоке – юго-западе.", 5},
      {"a sector in one group", "LTG DSNT N-NE-E",
       "Молнии вдали на севере – северо-востоке – востоке.", 3},
      {"AND not followed by a point stays", "LTG DSNT AND", "Молнии вдали.", 2},
      {"a point that is not one ends the places", "CB N-XX", "Кучево-дождевые облака.", 1},
      {"standing lenticular", "ACSL SW",
       "Высококучевые чечевицеобразные облака к юго-западу от аэродрома.", 2},
      {"virga", "VIRGA", "Полосы падения.", 1},
      {"a cloud genus", "ISOL CU DSNT", "Отдельные кучевые облака вдали.", 3},
      {"a singular phenomenon takes no qualifier", "OCNL TS", nullptr},
      {"a qualifier alone", "OCNL", nullptr},
      {"an unknown word", "HAZARD", nullptr},
  };
  expect_rows(read_weather_remark, rows);
}

// One group is a chain: a phenomenon, then one or more events, each a B or E with its time, then
// perhaps another phenomenon. SHRAB02E16RAB16 is SHRA with B02 and E16, followed by RA with B16.
// Events keep the order in which they are written, so an end may come before a beginning.
TEST(WeatherRemarks, WhenPrecipitationBeganAndEnded) {
  // Two digits are minutes, four are a clock time, and other lengths are refused. The rows carry
  // no observation time, so minutes stay minutes here; in the whole reports of walk_test.cpp,
  // TSB41E42 observed at 0146Z becomes 01:41 to 01:42. In BRB15 the first B belongs to BR and only
  // the second marks the beginning.
  const RemarkCase rows[] = {
      {"minutes", "RAB15E30", "Дождь начало в 15 мин., окончание в 30 мин.", 1},
      {"thunderstorm", "TSB05E30", "Гроза начало в 05 мин., окончание в 30 мин.", 1},
      {"ended, then began again", "SNE12B40", "Снег окончание в 12 мин., начало в 40 мин.", 1},
      {"a clock time and minutes", "FZDZB1159E16",
       "Переохлаждённая морось начало в 11:59, окончание в 16 мин.", 1},
      {"two phenomena", "RAE42SNB42", "Дождь окончание в 42 мин.; снег начало в 42 мин.", 1},
      {"a shower then rain", "SHRAB02E16RAB16",
       "Ливневый дождь начало в 02 мин., окончание в 16 мин.; дождь начало в 16 мин.", 1},
      {"a phenomenon starting with B", "BRB15", "Дымка начало в 15 мин.", 1},
      {"one digit", "RAB1", nullptr},
      {"three digits", "RAB123", nullptr},
      {"minute 60", "RAB60", nullptr},
      {"an unknown phenomenon", "XXB15", nullptr},
      {"an event without a time at the end", "RAB15E", nullptr},
      {"digits without their B or E", "RAX15", nullptr},
      {"intensity is not written in these", "-RAB15", nullptr},
  };
  // One bad event spoils the group: RAB15E has a complete beginning, yet nothing of it may be
  // written.
  expect_rows(read_weather_remark, rows);
}

// Several notations begin alike, so the reader must look at the shape of the group and at what
// follows it. OVC before the layer BKN110 is a total amount and uses up one group, but SCT before
// the word HIR is refused. When a V lacks its second amount, BKN023 still stands as a layer of its
// own, whereas a bare BKN gives nothing.
TEST(WeatherRemarks, CloudsByTypeAndAmount) {
  // Bases are hundreds of feet, written in metres to the nearest ten: 015 is 1500 ft or 457.2 m,
  // hence 460, and 022 is 670.56 m, hence 670. Oktas run from 1 to 8 in a single digit, so SC0,
  // SC9 and SC10 are refused.
  const RemarkCase rows[] = {
      {"Canadian layers in oktas", "SC2TCU2AC3",
       "Облачность по слоям: слоисто-кучевые 2/8, мощные кучевые 2/8, высококучевые 3/8.", 1},
      {"what hides the sky", "FG2ST6", "Облачность по слоям: туман 2/8, слоистые 6/8.", 1},
      {"one layer, 1 okta", "AC1", "Облачность по слоям: высококучевые 1/8.", 1},
      {"8 oktas", "ST8", "Облачность по слоям: слоистые 8/8.", 1},
      {"9 oktas", "SC9", nullptr},
      {"0 oktas", "SC0", nullptr},
      {"two digits", "SC10", nullptr},
      {"an unknown type", "XX2", nullptr},
      {"a trace of a type", "CU TR", "Кучевые облака: следы.", 2},
      {"a trace of fog", "FG TR", "Туман: следы.", 2},
      {"oktas, type and base", "1CU015", "Кучевые 1/8, нижняя граница 460 м.", 1},
      {"towering cumulus", "1TCU025", "Мощные кучевые 1/8, нижняя граница 760 м.", 1},
      {"9 oktas with a base", "9CU015", nullptr},
      {"a layer as in the report", "FEW020", "Незначительная облачность, нижняя граница 610 м.", 1},
      {"with its type", "SCT040CB",
       "Рассеянная облачность, нижняя граница 1220 м, кучево-дождевые облака.", 1},
      {"type not observed", "BKN022///",
       "Значительная облачность, нижняя граница 670 м, тип облаков не определяется.", 1},
      {"an unknown type after the base", "OVC010XX", nullptr},
      {"the total amount", "OVC", "Общее количество облаков: сплошная облачность.", 1},
      {"the total amount before a layer", "OVC BKN110",
       "Общее количество облаков: сплошная облачность.", 1},
      {"an amount before a word is something else", "SCT HIR THN", nullptr},
      {"a variable amount", "BKN V SCT",
       "Количество облаков меняется: значительная облачность или рассеянная облачность.", 3},
      {"V without a second amount", "BKN V", nullptr},
      {"a layer whose amount varies", "BKN023 V SCT",
       "Количество облаков на высоте 700 м меняется: значительная облачность или рассеянная облачность.",
       3},
      {"a layer, V and no amount", "BKN023 V XX", "Значительная облачность, нижняя граница 700 м.",
       1},
      {"synoptic cloud types", "8/272",
       "Облака нижнего яруса: кучевые средние или мощные; среднего яруса: высококучевые в "
       "несколько слоёв или с высокослоистыми; верхнего яруса: перистые плотные.",
       1},
      {"a level not seen", "8/9//",
       "Облака нижнего яруса: кучево-дождевые волосатые; среднего яруса: не видны; верхнего "
       "яруса: не видны.",
       1},
      {"a letter among the figures", "8/2A2", nullptr},
  };
  // In the 8/ group the three places after the slash are the low, middle and high clouds in that
  // order, and a slash in a place means the level is not seen. So 8/9// names the low type 9 and
  // reports the other two as not visible.
  expect_rows(read_weather_remark, rows);
}

}  // namespace
}  // namespace vorlaks::testing
