#include "runway_wind.h"

#include <cmath>
#include <numbers>

namespace vorlaks {

namespace {

struct SineCosine {
  double sine;
  double cosine;
};

// Of the angle from `heading` to `direction`: exact at whole quarter turns, so that a wind
// straight along or across the runway has no stray component of 1e-16 m/s on a side.
SineCosine of_angle(double direction, double heading) {
  double angle = std::fmod(direction - heading, 360.0);
  if (angle < 0) angle += 360;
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
  const RunwayEnd* best = nullptr;
  double best_headwind = 0;
  for (const RunwayEnd& end : runway.ends) {
    if (!end.true_heading) continue;
    const double headwind = of_angle(direction, *end.true_heading).cosine;
    if (best == nullptr || headwind > best_headwind) {
      best = &end;
      best_headwind = headwind;
    }
  }
  return best;
}

}  // namespace vorlaks
