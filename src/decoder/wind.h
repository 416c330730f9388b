// The surface wind group and the group of a varying wind direction.
#pragma once

#include "group_list.h"
#include "values.h"

namespace vorlaks {

// Rewrites the wind group at `at` ("24005MPS", "18015G25KT", "VRB03KT", "00000KMH") into
// one sentence in metres per second and returns at + 1; returns `at` unchanged when the
// entry holds no unit text. A group holding several unit texts is decoded once, by the
// first of MPS, KMH, KT that it holds. Throws DecodeFailure for a speed in KMH or KT that
// is not a number; the entry then holds the direction part. `values` gets what the group says.
[[nodiscard]] int decode_wind(GroupList& groups, int at, char32_t decimal_separator,
                              WindValues& values);

// Rewrites "240V300" at `at` and returns at + 1; returns `at` for any other entry.
// Only the length (7) and the fourth character are tested.
[[nodiscard]] int decode_variable_direction(GroupList& groups, int at);

}  // namespace vorlaks
