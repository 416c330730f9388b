#include "runway_wind.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vorlaks {

namespace {

// The angle from `heading` clockwise to `direction`, 0 <= angle < 360.
double clockwise_from(double heading, double direction) {
  double angle = direction - heading;
  // Directions and headings lie within a turn, so one turn brings the angle into it; a value
  // further out (none the data or a report gives) is brought in by the remainder.
  if (angle < -360 || angle >= 360) angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360;
  if (angle >= 360) angle -= 360;
  return angle;
}

// How far `direction` is from `heading` either way, 0 to 180 degrees: the nearer, the greater
// the headwind.
double apart(double heading, double direction) {
  const double angle = clockwise_from(heading, direction);
  return angle > 180 ? 360 - angle : angle;
}

struct SineCosine {
  double sine;
  double cosine;
};

// The bearing of a wind's direction: a report gives whole degrees, whose sines and cosines
// are taken once for all.
Bearing wind_bearing(double direction) {
  static const std::array<Bearing, 361> whole = [] {
    std::array<Bearing, 361> b;
    for (std::size_t d = 0; d < b.size(); ++d) b[d] = bearing(static_cast<double>(d));
    return b;
  }();
  if (direction >= 0 && direction <= 360 && direction == std::floor(direction)) {
    return whole[static_cast<std::size_t>(direction)];
  }
  return bearing(direction);
}

// Of the angle from `heading` to `direction`: exact at whole quarter turns, so that a wind
// straight along or across the runway has no stray component of 1e-16 m/s on a side; else
// the sine and cosine of the difference, from those of its two sides.
SineCosine of_angle(double direction, const Bearing& heading) {
  const double angle = clockwise_from(heading.degrees, direction);
  if (angle == 0) return {0, 1};
  if (angle == 90) return {1, 0};
  if (angle == 180) return {0, -1};
  if (angle == 270) return {-1, 0};
  const Bearing wind = wind_bearing(direction);
  return {wind.sine * heading.cosine - wind.cosine * heading.sine,
          wind.cosine * heading.cosine + wind.sine * heading.sine};
}

WindComponents components(SineCosine angle, double speed) {
  const double across = speed * angle.sine;  // positive: from the right of the heading
  CrosswindSide side = CrosswindSide::kNone;
  if (across > 0) side = CrosswindSide::kFromRight;
  if (across < 0) side = CrosswindSide::kFromLeft;
  // + 0.0: no "-0" headwind for a calm.
  return {speed * angle.cosine + 0.0, std::fabs(across), side};
}

}  // namespace

Bearing bearing(double degrees) {
  const double turn = clockwise_from(0, degrees);
  if (turn == 0) return {degrees, 0, 1};
  if (turn == 90) return {degrees, 1, 0};
  if (turn == 180) return {degrees, 0, -1};
  if (turn == 270) return {degrees, -1, 0};
  const double r = turn * std::numbers::pi / 180;
  return {degrees, std::sin(r), std::cos(r)};
}

RunwayWind runway_wind(const Wind& wind, double heading) {
  return runway_wind(wind, bearing(heading));
}

RunwayWind runway_wind(const Wind& wind, const Bearing& heading) {
  const SineCosine angle = of_angle(wind.direction, heading);
  RunwayWind out{components(angle, wind.speed), std::nullopt};
  if (wind.gust) out.gust = components(angle, *wind.gust);
  return out;
}

const RunwayEnd* end_into_wind(const Runway& runway, double direction) {
  // The cosine falls as the angle grows from 0 to 180 degrees, so the end nearer the wind's
  // direction has the greater headwind, with no cosine to take. Angles a rounding apart are
  // equal: a wind straight across gives the first end, whichever way the sums round.
  constexpr double kRounding = 1e-9;
  const RunwayEnd* best = nullptr;
  double best_apart = 0;
  for (const RunwayEnd& end : runway.ends) {
    if (!end.true_heading) continue;
    const double angle = apart(*end.true_heading, direction);
    if (best == nullptr || angle < best_apart - kRounding) {
      best = &end;
      best_apart = angle;
    }
  }
  return best;
}

}  // namespace vorlaks
