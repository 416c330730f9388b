// North-American remarks of wind, visibility and ceiling: peak wind and wind shift, winds at
// runways, thresholds and heights, visibility at the surface, from the tower and varying,
// the ceiling, and density altitude.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// The readers of these remarks, each as line.h has readers read; na_remarks.cpp asks them.

// "PK WND 27039/1251", "PK WND 27039/51": the peak wind and when it blew.
[[nodiscard]] int read_peak_wind(Groups groups, Line& line, const ObservationTime& time);

// "WSHFT 1715", "WSHFT 15 FROPA": when the wind shifted.
[[nodiscard]] int read_wind_shift(Groups groups, Line& line, const ObservationTime& time);

// "VIS 1/2V2", "VIS NE 2", "VIS 3/4 RWY11", "VIS LWR E", "VIS MIN 8000", "VIS MAR 12 KM";
// "SFC VIS 2" and "TWR VIS 2", the visibility at the surface and from the tower.
[[nodiscard]] int read_visibility_remark(Groups groups, Line& line, const ObservationTime& time);
[[nodiscard]] int read_surface_visibility(Groups groups, Line& line, const ObservationTime& time);
[[nodiscard]] int read_tower_visibility(Groups groups, Line& line, const ObservationTime& time);

// "CIG 003V005", "CIG003V005", "CIG 005 RWY11", "CIG080": the ceiling.
[[nodiscard]] int read_ceiling_remark(Groups groups, Line& line, const ObservationTime& time);

// "RWY23 21004KT", "RWY 23 21004KT": the wind on a runway.
[[nodiscard]] int read_runway_wind_remark(Groups groups, Line& line, const ObservationTime& time);

// "WIND THR03 14020KT", "WIND RWY 36 27010KT", "WIND 700FT 14012KT", "WND DATA ESTMD".
[[nodiscard]] int read_wind_remark(Groups groups, Line& line, const ObservationTime& time);

// "DENSITY ALT 3000FT": density altitude.
[[nodiscard]] int read_density_altitude(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
