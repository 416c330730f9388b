// The runway visual range group after the prevailing visibility.
#include "decoder/stages/runway_range.h"

#include <gtest/gtest.h>

#include "support.h"

namespace vorlaks::testing {
namespace {

const std::string kHead = "ABCD 301230Z 9999 ";
const Lines kHeadLines = {"Погода ABCD", "12:30GMT", "Видимость более 10 км."};

const StageCase kRunway[] = {
    // Values as written keep every character.
    {"one value", "R24/1200", "Видимость на ВПП24 1200 м.", 1},
    {"runway with a side letter", "R06L/0800", "Видимость на ВПП06L 0800 м.", 1},
    {"more than", "R24/P1500", "Видимость на ВПП24 P1500 м.", 1},
    {"tendency letter", "R24/1200U", "Видимость на ВПП24 1200U м.", 1},
    {"range", "R24/0600V1200", "Видимость на ВПП24 минимальная 0600 м, максимальная 1200 м.", 1},
    {"range with marks", "R25/0600VP2000D",
     "Видимость на ВПП25 минимальная 0600 м, максимальная P2000D м.", 1},
    {"a runway-state group reads as one value", "R24/290050", "Видимость на ВПП24 290050 м.", 1},
    // Feet: metres cut down to whole tens.
    {"feet", "R24/1200FT", "Видимость на ВПП24 360 м.", 1},
    {"range in feet", "R24/0600V1200FT",
     "Видимость на ВПП24 минимальная 180 м, максимальная 360 м.", 1},
    {"range in feet with a trailing tendency", "R10/2600V6000FT/N",
     "Видимость на ВПП10 минимальная 790 м, максимальная 1820 м.", 1},
    // "P" and "M" in front of feet stay in front of the metres, as they do without feet.
    {"more than, in feet", "R24/P1500FT", "Видимость на ВПП24 P450 м.", 1},
    {"less than, in feet", "R24/M0600FT", "Видимость на ВПП24 M180 м.", 1},
    {"a range in feet above its top", "R24/0600VP6000FT",
     "Видимость на ВПП24 минимальная 180 м, максимальная P1820 м.", 1},
    {"a range in feet below its bottom", "R24/M0600V1200FT",
     "Видимость на ВПП24 минимальная M180 м, максимальная 360 м.", 1},
    {"more than, with a tendency after the feet", "R35/P6000FT/N", "Видимость на ВПП35 P1820 м.",
     1},
    // Not a runway group: kept, the position stays.
    {"no slash", "RMK", "RMK", 0},
    {"no R first", "SCT030", "SCT030", 0},
    {"the R is case-sensitive", "r24/1200", "r24/1200", 0},
    {"an empty entry", "", "", 0},
};

TEST(RunwayRange, GroupBecomesOneSentenceAndThePositionMovesByOne) {
  // A second runway group after it is left alone.
  expect_stage_rows(
      kRunway, [](GroupList& g, int at) { return decode_runway_range(g, at, U'.'); }, "R06/0800",
      kHead, kHeadLines);
}

struct FeetCase {
  const char* feet;
  const char* metres;
};

TEST(RunwayRange, FeetBecomeMetresCutDownToTens) {
  const FeetCase cases[] = {
      {"0", "0"},       {"20", "0"},  // 6.1 m: cut, not rounded
      {"50", "10"},     {"100", "30"},   {"2000", "600"},
      {"2600", "790"},   // 792.48 m
      {"4000", "1210"},  // 1219.2 m: rounding would give 1220
      {"6000", "1820"}, {"-100", "-30"}, {"1E20", "30479999024640030720"},  // beyond 64 bits, exact
  };
  for (const FeetCase& c : cases) {
    SCOPED_TRACE(c.feet);
    GroupList g = list_of({std::string("R24/") + c.feet + "FT"});
    EXPECT_EQ(decode_runway_range(g, 0, U'.'), 1);
    EXPECT_EQ(to_utf8(g.read(0)), std::string("Видимость на ВПП24 ") + c.metres + " м.");
  }
}

TEST(RunwayRange, FeetUseTheDecimalSeparatorGiven) {
  EXPECT_EQ(run(kHead + "R24/1200,5FT", U',').entries.back(), "Видимость на ВПП24 360 м.");
  EXPECT_EQ(run(kHead + "R24/1200,5FT", U'.').error,
            "'1200,5' is not a valid floating point value");
}

TEST(RunwayRange, PositionPastTheEndChangesNothing) {
  GroupList g = list_of({"R24/1200"});
  EXPECT_EQ(decode_runway_range(g, 1, U'.'), 1);
  EXPECT_EQ(decode_runway_range(g, 4, U'.'), 4);
  EXPECT_EQ(utf8_lines(g.entries()), (Lines{"R24/1200"}));
}

struct FailureCase {
  const char* why;
  const char* group;
  const char* entry;  // what the entry holds when the pass stops
  const char* message;
};

TEST(RunwayRange, FeetThatAreNotANumberStopThePass) {
  const FailureCase cases[] = {
      {"no value", "R24/FT", "R24/FT", "'' is not a valid floating point value"},
      {"a letter other than P or M", "R24/A1500FT", "R24/A1500FT",
       "'A1500' is not a valid floating point value"},
      {"a lower-case p", "R24/p1500FT", "R24/p1500FT",
       "'p1500' is not a valid floating point value"},
      // After a "P" or "M" the message names the number that follows it.
      {"a second letter after the P", "R24/PP100FT", "R24/PP100FT",
       "'P100' is not a valid floating point value"},
      {"a P with no number", "R24/PFT", "R24/PFT", "'' is not a valid floating point value"},
      {"the minimum fails before anything is written", "R24/MXV1200FT", "R24/MXV1200FT",
       "'X' is not a valid floating point value"},
      {"the maximum fails after the minimum is written", "R24/0600VPXFT",
       "Видимость на ВПП24 минимальная 180 м,", "'X' is not a valid floating point value"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.why);
    Lines expected = kHeadLines;
    expected.emplace_back(c.entry);
    expected.emplace_back("FEW020");
    EXPECT_EQ(run(kHead + c.group + " FEW020"), (Outcome{expected, {}, c.message}));
  }
}

TEST(RunwayRange, OnlyTheFirstGroupIsDecodedHere) {
  // The second lies in the scan range; the temperature stage sees a "/" at position 4 but
  // writes no dew point without a temperature.
  EXPECT_EQ(entries(kHead + "R24/1200 R06/0800 R24L/0800"),
            (Lines{"Погода ABCD", "12:30GMT", "Видимость более 10 км.",
                   "Видимость на ВПП24 1200 м.", "R06/0800", "R24L/0800"}));
}

}  // namespace
}  // namespace vorlaks::testing
