// Readers of the remarks of North-American stations (and of the stations elsewhere that
// write them): station type, sea-level pressure, exact temperatures and extremes, pressure
// tendency, precipitation and snow, peak wind and wind shift, sensors out of service,
// density altitude, visibility and ceiling, winds at thresholds and heights.
#pragma once

#include <optional>

#include "remark_words.h"

namespace vorlaks {

// Reads the remark that starts at the front of `groups`:
// {U"SLP186"} -> "Давление на уровне моря 1018,6 мБар.", 1 group;
// {U"PK", U"WND", U"27039/1251"} -> "Максимальный порыв ветра 270 градусов 20 м/с в 12:51.",
// 3 groups. Nothing for a group it does not know or cannot read.
[[nodiscard]] std::optional<Reading> read_na_remark(Groups groups);
// The same, written into `line`: how many groups it stands for, 0 for none.
[[nodiscard]] int read_na_remark(Groups groups, Text& line);

}  // namespace vorlaks
