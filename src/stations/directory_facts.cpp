#include "directory_facts.h"

#include <algorithm>

#include "local_time.h"
#include "runway_wind.h"

namespace vorlaks {

const Aerodrome* DirectoryFacts::find(TextView icao) const { return directory_.find(icao); }

std::optional<LocalOffset> DirectoryFacts::utc_offset(const Aerodrome& aerodrome,
                                                      std::chrono::sys_seconds at) const {
  if (aerodrome.time_zone.empty()) return std::nullopt;
  return local_offset(aerodrome.time_zone, at);
}

namespace {

// The bearings of the runway ends of the aerodrome last asked on this thread, two per runway
// in the aerodrome's order: a file's reports come station by station, and a heading's sine and
// cosine cost more than all the rest of its components. They hold for the same facts (never
// numbered twice), whose aerodromes stay as they are while they live.
struct EndBearings {
  std::uint64_t facts = 0;  // none has 0
  const Aerodrome* aerodrome = nullptr;
  std::vector<std::optional<Bearing>> ends;
};
thread_local EndBearings last_bearings;

std::span<const std::optional<Bearing>> end_bearings(std::uint64_t facts,
                                                     const Aerodrome& aerodrome) {
  EndBearings& kept = last_bearings;
  if (kept.facts != facts || kept.aerodrome != &aerodrome) {
    kept.ends.clear();
    for (const Runway& runway : aerodrome.runways) {
      for (const RunwayEnd& end : runway.ends) {
        kept.ends.push_back(end.true_heading ? std::optional(bearing(*end.true_heading))
                                             : std::nullopt);
      }
    }
    kept.facts = facts;
    kept.aerodrome = &aerodrome;
  }
  return kept.ends;
}

// Where `end`, one of the aerodrome's, stands among end_bearings().
std::size_t end_index(const Aerodrome& aerodrome, const RunwayEnd* end) {
  std::size_t k = 0;
  for (const Runway& runway : aerodrome.runways) {
    for (const RunwayEnd& e : runway.ends) {
      if (&e == end) return k;
      ++k;
    }
  }
  return k;
}

}  // namespace

void DirectoryFacts::runway_winds(const Aerodrome& aerodrome, const Wind& wind,
                                  std::span<const TextView> named,
                                  std::vector<RunwayEndWind>& ends) const {
  ends.clear();
  const std::span<const std::optional<Bearing>> bearings = end_bearings(serial(), aerodrome);
  // The end `end`, the k-th of end_bearings().
  const auto take = [&](const RunwayEnd* end, std::size_t k) {
    if (end == nullptr) return;
    const std::optional<Bearing>& heading = bearings[k];
    if (!heading) return;
    // An end taken already is named by a view of its own identifier.
    const auto same = [end](const RunwayEndWind& e) {
      return e.end.data() == end->identifier.data();
    };
    if (std::any_of(ends.begin(), ends.end(), same)) return;
    ends.push_back({end->identifier, runway_wind(wind, *heading)});
  };
  bool known = false;  // whether the report named a runway end the aerodrome has
  for (const TextView designator : named) {
    const RunwayEnd* end = find_runway_end(aerodrome, designator);
    known = known || end != nullptr;
    take(end, end_index(aerodrome, end));
  }
  if (known) return;
  for (std::size_t r = 0; r < aerodrome.runways.size(); ++r) {
    const Runway& runway = aerodrome.runways[r];
    if (runway.closed) continue;
    const RunwayEnd* end = end_into_wind(runway, wind.direction);
    take(end, 2 * r + (end == &runway.ends[1] ? 1 : 0));
  }
}

}  // namespace vorlaks
