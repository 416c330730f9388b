// The reader of remarks of the full-decoding mode: one entry point for every remark that
// CIS and North-American stations (and those that follow their practice) write.
#pragma once

#include <optional>
#include <span>

#include "decoder/full/room.h"
#include "decoder/full/words.h"

namespace vorlaks {

// The line a remarks marker ("RMK") becomes in the full mode, where the remarks are read.
inline constexpr TextView kRemarksRead = U"Примечания:";

// Reads the remark that starts with the first of `groups` (the groups from it to the end of
// the report): the line and how many groups it stands for. Nothing when the first group
// starts no remark it knows, or the remark is malformed: that group stays as written.
// Only the first character and the length of the first group (and whether the last one ends
// with "=") are looked at before a family's reader runs, and nothing is allocated for a group
// that gives nothing. A last group that ends the message with "=" is read without it.
// read_remark({U"QFE747/0996"}) -> "Давление на уровне аэродрома 747 мм рт. ст. (996 мБар).", 1;
// read_remark({U"PK", U"WND", U"27039/51"}) -> "Максимальный порыв ветра 270 градусов 20 м/с
// в 51 мин.", 3; read_remark({U"XYZ"}) -> nothing.
[[nodiscard]] std::optional<Reading> read_remark(std::span<const TextView> groups);

// The same, written into `line`, which the caller keeps from remark to remark so that
// its room is allocated once: how many groups the line stands for, 0 when the first group
// starts no remark it knows (`line` then holds anything).
[[nodiscard]] int read_remark(std::span<const TextView> groups, Line& line);

}  // namespace vorlaks
