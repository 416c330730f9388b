// Readers of the remarks of North-American stations (and of the stations elsewhere that
// write them): station type, sea-level pressure, exact temperatures and extremes, pressure
// tendency, precipitation and snow, peak wind and wind shift, sensors out of service,
// density altitude, visibility and ceiling, winds at thresholds and heights.
#pragma once

#include <optional>

#include "decoder/full/remark_words.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads the remark that starts at the front of `groups`:
// {U"SLP186"} -> "Давление на уровне моря 1018,6 мБар.", 1 group;
// {U"PK", U"WND", U"27039/1251"} -> "Максимальный порыв ветра 270 градусов 20 м/с в 12:51.",
// 3 groups. Nothing for a group it does not know or cannot read.
[[nodiscard]] std::optional<Reading> read_na_remark(Groups groups);

// The same, written into `line`: how many groups it stands for, 0 for none.
[[nodiscard]] int read_na_remark(Groups groups, Line& line);

// Whether a North-American remark may start with the group `first`, from its first
// character and length alone, so that other groups cost next to nothing: the coded groups
// of digits (four, five or nine of them), and the letters and "$" that the remarks of
// letters start with.
[[nodiscard]] constexpr bool may_start_na_remark(TextView first) {
  if (first.empty()) return false;
  switch (first[0]) {
    case U'0':
    case U'3':
    case U'8':
      // A pressure tendency without its 5.
      return first.size() == 4;
    case U'1':
    case U'2':
    case U'5':
    case U'6':
    case U'7':
      return first.size() == 4 || first.size() == 5;
    case U'4':
      return first.size() == 4 || first.size() == 5 || first.size() == 9;
    case U'$':
    case U'A':
    case U'B':
    case U'C':
    case U'D':
    case U'F':
    case U'I':
    case U'L':
    case U'P':
    case U'Q':
    case U'R':
    case U'S':
    case U'T':
    case U'V':
    case U'W':
      return true;
    default:
      return false;
  }
}

}  // namespace vorlaks
