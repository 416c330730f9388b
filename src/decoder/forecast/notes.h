// The notes that forecast services write in plain words after or among the groups of a
// forecast: about its amendments, the next forecast, and what it is based on.
#pragma once

#include "decoder/forecast/room.h"
#include "decoder/full/line.h"

namespace vorlaks {

// Reads the note that starts with the first of `groups` into `line` (see line.h), one line
// for all its groups; a last group that ends a sentence with "." is read without it:
//   AMD NOT SKED -> "Уточнения прогноза не планируются.", 3 groups;
//   AMD LTD TO CLD VIS AND WIND -> "Прогноз уточняется только по облачности, видимости и
//     ветру.", 7 groups;
//   NXT FCST BY 211400Z -> "Следующий прогноз не позднее 21 числа в 14:00.", 4 groups;
//   NXT FCST WILL BE ISSUED AT 181445Z -> "Следующий прогноз будет выпущен 18 числа в
//     14:45.", 7 groups;
//   FCST BASED ON AUTO OBS. -> "Прогноз составлен по данным автоматических наблюдений.";
//   FCST NOT AVBL DUE NO OBS, WND SENSORS INOP, AUTOMATED SENSOR METWATCH.
// Nothing when the groups begin no note of these, or a time in it is malformed.
[[nodiscard]] int read_forecast_note(Groups groups, Line& line);

}  // namespace vorlaks
