// Readers of the remarks of CIS stations: pressure at aerodrome level (QFE), the cloud base
// in metres (QBB), obscured mountains, masts and obstacles, and the wind at the touchdown
// zone, the middle and the end of a runway.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads the CIS remark that starts at the front of `groups` into `line` (see line.h):
// {U"QFE747/0996"} -> "Давление на уровне аэродрома 747 мм рт. ст. (996 мБар).", 1 group;
// {U"MT", U"OBSC"} -> "Горы закрыты.", 2 groups;
// {U"TDZ", U"R01/29004G06MPS"} -> "Ветер в зоне приземления ВПП01 290 градусов 4 м/с с
// порывами до 6 м/с.", 2 groups. Nothing for a group it does not know or cannot read.
[[nodiscard]] int read_cis_remark(Groups groups, Line& line, const ObservationTime& time);

// The pressure at aerodrome level alone, for a reader of report groups too:
// {U"QFE", U"872.9"} -> "Давление на уровне аэродрома 872,9 мБар (654,7 мм рт. ст.).", 2.
[[nodiscard]] int read_qfe(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
