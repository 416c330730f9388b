// NOSIG, TEMPO and BECMG with their time markers and their wind and visibility groups.
#pragma once

#include "decoder/group_list.h"
#include "decoder/stages/room.h"
#include "decoder/stages/scan_range.h"

namespace vorlaks {

// Walks the scan range once, as many steps as it had entries when the walk began,
// whatever the visibility decoder deletes under it. After "TEMPO" or "BECMG" it rewrites
// the FM, TL and AT markers in that order, then calls the wind, variable-direction and
// visibility decoders at the position reached. Throws what those decoders throw.
void decode_trends(GroupList& groups, ScanRange range, char32_t decimal_separator);

}  // namespace vorlaks
