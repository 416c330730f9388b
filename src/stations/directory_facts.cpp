#include "directory_facts.h"

#include <algorithm>

#include "local_time.h"
#include "runway_wind.h"

namespace vorlaks {

const Aerodrome* DirectoryFacts::find(TextView icao) const { return directory_.find(icao); }

std::optional<std::chrono::seconds> DirectoryFacts::utc_offset(const Aerodrome& aerodrome,
                                                               std::chrono::sys_seconds at) const {
  if (aerodrome.time_zone.empty()) return std::nullopt;
  return vorlaks::utc_offset(aerodrome.time_zone, at);
}

void DirectoryFacts::runway_winds(const Aerodrome& aerodrome, const Wind& wind,
                                  std::span<const TextView> named,
                                  std::vector<RunwayEndWind>& ends) const {
  ends.clear();
  const auto take = [&](const RunwayEnd* end) {
    if (end == nullptr || !end->true_heading) return;
    // An end taken already is named by a view of its own identifier.
    const auto same = [end](const RunwayEndWind& e) {
      return e.end.data() == end->identifier.data();
    };
    if (std::any_of(ends.begin(), ends.end(), same)) return;
    ends.push_back({end->identifier, runway_wind(wind, *end->true_heading)});
  };
  bool known = false;  // whether the report named a runway end the aerodrome has
  for (const TextView designator : named) {
    const RunwayEnd* end = find_runway_end(aerodrome, designator);
    known = known || end != nullptr;
    take(end);
  }
  if (known) return;
  for (const Runway& runway : aerodrome.runways) {
    if (!runway.closed) take(end_into_wind(runway, wind.direction));
  }
}

}  // namespace vorlaks
