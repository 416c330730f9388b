// The reader of remarks of the full-decoding mode: one entry point for every remark that
// CIS and North-American stations (and those that follow their practice) write.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// The line a remarks marker ("RMK") becomes in the full mode, where the remarks are read.
inline constexpr TextView kRemarksRead = U"Примечания:";

// Reads the remark that starts with the first of `groups` (the groups from it to the end of
// the report) into `line` (see line.h): the remarks of CIS stations first, then the
// North-American ones, then weather and clouds; each family asks only the readers that may
// read the first group by its first character and length, so a group that none knows costs
// next to nothing. A last group that ends the message with "=" is read without it.
// read_remark({U"QFE747/0996"}, line) == 1, line == "Давление на уровне аэродрома 747 мм рт.
// ст. (996 мБар)."; read_remark({U"PK", U"WND", U"27039/51"}, line) == 3, line ==
// "Максимальный порыв ветра 270 градусов 20 м/с в 51 мин."; read_remark({U"XYZ"}, line) == 0.
[[nodiscard]] int read_remark(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
