// An aerodrome as the directory knows it (the record the decoder declares), and how a report's
// runway designator finds one of its runway ends.
#pragma once

#include "decoder/aerodrome.h"
#include "decoder/text.h"

namespace vorlaks {

// The end of one of `aerodrome`'s runways that a report names by `designator` ("06L", "24"),
// the designator of a runway-visual-range, runway-state or wind-shear group without its "R".
// A one-digit direction in the data or in the designator counts as with a leading zero, so
// "06" finds an end that the data writes "6". Nothing when no end is so named.
[[nodiscard]] const RunwayEnd* find_runway_end(const Aerodrome& aerodrome, TextView designator);

}  // namespace vorlaks
