// Where a phenomenon is, as remarks write it: compass points, sectors, all around, overhead.
#pragma once

#include "decoder/full/line.h"
#include "decoder/full/room.h"

namespace vorlaks {

// How compass points name a place: toward them from the aerodrome ("гроза к северу и западу
// от аэродрома"), or in them, after a distance or for a visibility ("молнии вдали на
// юго-западе", "видимость на северо-востоке 1600 м"). Never as a heading: "в направлении на
// север" reads as the way something moves.
enum class PlaceForm { kToward, kIn };

// Directions and places of a phenomenon, read from the front of `groups` and appended to
// `line` in `form`: compass points (N … NW), pairs "N-NE", lists joined by "AND", sectors
// joined by "THRU" or "-", "ALQDS" (also "ALQS"), "OHD" ("к юго-востоку и югу от аэродрома",
// "на юго-востоке и юге", "во всех направлениях", "над станцией"). Gives how many groups they
// took: 0, and nothing appended, when the first group is none of these.
[[nodiscard]] int append_places(Groups groups, Line& line, PlaceForm form);

}  // namespace vorlaks
