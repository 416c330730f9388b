// Readers of the remarks of CIS stations: pressure at aerodrome level (QFE), the cloud base
// in metres (QBB), obscured mountains, masts and obstacles, and the wind at the touchdown
// zone, the middle and the end of a runway.
#pragma once

#include <optional>

#include "decoder/full/remark_words.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads the CIS remark that starts at the front of `groups`:
// {U"QFE747/0996"} -> "Давление на уровне аэродрома 747 мм рт. ст. (996 мБар).", 1 group;
// {U"MT", U"OBSC"} -> "Горы закрыты.", 2 groups;
// {U"TDZ", U"R01/29004G06MPS"} -> "Ветер в зоне приземления ВПП01 290 градусов 4 м/с с
// порывами до 6 м/с.", 2 groups. Nothing for a group it does not know or cannot read.
[[nodiscard]] std::optional<Reading> read_cis_remark(Groups groups);

// The same, written into `line`: how many groups it stands for, 0 for none.
[[nodiscard]] int read_cis_remark(Groups groups, Line& line);

// The pressure at aerodrome level alone, for a reader of report groups too:
// {U"QFE", U"872.9"} -> "Давление на уровне аэродрома 872,9 мБар (654,7 мм рт. ст.).", 2.
[[nodiscard]] std::optional<Reading> read_qfe(Groups groups);
[[nodiscard]] int read_qfe(Groups groups, Line& line);

// Whether a CIS remark may start with the group `first`, from its first character and
// length alone, so that other groups cost next to nothing: QFE…, QBB…; MT, MTS, MTNS, MAST,
// MID, OBST; R…; TDZ, END.
[[nodiscard]] constexpr bool may_start_cis_remark(TextView first) {
  if (first.empty()) return false;
  switch (first[0]) {
    case U'Q':
      return first.size() >= 3;
    case U'M':
    case U'O':
      return first.size() >= 2 && first.size() <= 4;
    case U'R':
      return first.size() >= 2;
    case U'T':
    case U'E':
      return first.size() == 3;
    default:
      return false;
  }
}

}  // namespace vorlaks
