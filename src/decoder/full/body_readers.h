// Readers of the report-body groups that the default mode leaves as written: the full mode
// reads them into Russian, one line per group (wind shear on all runways, three groups, is
// one line).
//
// Each reader looks only at the groups it is given, all still as the report wrote them, and
// reads nothing of a group it does not know or that is malformed: such a group stays as
// written. Readers never throw, and a group they do not know costs a look at the table of
// readers by its first character and length, without allocating.
#pragma once

#include "decoder/full/line.h"
#include "decoder/full/room.h"
#include "decoder/values.h"

namespace vorlaks {

// A reader of body groups: it writes its line as every reader does (line.h), and gives
// `values` what its group says of the observation where the default mode read nothing of it
// (a wind after CCA, 9999NDV, VV002, BKN///, -PL); the walk gives it a record that goes
// nowhere for the groups of trend blocks.
using BodyReader = int (*)(Groups groups, Line& line, ReportValues& values);

// Reads the body group at the front of `groups` into `line` (see line.h); the groups after it
// are looked at only by the readers of several groups ("WS ALL RWY", "1 1/2SM"). The groups it
// knows:
//   NSC, NCD, NSW, NIL; CCA, CCB, … and RTD;
//   values not observed: "//" (weather), "////" (visibility), "/////" (temperature and dew
//     point), "//////" and "/////////" (cloud), "///CB", "//////TCU", "BKN///", "///098///",
//     "VV///", "Q////" and "A////";
//   a vertical visibility (VV002), a visibility with NDV (9999NDV), a minimum visibility
//     with or without its direction (0700NE, 0800, 0750//), a visibility "less than"
//     (M0400);
//   the wind and the visibility where the default mode does not look for them (after CCA or
//     RTD), worded by its own stages;
//   runway visual ranges in all their forms (runway_range_reader.h) and runway-state groups
//     (runway_state_reader.h);
//   present and recent weather that the default mode leaves as written (DU, PRFG, -PL,
//     RE//);
//   colour states (BLU, BLU+, WHT, GRN, YLO, YLO1, YLO2, AMB, RED; BLACK before any);
//   rainfall RF02.5/012.4 (mm in the last 10 minutes and since 9 a.m. local time, "."
//     read as the decimal point whatever the locale);
//   the sea: W17/S3, W///S3, W15/H12, W12/H/// (water temperature, state of the sea 0 to 9,
//     wave height in decimetres);
//   wind shear: "WS ALL RWY", "WS R07", "WS RWY07", "WS LDG RWY24", "WS TKOF RWY24".
// read_body_group({U"NSC"}, line, values) == 1, line == U"Нет существенной облачности.";
// read_body_group({U"WS", U"ALL", U"RWY"}, line, values) == 3,
// line == U"Сдвиг ветра на всех ВПП.".
[[nodiscard]] int read_body_group(Groups groups, Line& line, ReportValues& values);

// A visibility in statute miles, in one group or as whole miles and a fraction in two
// ("P6SM", "1/2SM", "1" "1/2SM"), in metres cut down to tens, "более" for P and "менее" for
// M: for U"P6SM" "Видимость более 9650 м.", for U"1SM" "Видимость 1600 м.". Reports and
// forecasts read them alike; `values` gets the visibility to the metre.
[[nodiscard]] int read_statute_miles(Groups groups, Line& line, ReportValues& values);

}  // namespace vorlaks
