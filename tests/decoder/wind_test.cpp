// The surface wind group and the group of a varying wind direction.
#include "decoder/wind.h"

#include <gtest/gtest.h>

#include "support.h"

namespace vorlaks::testing {
namespace {

// The trailing space lets a test append its wind group directly. The unnamed namespace keeps this
// name, and FailureCase below, apart from those of the other test files.
const std::string kHead = "ABCD 301230Z ";
// The decoded form of kHead, expected in front of the entries of a full pass; change it together
// with kHead.
const Lines kHeadLines = {"Погода ABCD", "12:30GMT"};

// The first three characters are the direction and the rest up to the unit is the speed, so
// "270120KT" is 120 kt: 61.7 m/s, shown as 62. "27009KMH" is exactly 2.5 and goes down to 2,
// "27027KMH" is 7.5 and goes up to 8. Knots become km/h and then m/s: 25 x 1.852 / 3.6 = 12.86, so
// 13. MPS is not computed at all, which is why "05" keeps its zero and "//" raises no error.
const StageCase kWind[] = {
    // Metres per second: the pieces are copied as written.
    {"leading zeros stay", "27005MPS", "Ветер у земли 270 градусов 05 м/с.", 1},
    {"gust", "27005G12MPS", "Ветер у земли 270 градусов 05 м/с с порывами до 12 м/с.", 1},
    {"variable", "VRB02MPS", "Ветер у земли переменный, слабый 02 м/с.", 1},
    {"slashes are copied too", "270//MPS", "Ветер у земли 270 градусов // м/с.", 1},
    {"calm", "00000MPS", "У земли штиль.", 1},
    // Kilometres per hour, divided by 3.6 and rounded halves to even.
    {"missing wind", "/////KMH", "Ветер не определен.", 1},
    {"18 km/h is 5 m/s", "27018KMH", "Ветер у земли 270 градусов 5 м/с.", 1},
    {"2.5 rounds down to even", "27009KMH", "Ветер у земли 270 градусов 2 м/с.", 1},
    {"7.5 rounds up to even", "27027KMH", "Ветер у земли 270 градусов 8 м/с.", 1},
    {"beyond 32 bits, exact", "2709000000000KMH", "Ветер у земли 270 градусов 2500000000 м/с.", 1},
    // Knots: 1.852 km/h per knot.
    {"knots with a gust", "18015G25KT", "Ветер у земли 180 градусов 8 м/с с порывами до 13 м/с.",
     1},
    {"30 kt is 15.43 m/s (1.862 would give 16)", "27030KT", "Ветер у земли 270 градусов 15 м/с.",
     1},
    {"variable in knots", "VRB03KT", "Ветер у земли переменный, слабый 2 м/с.", 1},
    {"three-digit speed", "270120KT", "Ветер у земли 270 градусов 62 м/с.", 1},
    {"calm in knots", "00000KT", "У земли штиль.", 1},
    {"the calm group must match whole", "00000G05KT",
     "Ветер у земли 000 градусов 0 м/с с порывами до 3 м/с.", 1},
    // Several unit texts: decoded once, by the first of MPS, KMH, KT.
    {"metres per second win over knots", "27005MPSKT", "Ветер у земли 270 градусов 05 м/с.", 1},
    {"kilometres per hour win over knots", "27036KMHKT", "Ветер у земли 270 градусов 10 м/с.", 1},
    // Not a wind group: kept, the position stays.
    {"visibility is not wind", "9999", "9999", 0},
    {"units are case-sensitive", "27005mps", "27005mps", 0},
    {"an empty entry", "", "", 0},
};

TEST(Wind, GroupBecomesOneSentenceAndThePositionMovesByOne) {
  // The wind group after it is never touched.
  expect_stage_rows(
      kWind,
      [](GroupList& g, int at) {
        // Made anew for each call and then dropped: the rows check the sentence and the position,
        // not the numbers.
        WindValues values;
        return decode_wind(g, at, U'.', values);
      },
      "27010KT", kHead, kHeadLines);
}

TEST(Wind, SeveralUnitTextsLeaveTheNextGroupForTheVisibility) {
  // The group names two units but is one entry, so the position may move by one only. Moving once
  // per unit would step over 9999, and it would stay undecoded.
  EXPECT_EQ(entries(kHead + "27005MPSKT 9999"),
            (Lines{"Погода ABCD", "12:30GMT", "Ветер у земли 270 градусов 05 м/с.",
                   "Видимость более 10 км."}));
}

TEST(Wind, PositionPastTheEndChangesNothing) {
  WindValues values;
  GroupList g = list_of({"27005MPS"});
  // Position 1 is the first one past the end of this list. It must come back unchanged, and the
  // group at 0, a valid wind, must not be decoded in its place.
  EXPECT_EQ(decode_wind(g, 1, U'.', values), 1);
  EXPECT_EQ(decode_wind(g, 7, U'.', values), 7);
  EXPECT_EQ(utf8_lines(g.entries()), (Lines{"27005MPS"}));
}

TEST(Wind, SpeedUsesTheDecimalSeparatorGiven) {
  // With the comma "14,4" is 14.4 km/h, exactly 4 m/s. With the point it is no number, and the
  // pass stops with the text of the speed in its message.
  EXPECT_EQ(run(kHead + "27014,4KMH", U',').entries.back(), "Ветер у земли 270 градусов 4 м/с.");
  EXPECT_EQ(run(kHead + "27014,4KMH", U'.').error, "'14,4' is not a valid floating point value");
}

// Holds a whole Outcome, unlike a row that lists kept groups, because the failing entry is neither
// as written nor finished.
struct FailureCase {
  const char* why;
  const char* report;
  Outcome outcome;
};

TEST(Wind, SpeedThatIsNotANumberStopsThePassWithTheDirectionShown) {
  // The direction is written into the entry before the speed is converted, so the sentence ends
  // after it, with its trailing space. In "27010GKT" the 10 converts but is not shown, as the
  // empty gust fails before the speed is added. "2701E308KT" is direction 270 and speed 1E308, and
  // 1.852 times that is beyond the largest double. The groups after the stop stay raw.
  const FailureCase cases[] = {
      {"missing speed in knots",
       "ABCD 301230Z 270//KT 9999 FEW030",
       {{"Погода ABCD", "12:30GMT", "Ветер у земли 270 градусов ", "9999", "FEW030"},
        {},
        "'//' is not a valid floating point value"}},
      {"variable, missing speed in km/h",
       "ABCD 301230Z VRB//KMH 9999",
       {{"Погода ABCD", "12:30GMT", "Ветер у земли переменный, слабый ", "9999"},
        {},
        "'//' is not a valid floating point value"}},
      {"an empty gust fails after the speed converted",
       "ABCD 301230Z 27010GKT",
       {{"Погода ABCD", "12:30GMT", "Ветер у земли 270 градусов "},
        {},
        "'' is not a valid floating point value"}},
      {"a speed too large for metres per second",
       "ABCD 301230Z 2701E308KT",
       {{"Погода ABCD", "12:30GMT", "Ветер у земли 270 градусов "},
        {},
        "Invalid floating point operation"}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(run(c.report), c.outcome);
  }
}

struct VariableCase {
  const char* why;
  const char* group;
  // The expected text of the entry; where advance is 0 it equals the group, which must be left as
  // it was.
  const char* entry;
  int advance;
};

TEST(VariableDirection, SevenCharactersWithVFourthBecomeARange) {
  // The characters around the V are not checked for being digits, so "ABCVDEF" passes and its
  // halves are copied into the sentence. The length must be exactly seven: "240V3000" has the V in
  // the right place and is still refused.
  const VariableCase cases[] = {
      {"range", "240V300", "Направление ветра меняется от 240 до 300 градусов.", 1},
      {"only the length and the V are tested", "ABCVDEF",
       "Направление ветра меняется от ABC до DEF градусов.", 1},
      {"eight characters", "240V3000", "240V3000", 0},
      {"six characters", "24V300", "24V300", 0},
      {"V is case-sensitive", "240v300", "240v300", 0},
      {"an empty entry", "", "", 0},
  };
  for (const VariableCase& c : cases) {
    SCOPED_TRACE(c.why);
    // The group stands between two others. The one behind it would itself match, so a stage that
    // decoded one entry too many, or looked at the wrong position, changes the list visibly.
    GroupList g = list_of({"X", c.group, "210V270"});
    EXPECT_EQ(decode_variable_direction(g, 1), 1 + c.advance);
    EXPECT_EQ(utf8_lines(g.entries()), (Lines{"X", c.entry, "210V270"}));
  }
}

TEST(VariableDirection, PositionPastTheEndChangesNothing) {
  GroupList g = list_of({"240V300"});
  EXPECT_EQ(decode_variable_direction(g, 1), 1);
  // Even far beyond the end the position comes back as it was, and the matching group at 0 is not
  // touched.
  EXPECT_EQ(decode_variable_direction(g, 9), 9);
  EXPECT_EQ(utf8_lines(g.entries()), (Lines{"240V300"}));
}

TEST(VariableDirection, FollowsTheWindOrStandsInItsPlace) {
  EXPECT_EQ(
      entries(kHead + "24005MPS 240V300 9999"),
      (Lines{"Погода ABCD", "12:30GMT", "Ветер у земли 240 градусов 05 м/с.",
             "Направление ветра меняется от 240 до 300 градусов.", "Видимость более 10 км."}));
  // Without a wind group the wind stage leaves the position where it is, so this stage meets
  // 240V300 at the same place and the visibility still follows.
  EXPECT_EQ(entries(kHead + "240V300 9999"),
            (Lines{"Погода ABCD", "12:30GMT", "Направление ветра меняется от 240 до 300 градусов.",
                   "Видимость более 10 км."}));
}

}  // namespace
}  // namespace vorlaks::testing
