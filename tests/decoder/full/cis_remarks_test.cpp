/*
 * Checks that remark groups of CIS weather reports turn into the right Russian sentences. Tables
 * pair the text of a remark with the expected sentence and the number of space-separated groups it
 * uses up; a null sentence marks text that must be refused. The count matters as much as the
 * sentence, since a reader that claims too many groups would swallow the next remark. The last
 * test therefore runs whole sections through walk, where remarks follow one another.
 */
#include "decoder/full/cis_remarks.h"

#include <gtest/gtest.h>

#include "remarks_support.h"

namespace vorlaks::testing {
namespace {

// Whichever unit is written, the other is worked out from 1 mm Hg = 1.333224 hPa: 754 mm gives
// 1005.25, shown as 1005, and 800 hPa gives 600.05, shown as 600. The written unit comes first in
// the sentence. With a slash both values are given, so nothing is converted.
TEST(CisRemarks, PressureAtAerodromeLevelIsGivenInBothUnits) {
  // Fields in order: label, input, expected sentence, groups used. An input with a decimal point
  // expects tenths in both units, so QFE661.1 gives 881,4, while a whole number expects whole
  // numbers. In QFE661.1 71 NT the count is 1: the 71 and NT are left for whoever reads on.
  const RemarkCase rows[] = {
      {"mm Hg and hPa as written", "QFE747/0996",
       "Давление на уровне аэродрома 747 мм рт. ст. (996 мБар).", 1},
      {"three digits of hPa after the slash", "QFE747/996",
       "Давление на уровне аэродрома 747 мм рт. ст. (996 мБар).", 1},
      {"mm Hg alone: hPa with 1.333224, rounded", "QFE754",
       "Давление на уровне аэродрома 754 мм рт. ст. (1005 мБар).", 1},
      // Which unit three digits are in: 800 is the boundary.
      {"799 is mm Hg", "QFE799", "Давление на уровне аэродрома 799 мм рт. ст. (1065 мБар).", 1},
      {"800 is hPa", "QFE800", "Давление на уровне аэродрома 800 мБар (600 мм рт. ст.).", 1},
      {"four digits are hPa", "QFE0992", "Давление на уровне аэродрома 992 мБар (744 мм рт. ст.).",
       1},
      {"four digits below 800 are still hPa", "QFE0745",
       "Давление на уровне аэродрома 745 мБар (559 мм рт. ст.).", 1},
      // A point is the decimal point whatever the locale.
      {"a tenth of mm Hg: 640.0 x 1.333224 = 853.26", "QFE640.0",
       "Давление на уровне аэродрома 640,0 мм рт. ст. (853,3 мБар).", 1},
      {"Mongolian mm Hg", "QFE661.1 71 NT",
       "Давление на уровне аэродрома 661,1 мм рт. ст. (881,4 мБар).", 1},
      {"hPa in a group of its own", "QFE 872.9",
       "Давление на уровне аэродрома 872,9 мБар (654,7 мм рт. ст.).", 2},
      {"mm Hg in a group of its own", "QFE 754",
       "Давление на уровне аэродрома 754 мм рт. ст. (1005 мБар).", 2},
      // Beyond what an aerodrome can have, or malformed: stays as written.
      {"400 mm Hg is the least", "QFE400",
       "Давление на уровне аэродрома 400 мм рт. ст. (533 мБар).", 1},
      {"below 400 mm Hg", "QFE399", nullptr},
      {"above 1100 hPa", "QFE1101", nullptr},
      {"hPa after the slash below 500", "QFE747/0499", nullptr},
      {"mm Hg before the slash from 800 on", "QFE800/1067", nullptr},
      {"two decimals", "QFE 872.95", nullptr},
      {"a comma is no decimal point", "QFE642,6", nullptr},
      {"a point without digits after it", "QFE642.", nullptr},
      {"two digits of mm Hg", "QFE74/0996", nullptr},
      {"nothing after the slash", "QFE747/", nullptr},
      {"five digits after the slash", "QFE747/09960", nullptr},
      {"QFE alone", "QFE", nullptr},
      {"QFE before a word", "QFE MISG", nullptr},
  };
  expect_rows(read_cis_remark, rows);
  // The same table must hold when the pressure reader is called directly, so the general reader
  // and this one cannot drift apart.
  expect_rows(read_qfe, rows);
}

// A cloud base needs three or four digits, and its leading zero is dropped: QBB080 is 80 m. The
// landmark remarks span several groups, so a first word without its state, such as MT or MT PT, is
// refused as a whole.
TEST(CisRemarks, CloudBaseAndObscuredLandmarks) {
  const RemarkCase rows[] = {
      {"base in metres", "QBB200", "Высота нижней границы облаков 200 м.", 1},
      {"four digits", "QBB1500", "Высота нижней границы облаков 1500 м.", 1},
      {"leading zero", "QBB080", "Высота нижней границы облаков 80 м.", 1},
      {"two digits", "QBB20", nullptr},
      {"a letter in the height", "QBB2O0", nullptr},
      {"mountains", "MT OBSC QFE747", "Горы закрыты.", 2},
      {"mountains open", "MT OP", "Горы открыты.", 2},
      {"mountains partly", "MT PT OBSC", "Горы частично закрыты.", 3},
      {"masts", "MAST OBSC", "Мачты закрыты.", 2},
      {"obstacles", "OBST OBSC", "Препятствия закрыты.", 2},
      {"mountains in the North-American way", "MTNS OBSC", "Горы закрыты.", 2},
      {"MT alone", "MT", nullptr},
      {"MT PT without OBSC", "MT PT", nullptr},
  };
  expect_rows(read_cis_remark, rows);
}

// Wind follows the runway as three digits of direction, two of speed, an optional gust and a unit.
// The unit is required, which keeps the runway state group R24/290050 from being read as a wind.
// In R28//////MPS the first slash is the separator and the other five stand for the unmeasured
// direction and speed.
TEST(CisRemarks, WindOnARunway) {
  // In the zone rows the count is 2, the zone word plus its wind, even when another wind or a
  // pressure follows. TDZ R01/29004G06MPS END ... must stop before END.
  const RemarkCase rows[] = {
      {"metres per second as numbers", "R28/09003MPS", "Ветер на ВПП28 90 градусов 3 м/с.", 1},
      {"gusts", "R28/04006G11MPS", "Ветер на ВПП28 40 градусов 6 м/с с порывами до 11 м/с.", 1},
      {"a left runway", "R28L/09003MPS", "Ветер на ВПП28L 90 градусов 3 м/с.", 1},
      {"knots: 4 kt is 2.06 m/s", "R09/24004KT", "Ветер на ВПП09 240 градусов 2 м/с.", 1},
      {"calm", "R28/00000MPS", "Ветер на ВПП28: штиль.", 1},
      {"variable", "R28/VRB02MPS", "Ветер на ВПП28 переменный 2 м/с.", 1},
      {"not measured", "R28//////MPS", "Ветер на ВПП28: не определён.", 1},
      {"360 degrees", "R28/36003MPS", "Ветер на ВПП28 360 градусов 3 м/с.", 1},
      {"361 degrees", "R28/36103MPS", nullptr},
      {"a runway state group is not a wind", "R24/290050", nullptr},
      {"no unit", "R28/09003", nullptr},
      {"a one-digit runway", "R2/09003MPS", nullptr},
      {"a speed of one digit", "R28/0903MPS", nullptr},
      {"a gust without digits", "R28/09003GMPS", nullptr},
      // At the touchdown zone, the middle and the end.
      {"touchdown zone", "TDZ R01/29004G06MPS END R01/27003G05MPS",
       "Ветер в зоне приземления ВПП01 290 градусов 4 м/с с порывами до 6 м/с.", 2},
      {"end", "END R01/27003G05MPS QFE750/1000",
       "Ветер в конце ВПП01 270 градусов 3 м/с с порывами до 5 м/с.", 2},
      {"middle without a runway", "MID 09008G11MPS",
       "Ветер в середине ВПП 90 градусов 8 м/с с порывами до 11 м/с.", 2},
      {"touchdown zone without a wind", "TDZ", nullptr},
      {"touchdown zone before a runway state", "TDZ R01/290050", nullptr},
  };
  expect_rows(read_cis_remark, rows);
}

// Five remarks in a row give five sentences, which works only if each one ends exactly where the
// next begins. One group too many after TDZ would lose the END wind.
TEST(CisRemarks, RealSectionsLineByLine) {
  EXPECT_EQ(
      walk(read_cis_remark, "TDZ R01/29006G08MPS END R01/28005G07MPS QBB170 MT OBSC QFE746/0995"),
      (std::vector<std::string>{
          "Ветер в зоне приземления ВПП01 290 градусов 6 м/с с порывами до 8 м/с.",
          "Ветер в конце ВПП01 280 градусов 5 м/с с порывами до 7 м/с.",
          "Высота нижней границы облаков 170 м.",
          "Горы закрыты.",
          "Давление на уровне аэродрома 746 мм рт. ст. (995 мБар).",
      }));
  // Groups that no remark claims come out unchanged and in their place, so 100 and NT are kept
  // rather than dropped or joined to the pressure.
  EXPECT_EQ(walk(read_cis_remark, "QFE642.6 100 NT"),
            (std::vector<std::string>{
                "Давление на уровне аэродрома 642,6 мм рт. ст. (856,7 мБар).",
                "100",
                "NT",
            }));
}

}  // namespace
}  // namespace vorlaks::testing
