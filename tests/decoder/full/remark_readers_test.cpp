/*
 * Runs read_remark over single remarks, whole remark sections and a corpus of reports, always
 * without an observation time, so lone minutes stay minutes. The table test compares the line and
 * the count of groups taken, and the section tests compare the full list of lines from walk(). The
 * corpus test has no expected texts: it moves through the groups after RMK by the counts returned,
 * and fault_of() judges the form of each line and whether its count fits the groups left.
 */
#include "decoder/full/remark_readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "remarks_support.h"

namespace vorlaks::testing {
namespace {

TEST(FullRemarks, EachFamilyIsReachedAndUnknownGroupsStayAsWritten) {
  // Each row holds the section from the group to read onwards. A null line means that the reader
  // must return 0, and the row's count is then not looked at.
  const RemarkCase rows[] = {
      {"CIS pressure", "QFE747/0996", "Давление на уровне аэродрома 747 мм рт. ст. (996 мБар).", 1},
      {"CIS wind before the North-American readers", "TDZ R01/35005MPS",
       "Ветер в зоне приземления ВПП01 350 градусов 5 м/с.", 2},
      {"a T group after the CIS readers said nothing", "T01561049",
       "Температура воздуха 15,6 гр., точка росы -4,9 гр.", 1},
      {"a fixed pair before a phenomenon", "FU ALOFT", "Дым на высоте.", 2},
      {"a phenomenon", "TS OHD", "Гроза над станцией.", 2},
      {"a layer", "SC2", "Облачность по слоям: слоисто-кучевые 2/8.", 1},
      {"digits of the synoptic cloud types", "8/272",
       "Облака нижнего яруса: кучевые средние или мощные; среднего яруса: высококучевые в "
       "несколько слоёв или с высокослоистыми; верхнего яруса: перистые плотные.",
       1},
      // The end of the message.
      {"a last group with the end sign", "AO2=", "Автоматическая станция с датчиком вида осадков.",
       1},
      {"a remark of several groups ending the message",
       "LTG DSNT SE=", "Молнии вдали на юго-востоке.", 3},
      {"the end sign alone", "=", nullptr},
      {"an end sign inside the remarks is part of its group", "AO2= SLP186", nullptr},
      // Not remarks.
      {"runway state belongs to the readers of report groups", "R24/290050", nullptr},
      {"a colour state belongs to them too", "BLU", nullptr},
      {"free text", "BIRD HAZARD RWY 10/28", nullptr},
      {"an empty group (two spaces)", " AO2", nullptr},
      {"a sign", "+", nullptr},
      {"Cyrillic", "ГРОЗА", nullptr},
  };
  expect_rows(read_remark, rows);
  Line line;
  // An empty span has no first group, so the reader has to answer 0 before it touches one.
  EXPECT_EQ(read_remark({}, line, {}), 0) << "no groups at all";
}

TEST(FullRemarks, RealSectionsLineByLine) {
  // Figures are converted on the way: 33 kt is 16.98 m/s, written 17, and P0005 is 0.05 in or 1.27
  // mm, written 1,3. PK WND 33033/35 takes three groups; a wrong count would spoil the lines after
  // it.
  EXPECT_EQ(walk(read_remark,
                 "AO2 PK WND 33033/35 RAB20E23SHRAB23 SLP111 P0005 60001 T01690102 10263 20166 "
                 "53012 $"),
            (Lines{
                "Автоматическая станция с датчиком вида осадков.",
                "Максимальный порыв ветра 330 градусов 17 м/с в 35 мин.",
                "Дождь начало в 20 мин., окончание в 23 мин.; ливневый дождь начало в 23 мин.",
                "Давление на уровне моря (SLP) 1011,1 мБар.",
                "Осадки за час 1,3 мм.",
                "Осадки за 3 или 6 часов 0,3 мм.",
                "Температура воздуха 16,9 гр., точка росы 10,2 гр.",
                "Максимальная температура за 6 часов 26,3 гр.",
                "Минимальная температура за 6 часов 16,6 гр.",
                "Барическая тенденция за 3 часа: падение или без изменений, затем рост, или рост, "
                "затем более быстрый рост; давление выросло на 1,2 мБар.",
                "Станции требуется техническое обслуживание.",
            }));
  // Zero amounts (P0000, 60000) are worded as traces, not as 0,0. TS NE MOV E takes four groups:
  // stopping after the direction would leave MOV and E on lines of their own.
  EXPECT_EQ(walk(read_remark,
                 "AO2 LTG DSNT SW RAB47 TSE28B47 SLP116 OCNL LTGICCG NE TS NE MOV E P0000 60000 "
                 "T03280228 56022 $"),
            (Lines{
                "Автоматическая станция с датчиком вида осадков.",
                "Молнии вдали на юго-западе.",
                "Дождь начало в 47 мин.",
                "Гроза окончание в 28 мин., начало в 47 мин.",
                "Давление на уровне моря (SLP) 1011,6 мБар.",
                "Отдельные молнии (внутриоблачные, облако–земля) к северо-востоку от аэродрома.",
                "Гроза к северо-востоку от аэродрома, смещается на восток.",
                "Осадки за час: следы.",
                "Осадки за 3 или 6 часов: следы.",
                "Температура воздуха 32,8 гр., точка росы 22,8 гр.",
                "Барическая тенденция за 3 часа: падение, затем без изменений или более "
                "медленное падение; давление упало на 2,2 мБар.",
                "Станции требуется техническое обслуживание.",
            }));
  EXPECT_EQ(walk(read_remark, "CU1 CU TR WIND EST SLP162 DENSITY ALT 4100FT"),
            (Lines{
                "Облачность по слоям: кучевые 1/8.",
                "Кучевые облака: следы.",
                "Данные о ветре оценочные.",
                "Давление на уровне моря (SLP) 1016,2 мБар.",
                "Высота по плотности 1250 м.",
            }));
  // A Canadian automatic station: the tendency without its 5; "5PAST HR" is not read.
  EXPECT_EQ(walk(read_remark, "AO1 5PAST HR PRESFR SOG 24 6091 PK WND 11025/0325 SLP054"),
            (Lines{
                "Автоматическая станция без датчика вида осадков.",
                "5PAST",
                "HR",
                "Давление быстро падает.",
                "Высота снежного покрова 24 см.",
                "Барическая тенденция за 3 часа: падение, затем без изменений или более "
                "медленное падение; давление упало на 9,1 мБар.",
                "Максимальный порыв ветра 110 градусов 13 м/с в 03:25.",
                "Давление на уровне моря (SLP) 1005,4 мБар.",
            }));
  // SCT080 is 8000 ft or 2438.4 m, written 2440. No remark reader takes BLU, so walk() gives it
  // back as it stands.
  EXPECT_EQ(walk(read_remark, "OVC SCT080 VIS MIN 9999 WIND THR11 24008KT WIND THR29 /////KT BLU"),
            (Lines{
                "Общее количество облаков: сплошная облачность.",
                "Рассеянная облачность, нижняя граница 2440 м.",
                "Минимальная видимость 10 км и более.",
                "Ветер у порога ВПП11 240 градусов 4 м/с.",
                "Ветер у порога ВПП29: не определён.",
                "BLU",
            }));
}

bool starts_with_capital(TextView line) {
  // The line must not be empty, which fault_of() checks before it calls this. Ё needs its own test
  // because its code lies outside the range from А to Я.
  const char32_t c = line.front();
  return (c >= U'А' && c <= U'Я') || c == U'Ё';
}

// What is wrong with a line that stands for `taken` of the groups in front of it, or empty
// when nothing is.
std::string fault_of(TextView line, int taken, std::span<const TextView> groups) {
  // The test for less than 1 comes first, so a negative count never reaches the cast to an
  // unsigned size. The upper bound keeps the caller's subspan() inside the groups.
  if (taken < 1 || static_cast<std::size_t>(taken) > groups.size()) {
    return "a count outside the groups";
  }
  if (line.empty() || !starts_with_capital(line)) return "no capital in front";
  if (line.back() != U'.') return "no full stop";
  // The pair ".." catches a sentence stop added after an abbreviation that already ends in one,
  // such as "мин.".
  for (const TextView odd : {U"  ", U" .", U",.", U";.", U"..", U" ,"}) {
    if (line.find(odd) != TextView::npos) return "a stray space or stop";
  }
  return "";
}

TEST(FullRemarks, EveryReadingOfTheCorpusIsOneWellFormedSentence) {
  std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
  ASSERT_TRUE(in) << "corpus not found under " VORLAKS_CORPUS_DIR;
  std::string report;
  int faults = 0;
  while (std::getline(in, report) && faults < 10) {
    const Section section(report);
    const auto groups = section.groups();
    // Searching from the back finds the last RMK, and its distance from rbegin() is the number of
    // groups after it. For METAR RMK AO2 SLP111 the distance is 2, so last(2) gives AO2 SLP111; an
    // RMK at the very end gives an empty rest.
    const auto rmk = std::find(groups.rbegin(), groups.rend(), U"RMK");
    if (rmk == groups.rend()) continue;
    std::span<const TextView> rest = groups.last(static_cast<std::size_t>(rmk - groups.rbegin()));
    Line line;
    while (!rest.empty()) {
      const int taken = read_remark(rest, line, {});
      // Nothing was read, so the line is not judged. Stepping over one group keeps the loop moving
      // towards its end.
      if (taken == 0) {
        rest = rest.subspan(1);
        continue;
      }
      if (const std::string fault = fault_of(line, taken, rest); !fault.empty()) {
        ADD_FAILURE() << fault << ": " << report << "\n  " << to_utf8(line);
        ++faults;
        // Leaves this report only, since a bad count cannot be used to step on. The outer loop
        // goes on until ten faults are reported.
        break;
      }
      rest = rest.subspan(static_cast<std::size_t>(taken));
    }
  }
}

}  // namespace
}  // namespace vorlaks::testing
