// How a reader of remarks reads.
#pragma once

#include "decoder/full/line.h"
#include "decoder/full/room.h"
#include "decoder/values.h"

namespace vorlaks {

// A reader of remarks reads as every reader of the full mode does (line.h), and is told the
// time of the observation: remarks give the times of events within the last hour by their
// minutes alone (PK WND 27039/51, TSB05E40), which it writes as clock times.
using RemarkReader = int (*)(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
