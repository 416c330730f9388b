// The prevailing visibility group.
#pragma once

#include "decoder/group_list.h"
#include "decoder/stages/room.h"
#include "decoder/values.h"

namespace vorlaks {

// Rewrites the visibility group at `at` and returns at + 1; returns `at` when the entry is
// not a visibility group. Knows metres with a direction of least visibility ("4000NE"),
// "9999", "CAVOK", "/////", kilometres ("10KM", "M5KM") and statute miles ("10SM",
// "1/2SM", "M1/4SM", and "1" followed by "1/2SM", whose second group it deletes); slashes
// in place of the miles ("////SM") read as "/////".
// Throws DecodeFailure for a statute-mile piece that is not a number or a zero divisor;
// the entry then still holds its group. `values` gets the visibility in metres.
[[nodiscard]] int decode_visibility(GroupList& groups, int at, char32_t decimal_separator,
                                    VisibilityValues& values);

// ---- The stage's words, which the full mode and forecasts word visibilities with too ----

// A compass point as the sentences name it: compass_name(U"NE") == U"северо-восток"; the
// eight points N, NE, E, SE, S, SW, W, NW; nothing for others.
[[nodiscard]] std::optional<TextView> compass_name(TextView code);

// What a leading "P" or "M" says of the number after it: bound_of(U'P') == Bound::kMore,
// bound_of(U'M') == Bound::kLess, Bound::kNone for any other character.
[[nodiscard]] constexpr Bound bound_of(char32_t c) {
  return c == U'P' ? Bound::kMore : c == U'M' ? Bound::kLess : Bound::kNone;
}

// The words of a bound before its number: U"более ", U"менее ", or nothing.
[[nodiscard]] TextView bound_words(Bound bound);

}  // namespace vorlaks
