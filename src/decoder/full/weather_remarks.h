// Readers of remarks about weather and clouds: thunderstorms, lightning, showers and clouds
// with where they are and where they move, the times precipitation began and ended, cloud
// layers by type in oktas, and the cloud types of the synoptic code.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads the weather or cloud remark that starts at the front of `groups` into `line` (see
// line.h): {U"TS", U"DSNT", U"N", U"MOV", U"E"} -> "Гроза вдали в направлении на север,
// смещение на восток.", 5 groups; {U"RAB15E30"} -> "Дождь: начало в 15 мин., окончание в 30
// мин.", 1; {U"SC2TCU2AC3"} -> "Облачность по слоям: слоисто-кучевые 2/8, мощные кучевые 2/8,
// высококучевые 3/8.", 1. Nothing for a group it does not know or cannot read.
[[nodiscard]] int read_weather_remark(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
