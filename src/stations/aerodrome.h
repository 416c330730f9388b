// An aerodrome as the directory knows it: where it is, what it is called in English and in
// Russian, its time zone, and its runways with their true headings. Every name is a `Text`,
// so that the decoder's lines and the JSON writer take it as it is.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "decoder/text.h"

namespace vorlaks {

// One end of a runway: the direction in which it is landed on.
struct RunwayEnd {
  // As the data writes it: its magnetic direction in tens of degrees and a side letter
  // ("06L", "24", "6"), or a direction's name or a helipad ("N", "H1"); empty when the data
  // names none.
  Text identifier;
  // Degrees clockwise from true north, 0 <= heading < 360: the bearing from this end's
  // threshold to the other end's where the data gives both, else what the data gives as the
  // true heading (UUEE 24C: 255.1, from the thresholds, where the data says 244); nothing
  // when the data gives neither.
  std::optional<double> true_heading;
};

struct Runway {
  std::array<RunwayEnd, 2> ends;  // as the data lists them: the lower number first ("06C", "24C")
  bool closed = false;
};

struct Aerodrome {
  Text icao;                 // "UUEE"
  std::optional<Text> iata;  // "SVO"; nothing when it has none
  Text name;                 // as published, in English: "Sheremetyevo International Airport"
  std::optional<Text> name_ru;  // "Москва, Шереметьево"; nothing where the Russian table has no row
  std::optional<Text> city;          // "Moscow"; nothing when the data names none
  Text country;                      // ISO 3166-1 code: "RU"
  std::optional<Text> country_name;  // in English: "Russia"
  std::optional<Text> country_ru;    // "Россия"
  double latitude = 0;               // degrees, north positive: 55.9726
  double longitude = 0;              // degrees, east positive: 37.4146
  std::optional<double> elevation;   // metres (622 ft: 189.5856); nothing when the data has none
  Text time_zone;                    // IANA name: "Europe/Moscow"; empty when the data has none
  std::vector<Runway> runways;       // in the data's order; none when the data lists none
};

// The end of one of `aerodrome`'s runways that a report names by `designator` ("06L", "24"),
// the designator of a runway-visual-range, runway-state or wind-shear group without its "R".
// A one-digit direction in the data or in the designator counts as with a leading zero, so
// "06" finds an end that the data writes "6". Nothing when no end is so named.
[[nodiscard]] const RunwayEnd* find_runway_end(const Aerodrome& aerodrome, TextView designator);

}  // namespace vorlaks
