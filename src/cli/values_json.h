// The values of a report as the JSON object of its "values" key.
#pragma once

#include <span>

#include "cli/output.h"
#include "decoder/aerodrome.h"
#include "decoder/values.h"

namespace vorlaks::cli {

// Writes {"day":…,"hour":…,"minute":…,"wind_direction":…,"wind_variable":…,"wind_speed":…,
// "wind_gust":…,"visibility":…,"visibility_qualifier":"more"|"less"|null,"ceiling":…,
// "clouds":[{"amount":…,"height":…,"type":…},…],"temperature":…,"dew_point":…,"pressure":…,
// "weather":[…]}: every member present, null where the report does not say, the lists empty.
void put_values_json(Output& out, const ReportValues& values);

// Writes {"icao":…,"iata":…,"name":…,"name_ru":…,"city":…,"country":…,"country_ru":…,
// "latitude":…,"longitude":…,"elevation":…,"time_zone":…}, null where the directory has none
// (the elevation in metres, to one decimal), or null for no aerodrome.
void put_aerodrome_json(Output& out, const Aerodrome* aerodrome);

// Writes [{"ends":[{"identifier":…,"true_heading":…},…],"closed":…},…]: the runways in the
// data's order, their ends' identifiers as the data writes them and their true headings in
// degrees to one decimal, null where the data gives none.
void put_runways_json(Output& out, std::span<const Runway> runways);

// "more", "less", or nothing, as the values name a visibility's bound.
[[nodiscard]] std::string_view bound_name(Bound bound);

}  // namespace vorlaks::cli
