// Runway visual ranges in the words of the full-decoding mode.
#pragma once

#include "decoder/full/line.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads a runway visual range group into `line` (see line.h), one line, in the words of the
// default mode's sentence with "более" and "менее" for P and M and the tendency (U, D, N) in
// words; metres are written without leading zeros and feet become metres cut toward zero to
// tens: R23R/P2000U -> "Видимость на ВПП23R более 2000 м, увеличивается.",
// R24/0600VP6000FT -> "Видимость на ВПП24 минимальная 180 м, максимальная более 1820 м.",
// R26///// -> "Видимость на ВПП26 не определяется.". A runway-state group is no visual range:
// nothing for R24/290050.
[[nodiscard]] int read_runway_range(Groups groups, Line& line);

}  // namespace vorlaks
