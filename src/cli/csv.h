// The CSV writer: one row per observation with its values, for spreadsheets and scripts.
//
// RFC 4180 in UTF-8: a header row, then the rows, each ending in CR LF; a field is quoted
// only when it holds a comma, a quote or a line end (CR or LF), and a quote inside it is
// doubled. A value the report does not give is an empty field.
#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <string_view>

#include "cli/output.h"
#include "decoder/text.h"
#include "decoder/values.h"

namespace vorlaks::cli {

inline constexpr std::string_view kCsvHeader =
    "station,time,type,wind_direction,wind_variable,wind_speed,wind_gust,visibility,"
    "visibility_qualifier,ceiling,temperature,dew_point,pressure,weather,report\r\n";

// The most bytes `put_csv_field` writes for `pieces` of `characters` characters in all: four
// bytes of UTF-8 each (a doubled quote takes two), the spaces between the pieces and two
// quotes.
constexpr std::size_t csv_field_room(std::size_t pieces, std::size_t characters) {
  return 4 * characters + pieces + 2;
}

// Writes `pieces` at `dest` as one CSV field, joined with single spaces, and returns the end
// of what was written. Characters that have no UTF-8 are written as U+FFFD.
// {U"-SHRA", U"BR"} gives -SHRA BR; {U"A,\"B\""} gives "A,""B""" with its quotes.
char* put_csv_field(char* dest, std::span<const TextView> pieces);

// The time of an observation as the rows give it, ISO 8601 in UTC to the minute:
// 2026-12-15T18:30Z.
char* put_utc_minute(char* dest, std::chrono::sys_seconds time);

// Writes the row of one observation: `station` as written, its date and time from the day of
// the month and `reference` (see observation_time), the type (METAR, SPECI or empty), the
// values in the units and the form of the JSON values (speeds and pressure to one decimal,
// "true"/"false", "more"/"less"), the weather groups joined with spaces, and the report's text.
void put_csv_row(Output& out, TextView station, const ReportValues& values, TextView report,
                 std::chrono::sys_days reference);

}  // namespace vorlaks::cli
