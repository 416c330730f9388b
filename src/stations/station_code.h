// What a user means by the code of one station, typed for the network or asked of the
// directory: an ICAO code as it stands, or an IATA code that the directory maps to one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "directory.h"

namespace vorlaks {

// The ICAO code that a typed station code names, or why it names none.
struct StationCode {
  std::optional<std::string> icao;  // four Latin capitals or digits; nothing when refused
  std::string refusal;              // when refused: the line that says why, naming the code
};

// The ICAO code that `typed` names. Four Latin letters or digits are one, in capitals ("uuee"
// gives UUEE), whether the directory knows it or not: stations report that it does not list.
// Three Latin letters are an IATA code, which names the ICAO code of the one aerodrome that
// `directory` maps it to ("SVO" gives UUEE); it is refused when the directory could not be read,
// and when it maps to none, to several, or to one that has no ICAO code (the data lists
// such an aerodrome under "_" and its IATA code: _MLH). Anything else is refused, so nothing a
// user types reaches a URL unchecked. A refusal reads «Код «…» не годится: …», naming the
// code as typed.
[[nodiscard]] StationCode station_code(const Directory& directory, std::string_view typed);

}  // namespace vorlaks
