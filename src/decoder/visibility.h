// The prevailing visibility group.
#pragma once

#include "group_list.h"
#include "values.h"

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

}  // namespace vorlaks
