#include "runway_heading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorlaks {

namespace {

constexpr double kEarthRadiusMetres = 6371000;
// Shorter than any runway a report names; over a shorter line the bearing is noise.
constexpr double kShortestLineMetres = 100;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }
double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Degrees brought into 0 <= d < 360.
double normalised(double d) {
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360;
  return d >= 360 ? 0 : d;  // a tiny negative value plus 360 can round to 360
}

// The great-circle distance, by the haversine formula, which stays exact for short lines.
double distance_metres(Position a, Position b) {
  const double phi1 = radians(a.latitude);
  const double phi2 = radians(b.latitude);
  const double half_dphi = (phi2 - phi1) / 2;
  const double half_dlambda = radians(b.longitude - a.longitude) / 2;
  const double h = std::sin(half_dphi) * std::sin(half_dphi) + std::cos(phi1) * std::cos(phi2) *
                                                                   std::sin(half_dlambda) *
                                                                   std::sin(half_dlambda);
  return 2 * kEarthRadiusMetres * std::asin(std::sqrt(std::min(h, 1.0)));
}

}  // namespace

std::optional<double> initial_bearing(Position from, Position to) {
  if (!(distance_metres(from, to) >= kShortestLineMetres)) return std::nullopt;  // NaN too
  const double phi1 = radians(from.latitude);
  const double phi2 = radians(to.latitude);
  const double dlambda = radians(to.longitude - from.longitude);
  const double y = std::sin(dlambda) * std::cos(phi2);
  const double x =
      std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dlambda);
  return normalised(degrees(std::atan2(y, x)));
}

std::optional<double> runway_end_heading(std::optional<Position> here,
                                         std::optional<Position> there,
                                         std::optional<double> given) {
  if (here && there) {
    if (const std::optional<double> bearing = initial_bearing(*here, *there)) return bearing;
  }
  if (given && std::isfinite(*given)) return normalised(*given);
  return std::nullopt;
}

}  // namespace vorlaks
