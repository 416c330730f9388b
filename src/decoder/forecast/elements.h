// Groups that only forecasts hold: forecast temperatures, wind shear at a height, and the
// groups of the North-American military practice (lowest pressure, icing, turbulence).
#pragma once

#include "decoder/forecast/room.h"
#include "decoder/full/line.h"

namespace vorlaks {

// Reads the group at the front of `groups` into `line` (see line.h), one line for one group:
//   TX12/1514Z, TNM03/1605Z: the highest and lowest temperature and when they are expected
//     ("Максимальная температура 12 гр. 15 числа в 14:00.", "Минимальная температура -3 гр.
//     16 числа в 05:00."); T26/1415Z and TM05/20Z, the older forms of one temperature at a
//     time, with or without the day ("Температура -5 гр. в 20:00.");
//   WS020/27045KT: wind shear up to a height in hundreds of feet, and the wind there
//     ("Сдвиг ветра на высоте 610 м: ветер 270 градусов 23 м/с.");
//   QNH2992INS: the lowest pressure of the period in hundredths of an inch of mercury
//     ("Минимальное приведённое давление 1013 мБар.");
//   6IhhhT and 5BhhhT: a layer of icing (WMO table 1738) or turbulence (table 0366, "X" for
//     extreme) from a base in hundreds of feet, T thousands of feet thick
//     (620258 -> "Слабое обледенение в облаках, нижняя граница слоя 760 м, толщина слоя
//     2440 м.").
// Nothing for any other group, or one of these forms that is malformed.
[[nodiscard]] int read_forecast_element(Groups groups, Line& line);

}  // namespace vorlaks
