// Clear sky and cloud layers, through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace vorlaks::testing {
namespace {

struct SkyCase {
  const char* why;
  const char* group;
  const char* line;
};

TEST(Sky, CloudBaseInHundredsOfFeetBecomesMetresRoundedToTens) {
  const SkyCase cases[] = {
      {"few", "FEW030", "Следы облаков, нижняя кромка на 910 м."},
      {"scattered", "SCT025", "Отдельные облака, нижняя кромка на 760 м."},
      {"cloud type after the base is dropped", "BKN020CB",
       "Рассеянная облачность, нижняя кромка на 610 м."},
      {"overcast, lowest non-zero base", "OVC001", "Сплошная облачность, нижняя кромка на 30 м."},
      {"zero base", "OVC000", "Сплошная облачность, нижняя кромка на 0 м."},
      {"36.58 tens round up, not down", "FEW012", "Следы облаков, нижняя кромка на 370 м."},
      {"highest base", "OVC999", "Сплошная облачность, нижняя кромка на 30450 м."},
      {"only three digits are the base", "OVC0100", "Сплошная облачность, нижняя кромка на 300 м."},
      {"an exponent gives the exact metres, beyond 32 bits", "FEW1E9",
       "Следы облаков, нижняя кромка на 30479999020 м."},
      {"a signed base keeps its sign", "FEW-01", "Следы облаков, нижняя кромка на -30 м."},
      {"minus zero is written as zero", "FEW-00", "Следы облаков, нижняя кромка на 0 м."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scanned(c.group), Lines{c.line});
  }
}

TEST(Sky, ClearSkyIsTheWholeGroup) {
  EXPECT_EQ(scanned("CLR SKC"), (Lines{"Небо чистое.", "Небо чистое."}));
}

TEST(Sky, GroupsThatAreNotCloudLayersStayAsWritten) {
  const char* const cases[] = {
      "BKN///",    // missing base
      "FEW///CB",  // missing base with cloud type
      "FEW",       // no base at all
      "FEW//",     // short missing base
      "few030",    // lower case
      "SKC1",      // clear sky is compared whole
      "CLRX",
      "VV001",  // vertical visibility is not a cloud layer
      "NSC",
  };
  for (const char* group : cases) {
    SCOPED_TRACE(group);
    EXPECT_EQ(scanned(group), Lines{group});
  }
}

TEST(Sky, EveryGroupOfTheScanRangeAndNothingAfterRemarks) {
  // An empty entry between two layers, a layer inside a trend, and one after RMK.
  EXPECT_EQ(scanned("FEW030  SCT025 TEMPO BKN010 RMK BKN010"),
            (Lines{"Следы облаков, нижняя кромка на 910 м.", "",
                   "Отдельные облака, нижняя кромка на 760 м.",
                   "Ожидается непродолжительно:", "Рассеянная облачность, нижняя кромка на 300 м.",
                   "Примечания: (не раскодируются)", "BKN010"}));
}

TEST(Sky, BaseFollowsTheDecimalSeparator) {
  EXPECT_EQ(scanned("FEW,5", U','), Lines{"Следы облаков, нижняя кромка на 20 м."});
  EXPECT_EQ(scanned("FEW,5", U'.'), Lines{"FEW,5"});
}

}  // namespace
}  // namespace vorlaks::testing
