// The runway visual range group after the prevailing visibility.
#pragma once

#include "decoder/group_list.h"
#include "decoder/stages/room.h"

namespace vorlaks {

// Rewrites the entry at `at` when it starts with "R" and holds "/" ("R24/1200",
// "R06L/0600V1200", "R24/1200FT") and returns at + 1; else returns `at`. Values in feet
// become metres cut down to whole tens, a leading "P" or "M" kept ("R24/P1500FT" ->
// "Видимость на ВПП24 P450 м."); other values are copied as written. Throws DecodeFailure
// for a value in feet that is not a number after that letter.
[[nodiscard]] int decode_runway_range(GroupList& groups, int at, char32_t decimal_separator);

}  // namespace vorlaks
