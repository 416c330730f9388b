// The prevailing visibility group: metres, special values, kilometres, statute miles.
#include "decoder/visibility.h"

#include <gtest/gtest.h>

#include "support.h"

namespace vorlaks::testing {
namespace {

// Ends in a space, because the tests append the group under test directly. The station and time
// come first so that the group stands where the pass expects the visibility.
const std::string kHead = "ABCD 301230Z ";
// What kHead turns into, and the start of the expected entries; the two must be changed together.
// The day, 30, does not appear in the line of the time.
const Lines kHeadLines = {"Погода ABCD", "12:30GMT"};

// Puts the groups back into report text. The separator depends on what has been collected so far,
// so there is no space in front of the first group: {"1", "2SM"} becomes "1 2SM".
std::string joined(const Lines& groups) {
  std::string out;
  for (const std::string& group : groups) out += (out.empty() ? "" : " ") + group;
  return out;
}

// The last number is how far the position moves: 1 when the group was decoded, 0 when it was left
// for the next stage. "10SM" is 16.09 km, so 16, and "6SM" is 9.66, so 10. Fractions are cut, not
// rounded: "3/4SM" is 1207 m and gives 1200, "2 1/4SM" is 3621 m and gives 3620.
const StageCase kVisibility[] = {
    // Special values.
    {"more than 10 km", "9999", "Видимость более 10 км.", 1},
    {"ceiling and visibility OK", "CAVOK", "Видимость не ограничена. Облаков нет.", 1},
    {"not observed", "/////", "Видимость неустановлена.", 1},
    {"a direction letter is not shown with a special value", "9999N", "Видимость более 10 км.", 1},
    // Metres, digits as written.
    {"leading zero stays", "0800", "Видимость 0800 м.", 1},
    {"a leading P is dropped", "P6000", "Видимость 6000 м.", 1},
    {"two-letter direction", "4000NE",
     "Видимость 4000 м. Минимальная в направлении на северо-восток.", 1},
    {"south-west", "1500SW", "Видимость 1500 м. Минимальная в направлении на юго-запад.", 1},
    {"one-letter direction", "2000N", "Видимость 2000 м. Минимальная в направлении на север.", 1},
    {"east", "3000E", "Видимость 3000 м. Минимальная в направлении на восток.", 1},
    {"the largest 32-bit integer is a number", "2147483647", "Видимость 2147483647 м.", 1},
    {"one more is not, and nothing else matches", "2147483648", "2147483648", 0},
    {"three digits are too short", "999", "999", 0},
    // Kilometres, copied as written.
    {"kilometres", "10KM", "Видимость 10 км.", 1},
    {"M is less than", "M5KM", "Видимость менее 5 км.", 1},
    {"P is more than", "P10KM", "Видимость более 10 км.", 1},
    {"a P already dropped from a short group stays dropped", "P5KM", "Видимость 5 км.", 1},
    // Whole statute miles: 1.609344 km each, rounded to whole kilometres.
    {"10 miles", "10SM", "Видимость 16 км.", 1},
    {"6 miles", "6SM", "Видимость 10 км.", 1},
    {"P6SM: the P is dropped and not set back", "P6SM", "Видимость 10 км.", 1},
    {"P10SM: the P is set back and means more than", "P10SM", "Видимость более 16 км.", 1},
    {"beyond 32 bits, exact", "2000000000SM", "Видимость 3218688000 км.", 1},
    // Fractions: metres cut down to whole tens.
    {"half a mile", "1/2SM", "Видимость 800 м.", 1},
    {"three quarters", "3/4SM", "Видимость 1200 м.", 1},
    {"less than a quarter", "M1/4SM", "Видимость менее 400 м.", 1},
    {"beyond 32 bits, exact", "2000000000/1SM", "Видимость 3218688000000 м.", 1},
    // Slashes alone in place of the miles: not measured, as "/////" says.
    {"an automatic station that could not measure", "////SM", "Видимость неустановлена.", 1},
    {"one slash is enough", "/SM", "Видимость неустановлена.", 1},
    {"P/SM: the P is dropped and not set back", "P/SM", "Видимость неустановлена.", 1},
    // Whole miles and a fraction as two groups: the second is deleted.
    {"one and a half", "1 1/2SM", "Видимость 2410 м.", 1},
    {"two and a quarter", "2 1/4SM", "Видимость 3620 м.", 1},
    // Not a visibility group.
    {"weather, then cloud", "BR", "BR", 0},
    {"an empty entry", "", "", 0},
    {"P alone", "P", "P", 0},
};

// Two groups such as "1 1/2SM" also move the position by one, since they end up as a single entry.
TEST(Visibility, GroupBecomesOneSentenceAndThePositionMovesByOne) {
  expect_stage_rows(
      kVisibility,
      [](GroupList& g, int at) {
        // A new object for each call, so nothing read in one row reaches the next. It is not
        // looked at here, because these rows check the sentence and the position; the numbers have
        // their own tables in the tests of the values.
        VisibilityValues values;
        return decode_visibility(g, at, U'.', values);
      },
      "FEW020", kHead, kHeadLines);
}

TEST(Visibility, PositionPastTheEndChangesNothing) {
  VisibilityValues values;
  GroupList empty;
  EXPECT_EQ(decode_visibility(empty, 0, U'.', values), 0);
  EXPECT_EQ(empty.size(), 0);

  // "1" could be the whole miles of "1 1/2SM", which makes the stage look at the following entry.
  // Here there is none, so it must neither read past the end nor change the list.
  GroupList g = list_of({"1"});
  EXPECT_EQ(decode_visibility(g, 0, U'.', values), 0) << "whole miles with nothing after them";
  // Position 1 is just past the end and 5 is well beyond it; both come back as given, so a caller
  // can go on to the next stage without a check of its own.
  EXPECT_EQ(decode_visibility(g, 1, U'.', values), 1);
  EXPECT_EQ(decode_visibility(g, 5, U'.', values), 5);
  EXPECT_EQ(utf8_lines(g.entries()), (Lines{"1"}));
}

TEST(Visibility, MilesUseTheDecimalSeparatorGiven) {
  // With the comma as separator "2,5" is 2.5 miles, 4.02 km, so 4. With the point the same text is
  // no number, and the message quotes it without the unit.
  EXPECT_EQ(run(kHead + "2,5SM", U',').entries.back(), "Видимость 4 км.");
  EXPECT_EQ(run(kHead + "2,5SM", U'.').error, "'2,5' is not a valid floating point value");
}

// The groups are kept as a list because they serve twice: joined into the report, and one by one
// as the entries expected afterwards.
struct FailureCase {
  const char* why;
  Lines groups;
  const char* message;
};

TEST(Visibility, StatuteMilesThatDoNotComputeStopThePassWithTheGroupsKept) {
  // Overflow counts as an error as well: 1.5E308 miles x 1.609344 and 1E300 / 1E-300 both pass the
  // largest double, about 1.8E308. Where a fraction follows another group, that group is converted
  // first, so "BR 1/2SM" complains about BR and not about the fraction.
  const FailureCase cases[] = {
      {"zero divisor", {"1/0SM"}, "Floating point division by zero"},
      {"zero by zero", {"0/0SM"}, "Invalid floating point operation"},
      {"the divisor is not a number", {"1/XSM"}, "'X' is not a valid floating point value"},
      {"M then no number", {"MSM"}, "'' is not a valid floating point value"},
      {"no slash before SM", {"SM"}, "'' is not a valid floating point value"},
      {"something after the SM", {"//SM5"}, "'' is not a valid floating point value"},
      {"P////SM: the P is set back and no number follows it",
       {"P////SM"},
       "'' is not a valid floating point value"},
      {"too many kilometres for a double", {"1.5E308SM"}, "Invalid floating point operation"},
      {"a fraction too large for a double", {"1E300/1E-300SM"}, "Invalid floating point operation"},
      {"the group before a fraction is tried first",
       {"BR", "1/2SM"},
       "'BR' is not a valid floating point value"},
      {"then the numerator of the second group",
       {"1", "X/2SM"},
       "'X' is not a valid floating point value"},
      {"a second group without a slash has no numerator",
       {"1", "2SM"},
       "'' is not a valid floating point value"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.why);
    // The head was decoded before the stop, the failing groups stand as written, and FEW020 stays
    // raw because no later stage ran.
    Lines expected = kHeadLines;
    expected.insert(expected.end(), c.groups.begin(), c.groups.end());
    expected.emplace_back("FEW020");
    EXPECT_EQ(run(kHead + joined(c.groups) + " FEW020"), (Outcome{expected, {}, c.message}));
  }
}

TEST(Visibility, SplitFractionLeavesTheListOneShorter) {
  // Six groups go in and five entries come out. Had the position moved by two for the pair,
  // R24/1200 would have been skipped and left undecoded. FEW020 is 609.6 m, shown as 610.
  EXPECT_EQ(entries(kHead + "1 1/2SM R24/1200 FEW020"),
            (Lines{"Погода ABCD", "12:30GMT", "Видимость 2410 м.", "Видимость на ВПП24 1200 м.",
                   "Следы облаков, нижняя кромка на 610 м."}));
}

TEST(Visibility, NotAVisibilityGroupIsLeftForTheRunwayStage) {
  // The visibility stage leaves the position on R24/1200, so the runway stage gets the same entry;
  // moving on regardless would lose it.
  EXPECT_EQ(entries(kHead + "24005MPS R24/1200"),
            (Lines{"Погода ABCD", "12:30GMT", "Ветер у земли 240 градусов 05 м/с.",
                   "Видимость на ВПП24 1200 м."}));
}

}  // namespace
}  // namespace vorlaks::testing
