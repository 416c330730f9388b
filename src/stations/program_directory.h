// The aerodrome directory of the running program: one per process, over the data folder found
// beside the program, read when a report first needs it.
#pragma once

#include "decoder/aerodrome.h"
#include "directory.h"

namespace vorlaks {

// The directory of stations_folder(), made on the first call and kept while the program runs;
// one that knows no aerodrome when no folder was found. Safe to call from any thread.
[[nodiscard]] const Directory& program_directory();

// The same directory as the decoding pass asks it (PassOptions::aerodromes).
[[nodiscard]] const AerodromeFacts& program_aerodrome_facts();

}  // namespace vorlaks
