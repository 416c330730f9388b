// Head-, tail- and crosswind on a runway end, and the end that faces the wind.
#include "stations/runway_wind.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "stations/runway_heading.h"

namespace vorlaks {
namespace {

// "head 7.07 cross 7.07 right": the components to hundredths, the side in a word.
std::string described(const WindComponents& c) {
  // The longest text the tests expect, such as "head 10.61 cross 10.61 right", is under 30
  // characters. snprintf would cut a longer one short, not overrun the array.
  char out[80];
  const char* side = c.side == CrosswindSide::kFromRight  ? "right"
                     : c.side == CrosswindSide::kFromLeft ? "left"
                                                          : "none";
  // Two decimals absorb the rounding error of sines and cosines, which seldom come out as exact
  // zeros. The sign still shows: a tiny negative number would print as "-0.00", so the expected
  // "0.00" rules that out as well.
  std::snprintf(out, sizeof out, "head %.2f cross %.2f %s", c.headwind, c.crosswind, side);
  return out;
}

// With the angle taken as wind direction minus heading, the headwind is speed times cosine and the
// crosswind speed times sine. For wind from 300 the angle is 45, and 10 * 0.707 gives 7.07 for
// both. For 225 it is -30, giving 8.66 ahead and 5.00 from the left. A tailwind is a negative
// headwind, but the crosswind has no sign: its side is told apart.
TEST(RunwayWind, SplitsTheWindAlongAndAcrossTheRunway) {
  // UUEE's runway end 24C: true heading 255.
  const struct {
    const char* why;
    // The direction the wind blows from in degrees, its speed, and the gust if there is one.
    Wind wind;
    const char* speed;
    const char* gust;  // nothing when the wind has none
  } cases[] = {
      {"straight along: all headwind",
       {255, 10, std::nullopt},
       "head 10.00 cross 0.00 none",
       nullptr},
      {"straight behind: all tailwind",
       {75, 10, std::nullopt},
       "head -10.00 cross 0.00 none",
       nullptr},
      {"straight across from the right",
       {345, 10, std::nullopt},
       "head 0.00 cross 10.00 right",
       nullptr},
      {"straight across from the left",
       {165, 10, std::nullopt},
       "head 0.00 cross 10.00 left",
       nullptr},
      {"ahead and from the right", {300, 10, std::nullopt}, "head 7.07 cross 7.07 right", nullptr},
      {"ahead and from the left", {225, 10, std::nullopt}, "head 8.66 cross 5.00 left", nullptr},
      {"behind and from the right", {15, 10, std::nullopt}, "head -5.00 cross 8.66 right", nullptr},
      {"behind and from the left", {120, 10, std::nullopt}, "head -7.07 cross 7.07 left", nullptr},
      {"a gust from the same direction",
       {300, 5, 15},
       "head 3.54 cross 3.54 right",
       "head 10.61 cross 10.61 right"},
      {"a gust straight behind",
       {75, 4, 12},
       "head -4.00 cross 0.00 none",
       "head -12.00 cross 0.00 none"},
      {"a calm has no side", {0, 0, std::nullopt}, "head 0.00 cross 0.00 none", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const RunwayWind w = runway_wind(c.wind, 255);
    EXPECT_EQ(described(w.speed), c.speed);
    // Has to stop the row on a mismatch: past this line a gust in the result means that c.gust is
    // not null, and comparing a string with a null pointer would be undefined.
    ASSERT_EQ(w.gust.has_value(), c.gust != nullptr);
    if (w.gust) {
      EXPECT_EQ(described(*w.gust), c.gust);
    }
  }
}

// The plain difference of two directions can be far from the true angle. Here 10 - 350 is -340,
// which is the same as 20 to the right: 8 * cos 20 is 7.52 and 8 * sin 20 is 2.74.
TEST(RunwayWind, ReadsDirectionsRoundTheCompass) {
  EXPECT_EQ(described(runway_wind({360, 8, std::nullopt}, 0).speed), "head 8.00 cross 0.00 none")
      << "north is 360 in a report and 0 as a heading";
  EXPECT_EQ(described(runway_wind({10, 8, std::nullopt}, 350).speed), "head 7.52 cross 2.74 right")
      << "from 010 on heading 350 is 20 degrees to the right, across north";
  EXPECT_EQ(described(runway_wind({350, 8, std::nullopt}, 10).speed), "head 7.52 cross 2.74 left");
  EXPECT_EQ(described(runway_wind({90, 10, std::nullopt}, 75.05).speed),
            "head 9.66 cross 2.58 right")
      << "a heading in fractions of a degree, as the thresholds give it";
}

// One runway is used throughout and loses its headings one at a time, so the order of the steps
// matters: first both ends can be chosen, then 24C alone, then neither.
TEST(RunwayWind, TheEndIntoTheWindIsTheOneWithTheHeadwind) {
  Runway runway;
  runway.ends = {RunwayEnd{U"06C", 75.05}, RunwayEnd{U"24C", 255.10}};
  EXPECT_EQ(end_into_wind(runway, 240)->identifier, U"24C");
  EXPECT_EQ(end_into_wind(runway, 90)->identifier, U"06C");
  // The wind is 90.025 degrees off both headings, so neither end has a headwind and the two are
  // level.
  EXPECT_EQ(end_into_wind(runway, 165.075)->identifier, U"06C") << "straight across: the first end";
  runway.ends[0].true_heading.reset();
  EXPECT_EQ(end_into_wind(runway, 90)->identifier, U"24C")
      << "the only end with a heading, though the wind is behind it";
  runway.ends[1].true_heading.reset();
  // With no heading on either end there is nothing to choose, and the result is null; a caller has
  // to check before reading the identifier.
  EXPECT_EQ(end_into_wind(runway, 90), nullptr);
}

// The first position is the end in question and the second the far end, so swapping them turns the
// heading round. The two results, 255.10 and 75.05, are not exactly 180 apart because a bearing
// shifts a little along the way when the longitude changes.
TEST(RunwayHeading, IsTheBearingBetweenTheThresholdsElseTheGivenOne) {
  const Position le{55.969799, 37.3867};  // UUEE 06C
  const Position he{55.978001, 37.4417};  // UUEE 24C
  const auto heading = [](std::optional<Position> here, std::optional<Position> there,
                          std::optional<double> given) {
    const std::optional<double> h = runway_end_heading(here, there, given);
    if (!h) return std::string("none");
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", *h);
    return std::string(out);
  };
  EXPECT_EQ(heading(he, le, 244), "255.10") << "the thresholds over the data's magnetic 244";
  EXPECT_EQ(heading(le, he, 64), "75.05");
  EXPECT_EQ(heading(he, std::nullopt, 244), "244.00") << "one threshold is not enough";
  EXPECT_EQ(heading(he, Position{55.9783, 37.4420}, 244), "244.00")
      << "thresholds 40 m apart give no bearing worth the name";
  // A given heading is brought into the range from 0 up to but not including 360: -90 becomes 270,
  // and 360 becomes 0.
  EXPECT_EQ(heading(std::nullopt, std::nullopt, -90), "270.00");
  EXPECT_EQ(heading(std::nullopt, std::nullopt, 360), "0.00");
  EXPECT_EQ(heading(std::nullopt, std::nullopt, std::nullopt), "none");
  // Subtracting the longitudes gives -359.99, which has to be read as 0.01 degrees eastward;
  // otherwise the bearing would come out as 270.
  EXPECT_EQ(heading(Position{0, 179.995}, Position{0, -179.995}, std::nullopt), "90.00")
      << "east across the date line";
}

}  // namespace
}  // namespace vorlaks
