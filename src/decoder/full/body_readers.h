// Readers of the report-body groups that the default mode leaves as written: the full mode
// reads them into Russian, one line per group (wind shear on all runways, three groups, is
// one line).
//
// Each reader looks only at the groups it is given, all still as the report wrote them, and
// says nothing for a group it does not know or that is malformed: such a group stays as
// written. Readers never throw, and a group they do not know costs a test of its first
// character and length, without allocating.
#pragma once

#include <optional>
#include <span>

#include "decoder/full/room.h"
#include "decoder/full/words.h"

namespace vorlaks {

// Reads the body group at the front of `groups`; the groups after it are looked at only by
// the readers of several groups ("WS ALL RWY", "WS R07"). The groups it knows:
//   NSC, NCD, NSW, NIL; CCA, CCB, … and RTD;
//   values not observed: "//" (weather), "////" (visibility), "/////" (temperature and dew
//     point), "//////" and "/////////" (cloud), "///CB", "//////TCU", "BKN///", "///098///",
//     "VV///", "Q////" and "A////";
//   a vertical visibility (VV002), a visibility with NDV (9999NDV), a minimum visibility
//     with or without its direction (0700NE, 0800, 0750//), a visibility "less than"
//     (M0400);
//   runway visual ranges in all their forms (see read_runway_range) and runway-state
//     groups (see read_runway_state);
//   present and recent weather that the default mode leaves as written (DU, PRFG, -PL,
//     RE//);
//   colour states (BLU, BLU+, WHT, GRN, YLO, YLO1, YLO2, AMB, RED; BLACK before any);
//   rainfall RF02.5/012.4 (mm in the last 10 minutes and since 9 a.m. local time, "."
//     read as the decimal point whatever the locale);
//   the sea: W17/S3, W///S3, W15/H12, W12/H/// (water temperature, state of the sea 0 to 9,
//     wave height in decimetres);
//   wind shear: "WS ALL RWY", "WS R07", "WS RWY07", "WS LDG RWY24", "WS TKOF RWY24".
// read_body_group({U"NSC"})->line == U"Нет существенной облачности.";
// read_body_group({U"WS", U"ALL", U"RWY"}) == Reading{U"Сдвиг ветра на всех ВПП.", 3}.
[[nodiscard]] std::optional<Reading> read_body_group(std::span<const TextView> groups);

// Reads a runway visual range group, one line, in the words of the default mode's sentence
// with "более" and "менее" for P and M and the tendency (U, D, N) in words; metres are
// written without leading zeros and feet become metres cut toward zero to tens:
// R23R/P2000U -> "Видимость на ВПП23R более 2000 м, увеличивается.",
// R24/0600VP6000FT -> "Видимость на ВПП24 минимальная 180 м, максимальная более 1820 м.",
// R26///// -> "Видимость на ВПП26 не определяется.". A runway-state group is no visual
// range: nothing for R24/290050.
[[nodiscard]] std::optional<Reading> read_runway_range(std::span<const TextView> groups);

// The line that a cloud group adds to the default mode's sentence, which gives its amount
// and base but drops its type: cloud_type_line(U"BKN020CB") == U"Кучево-дождевые облака.",
// cloud_type_line(U"SCT030TCU") == U"Мощные кучевые облака.", cloud_type_line(U"FEW022///")
// == U"Тип облаков не определяется.". Nothing for a group without a type (U"BKN020") or
// that is not a cloud group with an amount and a base.
[[nodiscard]] std::optional<Text> cloud_type_line(TextView group);
// The same, written into `line`: whether there is one (`line` holds anything when not).
[[nodiscard]] bool cloud_type_line(TextView group, Line& line);

}  // namespace vorlaks
