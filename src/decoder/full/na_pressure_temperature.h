// North-American remarks of pressure and temperature: sea-level pressure, the pressure
// tendency, the pressure reduced to sea level written again, the exact temperature and dew
// point, and the extremes of six hours and of the day.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// The readers of these remarks, each as line.h has readers read; na_remarks.cpp asks them.

// "SLP186": the pressure at sea level, 1018,6 hPa; "SLP950" 995,0 hPa.
[[nodiscard]] int read_sea_level_pressure(Groups groups, Line& line, const ObservationTime& time);

// "T01561049", "T0156": the temperature and dew point in tenths of a degree.
[[nodiscard]] int read_exact_temperature(Groups groups, Line& line, const ObservationTime& time);

// "10156", "21049": the highest and lowest temperature of the last six hours.
[[nodiscard]] int read_six_hour_maximum(Groups groups, Line& line, const ObservationTime& time);
[[nodiscard]] int read_six_hour_minimum(Groups groups, Line& line, const ObservationTime& time);

// "401561049": the highest and lowest temperature of the day.
[[nodiscard]] int read_day_extremes(Groups groups, Line& line, const ObservationTime& time);

// "52012", "5////": the characteristic and amount of the pressure change of three hours.
[[nodiscard]] int read_pressure_tendency(Groups groups, Line& line, const ObservationTime& time);

// "2012 … SLP186": the same without its 5, as Canadian automatic stations write it before the
// sea-level pressure; only there is a lone group of four digits a tendency.
[[nodiscard]] int read_bare_pressure_tendency(Groups groups, Line& line,
                                              const ObservationTime& time);

// "A2992", "Q1013" in the remarks: the pressure reduced to sea level, worded as in the report.
[[nodiscard]] int read_reduced_pressure(Groups groups, Line& line, const ObservationTime& time);

}  // namespace vorlaks
