// Wind shear on landing and take-off, through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace vorlaks::testing {
namespace {

// The keyword chooses the phrase, and whatever follows RWY in the next entry is copied behind it
// without a check, even when nothing follows. The two entries become one, so the list gets shorter
// while it is being walked; the rows with several keywords or runways check that no entry is
// skipped after a merge.
TEST(WindShear, KeywordAndRunwayMergeIntoOneEntry) {
  const ScanCase cases[] = {
      {"landing", "WSLDG RWY24", {"Сдвиг ветра при посадке на ВПП24"}},
      {"take-off", "WSTOF RWY06L", {"Сдвиг ветра при взлете с ВПП06L"}},
      {"runway without a designator", "WSLDG RWY", {"Сдвиг ветра при посадке на ВПП"}},
      {"any tail is copied", "WSLDG RWYXX", {"Сдвиг ветра при посадке на ВППXX"}},
      {"two pairs in a row",
       "WSLDG RWY24 WSTOF RWY06",
       {"Сдвиг ветра при посадке на ВПП24", "Сдвиг ветра при взлете с ВПП06"}},
      {"the entry after a merge is examined",
       "WSLDG RWY24 RWY06",
       {"Сдвиг ветра при посадке на ВПП24", "RWY06"}},
      {"a keyword before a pair stays",
       "WSLDG WSLDG RWY24",
       {"WSLDG", "Сдвиг ветра при посадке на ВПП24"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scanned(c.groups), c.lines);
  }
}

// A merge needs the exact upper-case keyword and, directly behind it, an entry that starts with
// RWY inside the scan range. If either is missing, both entries stay. In "WSLDG RMK RWY24" the
// neighbour is the remarks marker, so the runway group behind it is not reached.
TEST(WindShear, OtherFormsStayAsWritten) {
  const ScanCase cases[] = {
      {"runway group without RWY", "WSLDG R24", {"WSLDG", "R24"}},
      {"lower case", "wsldg RWY24", {"wsldg", "RWY24"}},
      {"the one-keyword form of real reports", "WS RWY24", {"WS", "RWY24"}},
      {"keyword last in the report", "WSLDG", {"WSLDG"}},
      {"keyword last in the scan range: RMK follows",
       "WSLDG RMK RWY24",
       {"WSLDG", "Примечания: (не раскодируются)", "RWY24"}},
      {"a pair after RMK is a remark",
       "WSLDG RWY24 RMK WSTOF RWY06",
       {"Сдвиг ветра при посадке на ВПП24", "Примечания: (не раскодируются)", "WSTOF", "RWY06"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scanned(c.groups), c.lines);
  }
}

TEST(WindShear, EachMergeShortensTheRangeTheTrendWalks) {
  // Two merges move RMK down by two; the trend walk must stop before it, so the TEMPO
  // after RMK stays a remark, while the one now last in the range is still found.
  EXPECT_EQ(
      scanned("WSLDG RWY24 WSTOF RWY06 TEMPO RMK TEMPO 3000"),
      (Lines{"Сдвиг ветра при посадке на ВПП24", "Сдвиг ветра при взлете с ВПП06",
             "Ожидается непродолжительно:", "Примечания: (не раскодируются)", "TEMPO", "3000"}));
}

// Each merge removes an entry, so the range must shrink 3000 times. The TEMPO after RMK shows
// whether it did: a range left too long would let the trend walk turn it into a heading.
TEST(WindShear, ThousandsOfPairsAllMerge) {
  constexpr int kPairs = 3000;
  std::string report = "ABCD 301230Z";
  for (int i = 0; i < kPairs; ++i) report += " WSLDG RWY24";
  report += " RMK TEMPO";
  const Outcome out = run(report);
  EXPECT_EQ(out.error, "");
  // Two heading entries, 3000 merged pairs, the remarks line and TEMPO make 3004. This has to be
  // an ASSERT, because the indexing below relies on the size.
  ASSERT_EQ(out.entries.size(), 2u + kPairs + 2u);
  for (std::size_t i = 2; i < 2u + kPairs; ++i) {
    // ASSERT ends the test at the first wrong entry instead of reporting thousands of them.
    ASSERT_EQ(out.entries[i], "Сдвиг ветра при посадке на ВПП24") << "entry " << i;
  }
  EXPECT_EQ(out.entries[2 + kPairs], "Примечания: (не раскодируются)");
  EXPECT_EQ(out.entries[3 + kPairs], "TEMPO");
}

}  // namespace
}  // namespace vorlaks::testing
