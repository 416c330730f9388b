// Runway-state groups: every part of the WMO tables, on both sides of each boundary.
#include "decoder/full/runway_state_reader.h"

#include <gtest/gtest.h>

#include "reader_cases.h"

namespace vorlaks::testing {
namespace {

// After the runway, R24/290050 splits into deposit 2, extent 9, depth 00 and friction 50. Runway
// numbers run from 01 to 36, and 51 to 86 mean the same runways on the right-hand side: 74 less 50
// is 24R. The last two rows differ: one has no groups at all, the other a single group without
// characters, and the reader must refuse both. NeverReadsPastAGroup cuts up these same rows, so a
// form added here is covered there too.
const ReadCase kRunways[] = {
    {"a runway",
     {"R24/290050"},
     "Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %, толщина отложений менее 1 мм, коэффициент сцепления 0,50."},
    {"a left runway",
     {"R24L/290050"},
     "Состояние ВПП24L: мокро или вода местами, степень загрязнения от 51 до 100 %, толщина отложений менее 1 мм, коэффициент сцепления 0,50."},
    {"a centre runway",
     {"R24C/CLRD62"},
     "Состояние ВПП24C: ВПП очищена, коэффициент сцепления 0,62."},
    {"the first runway number",
     {"R01/CLRD70"},
     "Состояние ВПП01: ВПП очищена, коэффициент сцепления 0,70."},
    {"the last runway number",
     {"R36/CLRD70"},
     "Состояние ВПП36: ВПП очищена, коэффициент сцепления 0,70."},
    {"no runway 00", {"R00/CLRD70"}, std::nullopt},
    {"no runway 37", {"R37/CLRD70"}, std::nullopt},
    {"50 is neither a runway nor a right-hand one", {"R50/CLRD70"}, std::nullopt},
    {"51 is runway 01 right",
     {"R51/CLRD70"},
     "Состояние ВПП01R: ВПП очищена, коэффициент сцепления 0,70."},
    {"86 is runway 36 right",
     {"R86/CLRD70"},
     "Состояние ВПП36R: ВПП очищена, коэффициент сцепления 0,70."},
    {"87 is no runway", {"R87/CLRD70"}, std::nullopt},
    {"88 is every runway",
     {"R88/CLRD70"},
     "Состояние всех ВПП: ВПП очищена, коэффициент сцепления 0,70."},
    {"89 is no runway", {"R89/CLRD70"}, std::nullopt},
    {"98 is no runway", {"R98/CLRD70"}, std::nullopt},
    {"99 repeats the last report",
     {"R99/421594"},
     "Состояние ВПП (повтор предыдущего сообщения): сухой снег, степень загрязнения от 11 до 25 %, толщина отложений 15 мм, эффективность торможения средняя/хорошая."},
    {"a side letter only after a runway number", {"R88L/CLRD70"}, std::nullopt},
    {"a side letter that is none", {"R24X/CLRD70"}, std::nullopt},
    // The old form, without "R" and "/".
    {"the old form",
     {"24290050"},
     "Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %, толщина отложений менее 1 мм, коэффициент сцепления 0,50."},
    {"the old form, right-hand runway",
     {"74290050"},
     "Состояние ВПП24R: мокро или вода местами, степень загрязнения от 51 до 100 %, толщина отложений менее 1 мм, коэффициент сцепления 0,50."},
    {"the old form, cleared",
     {"88CLRD95"},
     "Состояние всех ВПП: ВПП очищена, эффективность торможения хорошая."},
    {"the old form with slashes", {"15//99//"}, "ВПП15 не работает (очистка)."},
    // Parts not reported.
    {"depth not measured",
     {"R88/19//95"},
     "Состояние всех ВПП: влажно, степень загрязнения от 51 до 100 %, толщина отложений несущественна или не измерялась, эффективность торможения хорошая."},
    {"extent and depth not reported",
     {"R25L/0///70"},
     "Состояние ВПП25L: чисто и сухо, коэффициент сцепления 0,70."},
    {"nothing reported", {"R01///////"}, "Состояние ВПП01 не сообщается."},
    {"friction not reported after CLRD",
     {"R88/CLRD//"},
     "Состояние всех ВПП: ВПП очищена, коэффициент сцепления не сообщается."},
    // Closed by snow.
    {"closed by snow", {"R/SNOCLO"}, "Аэродром закрыт из-за снега."},
    {"closed by snow, without R/", {"SNOCLO"}, "Аэродром закрыт из-за снега."},
    {"SNOCLO is not for one runway", {"R24/SNOCLO"}, std::nullopt},
    // Not runway-state groups.
    {"a visual range", {"R24/1200"}, std::nullopt},
    {"one digit short", {"R24/29005"}, std::nullopt},
    {"one digit long", {"R24/2900501"}, std::nullopt},
    {"no slash", {"R24290050"}, std::nullopt},
    {"a slash too many", {"R24//290050"}, std::nullopt},
    {"the R is a capital", {"r24/290050"}, std::nullopt},
    {"CLRD with one digit", {"R88/CLRD7"}, std::nullopt},
    {"an old form of nine digits", {"242900501"}, std::nullopt},
    {"nothing at all", {}, std::nullopt},
    {"an empty group", {""}, std::nullopt},
};

// The rows leave the count at its default of 1, so a reading that also took a following group
// would fail. For a row without a line the reader must take 0 groups.
TEST(RunwayState, RunwaysAndForms) { expect_reads(read_runway_state, kRunways); }

// Every code figure of each part, with the rest of "R24/290050" around it.
std::string deposit_case(char e) { return std::string("R24/") + e + "90050"; }

TEST(RunwayState, Deposits) {
  // deposit_case() changes the deposit figure alone, so the rest of the sentence is the same for 1
  // to 9 and for a slash. Only the rows for 0 write their sentence out in full, because extent and
  // depth are dropped there, even when the group gives them, while friction stays.
  const std::string tail =
      ", степень загрязнения от 51 до 100 %, толщина отложений менее 1 мм, коэффициент сцепления 0,50.";
  // A slash is a valid figure that is worded as not reported, whereas a letter makes the reader
  // refuse the whole group rather than drop one part.
  const ReadCase cases[] = {
      // A clean and dry runway has no deposit whose extent or depth could be told.
      {"0", {deposit_case('0')}, "Состояние ВПП24: чисто и сухо, коэффициент сцепления 0,50."},
      {"0 without an extent",
       {"R24/0///50"},
       "Состояние ВПП24: чисто и сухо, коэффициент сцепления 0,50."},
      {"1", {deposit_case('1')}, "Состояние ВПП24: влажно" + tail},
      {"2", {deposit_case('2')}, "Состояние ВПП24: мокро или вода местами" + tail},
      {"3", {deposit_case('3')}, "Состояние ВПП24: иней или изморозь" + tail},
      {"4", {deposit_case('4')}, "Состояние ВПП24: сухой снег" + tail},
      {"5", {deposit_case('5')}, "Состояние ВПП24: мокрый снег" + tail},
      {"6", {deposit_case('6')}, "Состояние ВПП24: слякоть" + tail},
      {"7", {deposit_case('7')}, "Состояние ВПП24: лёд" + tail},
      {"8", {deposit_case('8')}, "Состояние ВПП24: уплотнённый или укатанный снег" + tail},
      {"9", {deposit_case('9')}, "Состояние ВПП24: замёрзшие колеи или гребни" + tail},
      {"not reported", {deposit_case('/')}, "Состояние ВПП24: вид отложений не сообщается" + tail},
      {"a letter", {deposit_case('X')}, std::nullopt},
  };
  expect_reads(read_runway_state, cases);
}

TEST(RunwayState, Extents) {
  // Puts the extent figure after deposit 2 and keeps depth 00 and friction 50: with('5') gives
  // R24/250050.
  const auto with = [](char c) {
    return std::vector<std::string>{std::string("R24/2") + c + "0050"};
  };
  const auto line = [](const std::string& extent) {
    return "Состояние ВПП24: мокро или вода местами, степень загрязнения " + extent +
           ", толщина отложений менее 1 мм, коэффициент сцепления 0,50.";
  };
  // The figures are codes, not a scale: 1, 2, 5 and 9 stand for bands of growing width, and the
  // undefined ones between them must not be taken for the nearest band. One undefined figure
  // refuses the group, even though its other parts are sound.
  const ReadCase cases[] = {
      {"0 is not defined", with('0'), std::nullopt},
      {"1", with('1'), line("10 % и менее")},
      {"2", with('2'), line("от 11 до 25 %")},
      {"3 is not defined", with('3'), std::nullopt},
      {"4 is not defined", with('4'), std::nullopt},
      {"5", with('5'), line("от 26 до 50 %")},
      {"6 is not defined", with('6'), std::nullopt},
      {"8 is not defined", with('8'), std::nullopt},
      {"9", with('9'), line("от 51 до 100 %")},
      {"not reported", with('/'), line("не сообщается")},
  };
  expect_reads(read_runway_state, cases);
}

TEST(RunwayState, Depths) {
  // Depth takes two characters, so they are given as a string: with("92") makes R24/299250.
  const auto with = [](const char* ee) {
    return std::vector<std::string>{std::string("R24/29") + ee + "50"};
  };
  const auto line = [](const std::string& depth) {
    return "Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %, " + depth +
           ", коэффициент сцепления 0,50.";
  };
  // Up to 90 the code is the depth in millimetres. From 92 to 97 it goes in steps of 5 cm, (code -
  // 90) * 5: 92 is 10 cm, 93 is 15 cm and 97 is 35 cm. Code 98 is open-ended, and 99 is no depth
  // at all but a closed runway, which has its own test below. Both characters must be digits or
  // both slashes, so "1/" is refused.
  const ReadCase cases[] = {
      {"00", with("00"), line("толщина отложений менее 1 мм")},
      {"01", with("01"), line("толщина отложений 1 мм")},
      {"90", with("90"), line("толщина отложений 90 мм")},
      {"91 is not used", with("91"), std::nullopt},
      {"92", with("92"), line("толщина отложений 10 см")},
      {"93", with("93"), line("толщина отложений 15 см")},
      {"97", with("97"), line("толщина отложений 35 см")},
      {"98", with("98"), line("толщина отложений 40 см и более")},
      {"not measured", with("//"), line("толщина отложений несущественна или не измерялась")},
      {"half a slash", with("1/"), std::nullopt},
  };
  expect_reads(read_runway_state, cases);
}

// Depth 99: the runway is out of service while it is cleared, which is said first, and then
// whatever else the group reports.
TEST(RunwayState, AClosedRunwayIsSaidFirst) {
  // Here parts given as slashes are left out instead of being worded as not reported, and the
  // depth is never mentioned, since 99 has been used up by the opening words. The row with five
  // slashes after R88 is too long: past the separator it has eight characters where the form has
  // six.
  const ReadCase cases[] = {
      {"nothing else reported", {"R14///99//"}, "ВПП14 не работает (очистка)."},
      {"the deposit, extent and friction reported",
       {"R24/299950"},
       "ВПП24 не работает (очистка), мокро или вода местами, степень загрязнения от 51 до 100 %, "
       "коэффициент сцепления 0,50."},
      {"all runways", {"R88/////99//"}, std::nullopt},
      {"all runways in the group's form", {"R88///99//"}, "Все ВПП не работают (очистка)."},
      {"the old form", {"14//99//"}, "ВПП14 не работает (очистка)."},
  };
  expect_reads(read_runway_state, cases);
}

TEST(RunwayState, Frictions) {
  const auto with = [](const char* bb) {
    return std::vector<std::string>{std::string("R24/2900") + bb};
  };
  // The friction phrase is passed whole because its noun changes with the code: a coefficient, a
  // braking efficiency or a measurement.
  const auto line = [](const std::string& friction) {
    return "Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %, "
           "толщина отложений менее 1 мм, " +
           friction + ".";
  };
  // Codes 01 to 90 are hundredths of the coefficient, so 01 must keep its zero as 0,01. Codes 91
  // to 95 are grades in words, and 99 says that the measurement is unreliable. The last row shows
  // that the CLRD form holds to the same limits.
  const ReadCase cases[] = {
      {"00 is not defined", with("00"), std::nullopt},
      {"01", with("01"), line("коэффициент сцепления 0,01")},
      {"90", with("90"), line("коэффициент сцепления 0,90")},
      {"91", with("91"), line("эффективность торможения плохая")},
      {"92", with("92"), line("эффективность торможения плохая/средняя")},
      {"93", with("93"), line("эффективность торможения средняя")},
      {"94", with("94"), line("эффективность торможения средняя/хорошая")},
      {"95", with("95"), line("эффективность торможения хорошая")},
      {"96 is not defined", with("96"), std::nullopt},
      {"98 is not defined", with("98"), std::nullopt},
      {"99", with("99"), line("измерение сцепления ненадёжно")},
      {"not reported", with("//"), line("коэффициент сцепления не сообщается")},
      {"CLRD with 96", {"R24/CLRD96"}, std::nullopt},
  };
  expect_reads(read_runway_state, cases);
}

// The readings are thrown away, because a cut group may or may not have a meaning; only an access
// outside the text can fail here, and only in a build that detects it. Rows whose first group is
// missing or empty add no prefixes.
TEST(RunwayState, NeverReadsPastAGroup) { read_every_prefix(read_runway_state, kRunways); }

}  // namespace
}  // namespace vorlaks::testing
