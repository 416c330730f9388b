// The true heading of a runway end, from the coordinates of the runway's thresholds.
#pragma once

#include <optional>

namespace vorlaks {

// A point on the earth, in degrees: latitude north positive, longitude east positive.
struct Position {
  double latitude = 0;
  double longitude = 0;
};

// The initial great-circle bearing from `from` to `to`, in degrees clockwise from true north,
// 0 <= bearing < 360: from UUEE's threshold 06C (55.969799, 37.3867) to 24C (55.978001,
// 37.4417) it is 75.05. Nothing when the two points are nearer than 100 m: the bearing over so
// short a line turns by degrees with the last digits of the coordinates, and the data gives
// some runways both thresholds at one point.
[[nodiscard]] std::optional<double> initial_bearing(Position from, Position to);

// The true heading of a runway end: the bearing from its threshold `here` to the opposite
// threshold `there` where both are known and `initial_bearing` gives one, else `given` (the
// data's true heading, which is sometimes the magnetic one), brought into 0 <= h < 360;
// nothing when neither is known or `given` is not finite.
[[nodiscard]] std::optional<double> runway_end_heading(std::optional<Position> here,
                                                       std::optional<Position> there,
                                                       std::optional<double> given);

}  // namespace vorlaks
