// North-American remarks of precipitation, ice and snow: amounts over an hour, three or six
// hours and a day, ice accretion, snow depth and its increase.
#pragma once

#include "decoder/full/remark_reader.h"
#include "decoder/full/room.h"

namespace vorlaks {

// The readers of these remarks, each as line.h has readers read; na_remarks.cpp asks them.

// "P0012", "P////": precipitation over the last hour in hundredths of an inch.
[[nodiscard]] int read_hourly_precipitation(Groups groups, Line& line, const ObservationTime& time);
// "60012", "6////": over three or six hours.
[[nodiscard]] int read_three_or_six_hour_precipitation(Groups groups, Line& line,
                                                       const ObservationTime& time);
// "70012": over the day.
[[nodiscard]] int read_day_precipitation(Groups groups, Line& line, const ObservationTime& time);

// "I1001": ice accretion over 1, 3 or 6 hours, in hundredths of an inch.
[[nodiscard]] int read_ice_accretion(Groups groups, Line& line, const ObservationTime& time);

// "4/012": snow depth in inches.
[[nodiscard]] int read_snow_depth(Groups groups, Line& line, const ObservationTime& time);

// "SOG 12": snow on the ground, in centimetres.
[[nodiscard]] int read_snow_on_ground(Groups groups, Line& line, const ObservationTime& time);

// "SNINCR 2/10": snow increasing rapidly, inches in the last hour / on the ground.
[[nodiscard]] int read_snow_increase(Groups groups, Line& line, const ObservationTime& time);

// "PCPN 1.2MM PAST HR": precipitation over the last hour in millimetres.
[[nodiscard]] int read_precipitation_past_hour(Groups groups, Line& line,
                                               const ObservationTime& time);

}  // namespace vorlaks
