// The pass as a whole: splitting, the order of the stages, the remarks marker, failures.
#include "decoder/pass.h"

#include <gtest/gtest.h>

#include "support.h"

namespace vorlaks::testing {
namespace {

// Follows a report through a whole decoding pass: how it is cut into entries, what the stages make
// of them, where decoding ends at the remarks, and what remains when a stage fails. Splitting is
// checked on a GroupList alone, while the other tests run the full chain of stages over one shared
// list. That list is rewritten in place, so a stopped pass shows finished sentences followed by
// raw groups.
struct SplitCase {
  const char* why;
  std::u32string_view report;
  std::vector<Text> groups;
};

// Each space closes an entry, even an empty one, and the text after the last space is added only
// when it is not empty. So three spaces alone give three empty entries, while one trailing space
// adds nothing.
TEST(Pass, SplitsAtEverySpaceOnly) {
  const SplitCase cases[] = {
      {"single spaces", U"METAR ABCD", {U"METAR", U"ABCD"}},
      {"a leading space gives an empty first entry", U" METAR ABCD", {U"", U"METAR", U"ABCD"}},
      {"two spaces give an empty entry", U"METAR  ABCD", {U"METAR", U"", U"ABCD"}},
      {"one trailing space gives nothing", U"METAR ABCD ", {U"METAR", U"ABCD"}},
      {"two trailing spaces give one empty entry", U"METAR ABCD  ", {U"METAR", U"ABCD", U""}},
      {"empty report", U"", {}},
      {"three spaces alone", U"   ", {U"", U"", U""}},
      {"a tab belongs to the group", U"A\tB C", {U"A\tB", U"C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    GroupList g;
    g.split(c.report);
    EXPECT_EQ(g.entries(), c.groups);
  }
}

// Values are partly converted and partly copied: SCT030 means 3000 feet, 914.4 m, which is cut to
// 910, while the wind speed keeps its leading zero as 05.
TEST(Pass, WorkedExampleEntryByEntry) {
  EXPECT_EQ(
      entries("METAR ABCD 301230Z 24005MPS 200V280 9999 R24/1200 SCT030 15/10 Q1013 NOSIG RMK "
              "QBB200"),
      (Lines{
          "Регулярное сообщение.",
          "Погода ABCD",
          "12:30GMT",
          "Ветер у земли 240 градусов 05 м/с.",
          "Направление ветра меняется от 200 до 280 градусов.",
          "Видимость более 10 км.",
          "Видимость на ВПП24 1200 м.",
          "Отдельные облака, нижняя кромка на 910 м.",
          "Температура воздуха 15 гр.Точка росы 10 гр.",
          "Приведенное давление 1013 мБар.",
          "Не ожидается значимых изменений погоды.",
          "Примечания: (не раскодируются)",
          "QBB200",
      }));
}

// The last RMK is the bound of the scan, not the first, which is why FEW030 between two markers is
// still decoded and BKN010 after the second is not.
TEST(Pass, RemarksEndTheScanRange) {
  // Without RMK the scan range runs to the last entry.
  EXPECT_EQ(entries("ABCD 301230Z FEW030").back(), "Следы облаков, нижняя кромка на 910 м.");
  // RMK at the scan start: nothing after it is decoded.
  EXPECT_EQ(entries("ABCD 301230Z RMK QBB200"),
            (Lines{"Погода ABCD", "12:30GMT", "Примечания: (не раскодируются)", "QBB200"}));
  // Two RMK: both marked; the groups between them are decoded, those after the second not.
  EXPECT_EQ(entries("ABCD 301230Z RMK FEW030 RMK BKN010"),
            (Lines{"Погода ABCD", "12:30GMT", "Примечания: (не раскодируются)",
                   "Следы облаков, нижняя кромка на 910 м.", "Примечания: (не раскодируются)",
                   "BKN010"}));
  // rmk is an ordinary group; a group after RMK that looks like cloud stays.
  EXPECT_EQ(entries("ABCD 301230Z rmk RMK BKN010"),
            (Lines{"Погода ABCD", "12:30GMT", "rmk", "Примечания: (не раскодируются)", "BKN010"}));
}

// NOSIG matches only as a whole group, so the closing sign is not stripped first.
TEST(Pass, ClosingEqualsSignKeepsTheLastGroupAsWritten) {
  EXPECT_EQ(entries("ABCD 301230Z Q1013 NOSIG=").back(), "NOSIG=");
}

TEST(Pass, ReportEndingWithItsVisibilityHasNothingToScan) {
  EXPECT_EQ(entries("ABCD 301230Z 9999"),
            (Lines{"Погода ABCD", "12:30GMT", "Видимость более 10 км."}));
}

// The minute piece of 3012A0Z is A0, which fails to convert. The two sentences before it stay, and
// the wind stage never runs, so 24005MPS is left raw.
TEST(Pass, FailingTimeGroupStopsWithTheListAsItStood) {
  EXPECT_EQ(run("METAR ABCD 3012A0Z 24005MPS"),
            (Outcome{{"Регулярное сообщение.", "Погода ABCD", "3012A0Z", "24005MPS"},
                     {},
                     "'A0' is not a valid integer value"}));
}

// A missing time is a notice, not an error. The callback runs in the middle of the pass, so it
// copies the entries: index 2 is still 24005MPS there and becomes the wind sentence afterwards.
TEST(Pass, NoticeSeesTheListAsItStandsAndThePassGoesOn) {
  GroupList groups;
  std::vector<Text> seen;
  PassOptions options;
  options.on_notice = [&](const GroupList& g, TextView notice) {
    seen = g.entries();
    EXPECT_EQ(notice, kMissingTimeNotice);
  };
  ReportValues values;
  EXPECT_EQ(run_pass(groups, values, U"METAR ABCD 24005MPS", options).error, std::nullopt);
  EXPECT_EQ(utf8_lines(seen), (Lines{"Регулярное сообщение.", "Погода ABCD", "24005MPS"}));
  EXPECT_EQ(to_utf8(groups.read(2)), "Ветер у земли 240 градусов 05 м/с.");
}

TEST(Pass, LongReportsOfKeywordsStayCorrect) {
  // Keywords far apart among other groups: each walk removes them all, in order.
  Text report = U"ABCD 301230Z";
  // The report has 2 + 3 * 500 = 1502 groups. METAR is hoisted first and COR after it, so COR
  // takes indexes 0 to 499, METAR 500 to 999, the station 1000 and the time 1001, with every X
  // behind them.
  for (int i = 0; i < 500; ++i) report += U" METAR X COR";
  const Decoded d = decode(report);
  ASSERT_EQ(d.entries.size(), 2u + 1500u);
  EXPECT_EQ(d.entries[0], U"Исправление предушего сообщения.");
  EXPECT_EQ(d.entries[499], U"Исправление предушего сообщения.");
  EXPECT_EQ(d.entries[500], U"Регулярное сообщение.");
  EXPECT_EQ(d.entries[1000], U"Погода ABCD");
  EXPECT_EQ(d.entries[1001], U"12:30GMT");
  EXPECT_EQ(d.entries.back(), U"X");
}

}  // namespace
}  // namespace vorlaks::testing
