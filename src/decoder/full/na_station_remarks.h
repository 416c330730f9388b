// North-American remarks about the station and its report: its type and sensors, what is
// missing or estimated, corrections, the last staffed observation.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// The readers of these remarks, each as line.h has readers read; na_remarks.cpp asks them.

// A remark of one group that always means the same: "AO2" -> "Автоматическая станция с
// датчиком осадков.", "$", "PRESRR", "TSNO", "RVRNO", "SLPNO".
[[nodiscard]] int read_fixed_remark(Groups groups, Line& line, const ObservationTime& time);

// A remark of two groups that always means the same: "WIND EST", "CLD MISG", "SLP ESTMD".
[[nodiscard]] int read_fixed_pair(Groups groups, Line& line, const ObservationTime& time);

// "COR 1251": a correction, and when it was made.
[[nodiscard]] int read_correction_remark(Groups groups, Line& line, const ObservationTime& time);

// "VISNO", "CHINO", either perhaps with the runway or direction it is missing for:
// "VISNO RWY06" -> "Нет данных о видимости у ВПП06.".
[[nodiscard]] int read_missing_visibility(Groups groups, Line& line, const ObservationTime& time);
[[nodiscard]] int read_missing_ceiling(Groups groups, Line& line, const ObservationTime& time);

// "LAST STFD OBS/NXT 161300Z", "LAST OBS/NEXT 081300UTC", "LAST": the last staffed
// observation.
[[nodiscard]] int read_last_observation(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
