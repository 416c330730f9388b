// Remarks of North-American stations (and of the stations elsewhere that write them): the
// readers of na_station_remarks.h, na_pressure_temperature.h, na_precipitation.h and
// na_wind_visibility.h, asked in the order of one table.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads the remark that starts at the front of `groups` into `line` (see line.h):
// {U"SLP186"} -> "Давление на уровне моря 1018,6 мБар.", 1 group;
// {U"PK", U"WND", U"27039/1251"} -> "Максимальный порыв ветра 270 градусов 20 м/с в 12:51.",
// 3 groups. Nothing for a group it does not know or cannot read.
[[nodiscard]] int read_na_remark(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
