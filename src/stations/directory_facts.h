// The directory as the decoder asks it: the answers a pass needs of the aerodrome a report
// comes from.
#pragma once

#include "decoder/aerodrome.h"
#include "directory.h"

namespace vorlaks {

// Answers the pass's questions from `directory`, which must outlive it: aerodromes by ICAO
// code, local time by the system's time-zone database, and runway wind components.
class DirectoryFacts final : public AerodromeFacts {
 public:
  explicit DirectoryFacts(const Directory& directory) : directory_(directory) {}

  [[nodiscard]] const Aerodrome* find(TextView icao) const override;
  [[nodiscard]] std::optional<LocalOffset> utc_offset(const Aerodrome& aerodrome,
                                                      std::chrono::sys_seconds at) const override;
  // A report that names only runways the directory does not know ("R88", all runways, or a
  // runway built since) is read as naming none: each open runway's end into the wind.
  void runway_winds(const Aerodrome& aerodrome, const Wind& wind, std::span<const TextView> named,
                    std::vector<RunwayEndWind>& ends) const override;

 private:
  const Directory& directory_;
};

}  // namespace vorlaks
