// The wind along and across a runway: what a pilot landing on one of its ends meets.
#pragma once

#include "aerodrome.h"
#include "decoder/aerodrome.h"

namespace vorlaks {

// The components of `wind` on a runway end whose true heading is `heading` (degrees):
// 10 m/s from 300 on heading 255 gives a headwind of 7.07 and a crosswind of 7.07 from the
// right; from 075, straight behind, a headwind of -10 and no crosswind. A wind exactly
// along or across the runway has exactly no cross or head component.
[[nodiscard]] RunwayWind runway_wind(const Wind& wind, double heading);

// A direction with the sine and cosine that components are taken with, exact at whole quarter
// turns: bearing(90) is {90, 1, 0}.
struct Bearing {
  double degrees = 0;
  double sine = 0;
  double cosine = 1;
};
[[nodiscard]] Bearing bearing(double degrees);

// runway_wind() on a heading whose sine and cosine were taken once, for report after report of
// the same aerodrome.
[[nodiscard]] RunwayWind runway_wind(const Wind& wind, const Bearing& heading);

// The end of `runway` that faces a wind from `direction` (degrees true): the end with a
// true heading whose headwind component is the greater, the first end when both are equal
// (a wind straight across); nothing when neither end has a heading.
[[nodiscard]] const RunwayEnd* end_into_wind(const Runway& runway, double direction);

}  // namespace vorlaks
