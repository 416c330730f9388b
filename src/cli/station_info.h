// vorlaks-decode --station-info: what the aerodrome directory holds of a station, its entry
// and its runways with their true headings, in plain Russian or as JSON.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "decoder/aerodrome.h"
#include "decoder/text.h"
#include "stations/directory.h"

namespace vorlaks::cli {

// The plain lines of `aerodrome`, whose zone is `offset` from UTC now (nothing when the zone
// or its rules are not known):
//   Аэродром Москва, Шереметьево (Россия), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.
//   Код ИКАО UUEE, код ИАТА SVO.
//   Часовой пояс Europe/Moscow, сейчас UTC+3.
//   ВПП 06C/24C: истинный курс 75°/255°.
// and so on for each runway in the data's order: its ends as reports name them ("06" where the
// data writes "6"), headings to the whole degree (north is 360°), "неизвестен" for a heading
// that the data does not give, ", закрыта" after a closed runway. "Сведений о ВПП нет." for an
// aerodrome whose runways the data does not list.
[[nodiscard]] std::vector<Text> station_info_lines(const Aerodrome& aerodrome,
                                                   std::optional<std::chrono::seconds> offset);

// {"aerodrome":{…},"runways":[…]} and a line end: the aerodrome as put_aerodrome_json writes
// it, the runways as put_runways_json does.
void put_station_info_json(Output& out, const Aerodrome& aerodrome);

// For each code in turn, an ICAO code or an IATA code (see station_code): the lines of its
// aerodrome, a blank line between aerodromes, or with `json` one object a line. A code that
// names no aerodrome of the directory is told on standard error, and the other codes are
// printed. Returns kAllDecoded; kStopped when a code named none; kCannotRun, printing
// nothing, when the directory could not be read (why, on standard error).
[[nodiscard]] int print_station_info(const Directory& directory, std::span<const std::string> codes,
                                     bool json);

}  // namespace vorlaks::cli
