// The directory's aerodrome in the words of the full-decoding mode, for what speaks of an
// aerodrome beside any report (vorlaks-decode --station-info): the same sentences, from the
// same code, as a decoded report's lines.
#pragma once

#include <chrono>

#include "decoder/aerodrome.h"
#include "decoder/text.h"

namespace vorlaks {

// The line the full mode inserts after a report's station line: "Аэродром Москва, Шереметьево
// (Россия), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.".
[[nodiscard]] Text aerodrome_sentence(const Aerodrome& aerodrome);

// A UTC offset as the full mode's local times write it: "UTC+3", "UTC+5:30", "UTC-3:30".
[[nodiscard]] Text utc_offset_text(std::chrono::seconds offset);

// A runway end as the full mode's lines name it, as reports do: a direction the data writes
// with one digit gains its leading zero ("6L" is "06L"); anything else stays ("24C", "H1").
[[nodiscard]] Text runway_end_name(TextView identifier);

}  // namespace vorlaks
