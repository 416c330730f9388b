// Where a phenomenon is, as remarks write it: compass points, sectors, all around, overhead.
#pragma once

#include "decoder/full/line.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Directions and places of a phenomenon, read from the front of `groups` and appended to
// `line`: compass points (N … NW), pairs "N-NE", lists joined by "AND", sectors joined by
// "THRU" or "-", "ALQDS" (also "ALQS"), "OHD" ("в направлении на юго-восток и юг", "во всех
// направлениях", "над станцией"). Gives how many groups they took: 0, and nothing appended,
// when the first group is none of these.
[[nodiscard]] int append_places(Groups groups, Line& line);

}  // namespace vorlaks
