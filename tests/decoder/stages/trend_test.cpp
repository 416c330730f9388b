// NOSIG, TEMPO and BECMG with their time markers and groups, through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace vorlaks::testing {
namespace {

const Lines kHeading = {"Погода ABCD", "12:30GMT"};

TEST(Trend, KeywordsMarkersAndTheGroupsOfABlock) {
  const ScanCase cases[] = {
      {"no significant change", "NOSIG", {"Не ожидается значимых изменений погоды."}},
      {"markers in order, then visibility",
       "BECMG FM1200 TL1400 9999",
       {"Ожидается устойчивые изменения:", "начиная с 12:00GMT", "до 14:00GMT",
        "Видимость более 10 км."}},
      {"at",
       "TEMPO AT1830 3000",
       {"Ожидается непродолжительно:", "в 18:30GMT", "Видимость 3000 м."}},
      {"all three markers",
       "TEMPO FM1200 TL1400 AT1300",
       {"Ожидается непродолжительно:", "начиная с 12:00GMT", "до 14:00GMT", "в 13:00GMT"}},
      {"wind after a marker",
       "TEMPO FM1200 18005MPS 3000",
       {"Ожидается непродолжительно:", "начиная с 12:00GMT", "Ветер у земли 180 градусов 05 м/с.",
        "Видимость 3000 м."}},
      {"wind, varying direction and visibility at successive entries",
       "TEMPO 18005MPS 150V210 3000",
       {"Ожидается непродолжительно:", "Ветер у земли 180 градусов 05 м/с.",
        "Направление ветра меняется от 150 до 210 градусов.", "Видимость 3000 м."}},
      {"a marker out of order is not recognised",
       "TEMPO TL1400 FM1200",
       {"Ожидается непродолжительно:", "до 14:00GMT", "FM1200"}},
      {"a short marker gives short pieces",
       "BECMG FM12",
       {"Ожидается устойчивые изменения:", "начиная с 12:GMT"}},
      {"a bare marker", "BECMG FM", {"Ожидается устойчивые изменения:", "начиная с :GMT"}},
      {"a marker without a change indicator", "FM1200", {"FM1200"}},
      {"each keyword starts its own block",
       "TEMPO 3000 BECMG 9999",
       {"Ожидается непродолжительно:", "Видимость 3000 м.",
        "Ожидается устойчивые изменения:", "Видимость более 10 км."}},
      {"a keyword passed over by a block still starts one",
       "TEMPO FM1200 TEMPO 3000",
       {"Ожидается непродолжительно:", "начиная с 12:00GMT",
        "Ожидается непродолжительно:", "Видимость 3000 м."}},
      {"keyword last in the report", "TEMPO", {"Ожидается непродолжительно:"}},
      {"markers run to the end of the report",
       "BECMG FM1200 TL1400",
       {"Ожидается устойчивые изменения:", "начиная с 12:00GMT", "до 14:00GMT"}},
      {"lower case", "tempo nosig", {"tempo", "nosig"}},
      {"nothing after RMK",
       "RMK NOSIG TEMPO 3000",
       {"Примечания: (не раскодируются)", "NOSIG", "TEMPO", "3000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scanned(c.groups), c.lines);
  }
}

TEST(Trend, FailingWindInABlockStopsThePass) {
  // The entry holds the direction part written before the speed failed to convert.
  EXPECT_EQ(run("ABCD 301230Z TEMPO 270ABKT 3000"),
            (Outcome{{"Погода ABCD", "12:30GMT",
                      "Ожидается непродолжительно:", "Ветер у земли 270 градусов ", "3000"},
                     {},
                     "'AB' is not a valid floating point value"}));
}

TEST(Trend, WalkKeepsItsStepCountWhenVisibilityDeletesEntries) {
  // Miles written as two groups ("2 1/4SM") become one entry, and the walk does not shorten: after
  // two deletions its last two steps reach the marked RMK and the entry after it, so a TEMPO
  // standing right after RMK starts a block of its own.
  EXPECT_EQ(
      scanned("TEMPO 1 1/2SM TEMPO 2 1/4SM RMK TEMPO 3000"),
      (Lines{"Ожидается непродолжительно:", "Видимость 2410 м.",
             "Ожидается непродолжительно:", "Видимость 3620 м.", "Примечания: (не раскодируются)",
             "Ожидается непродолжительно:", "Видимость 3000 м."}));
  // With one deletion the extra step only reaches the marked RMK.
  EXPECT_EQ(scanned("TEMPO 1 1/2SM RMK TEMPO 3000"),
            (Lines{"Ожидается непродолжительно:", "Видимость 2410 м.",
                   "Примечания: (не раскодируются)", "TEMPO", "3000"}));
}

TEST(Trend, ThousandsOfBlocksAreAllDecoded) {
  constexpr std::size_t kBlocks = 3000;
  std::string report = "ABCD 301230Z";
  for (std::size_t i = 0; i < kBlocks; ++i) report += " TEMPO 1 1/2SM";
  const Outcome out = run(report);
  EXPECT_EQ(out.error, "");
  ASSERT_EQ(out.entries.size(), kHeading.size() + 2 * kBlocks);
  EXPECT_EQ(Lines(out.entries.begin(), out.entries.begin() + 2), kHeading);
  for (std::size_t i = 2; i < out.entries.size(); i += 2) {
    ASSERT_EQ(out.entries[i], "Ожидается непродолжительно:") << "entry " << i;
    ASSERT_EQ(out.entries[i + 1], "Видимость 2410 м.") << "entry " << i + 1;
  }
}

}  // namespace
}  // namespace vorlaks::testing
