#include "decoder/full/na_remarks.h"

#include "decoder/full/na_precipitation.h"
#include "decoder/full/na_pressure_temperature.h"
#include "decoder/full/na_station_remarks.h"
#include "decoder/full/na_wind_visibility.h"
#include "decoder/full/reader_table.h"

namespace vorlaks {

namespace {

// The readers in the order they are asked for a group that starts with a character of theirs.
constexpr ReaderRow<RemarkReader> kReaders[] = {
    // Coded groups of digits.
    {U"1", read_six_hour_maximum, 5, 5},
    {U"2", read_six_hour_minimum, 5, 5},
    {U"4", read_snow_depth, 5, 5},
    {U"4", read_day_extremes, 9, 9},
    {U"5", read_pressure_tendency, 5, 5},
    {U"6", read_three_or_six_hour_precipitation, 5, 5},
    {U"7", read_day_precipitation, 5, 5},
    {U"012345678", read_bare_pressure_tendency, 4, 4},
    // A letter and four or more digits, which no remark of words is.
    {U"AQ", read_reduced_pressure, 5, 5},
    {U"I", read_ice_accretion, 5, 5},
    {U"P", read_hourly_precipitation, 5, 5},
    {U"T", read_exact_temperature, 5, 9},
    // Remarks that always mean the same.
    {U"ACDFIPSTVW", read_fixed_pair},
    {U"$ABCFIPRST", read_fixed_remark},
    // Remarks of words.
    {U"C", read_correction_remark, 3, 3},
    {U"C", read_missing_ceiling, 5, 5},
    {U"C", read_ceiling_remark, 3},
    {U"D", read_density_altitude, 7, 7},
    {U"L", read_last_observation, 4, 4},
    {U"P", read_peak_wind, 2, 2},
    {U"P", read_precipitation_past_hour, 4, 4},
    {U"R", read_runway_wind_remark, 3},
    {U"S", read_sea_level_pressure, 6, 6},
    {U"S", read_snow_on_ground, 3, 3},
    {U"S", read_snow_increase, 6, 6},
    {U"S", read_surface_visibility, 3, 3},
    {U"T", read_tower_visibility, 3, 3},
    {U"V", read_visibility_remark, 3, 3},
    {U"V", read_missing_visibility, 5, 5},
    {U"W", read_wind_shift, 5, 5},
    {U"W", read_wind_remark, 3, 4},
};
constexpr ReaderTable kReaderTable(kReaders);

}  // namespace

int read_na_remark(Groups groups, Line& line, const ObservationTime& time) {
  return kReaderTable.read(groups, line, time);
}

}  // namespace vorlaks
