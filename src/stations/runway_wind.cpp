#include "runway_wind.h"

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

// Of the angle from `heading` to `direction`: exact at whole quarter turns, so that a wind
// straight along or across the runway has no stray component of 1e-16 m/s on a side.
SineCosine of_angle(double direction, double heading) {
  double angle = clockwise_from(heading, direction);
  if (angle == 0) return {0, 1};
  if (angle == 90) return {1, 0};
  if (angle == 180) return {0, -1};
  if (angle == 270) return {-1, 0};
  const double r = angle * std::numbers::pi / 180;
  return {std::sin(r), std::cos(r)};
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

RunwayWind runway_wind(const Wind& wind, double heading) {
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
