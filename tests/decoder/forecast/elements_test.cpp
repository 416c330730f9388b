// Groups that only forecasts hold: temperatures, wind shear, lowest pressure, icing and
// turbulence.
#include "decoder/forecast/elements.h"

#include <gtest/gtest.h>

#include "full/reader_cases.h"

namespace vorlaks::testing {
namespace {

// Checks the reader of forecast elements against two tables, each pairing a report's groups with
// the Russian line they must give, or with nullopt where they must be left alone. Both tables go
// through read_forecast_element, so a row also checks that one kind of element is not taken for
// another. Here the letter after T picks the wording: X the highest, N the lowest, neither the
// older form. TNM03/1605Z traces as lowest, M for minus, 03 degrees, day 16, hour 05. Hour 24
// stays 24:00 of the same day, with no step to the next date, and hour 25 is refused.
const ReadCase kTemperatures[] = {
    {"the highest", {"TX12/1514Z"}, "Максимальная температура 12 гр. 15 числа в 14:00."},
    {"the lowest, below zero", {"TNM03/1605Z"}, "Минимальная температура -3 гр. 16 числа в 05:00."},
    {"below zero, highest", {"TXM18/2118Z"}, "Максимальная температура -18 гр. 21 числа в 18:00."},
    {"just below zero is zero", {"TNM00/0606Z"}, "Минимальная температура 0 гр. 6 числа в 06:00."},
    {"the end of a day", {"TX30/1524Z"}, "Максимальная температура 30 гр. 15 числа в 24:00."},
    {"the older form of one temperature", {"T26/1415Z"}, "Температура 26 гр. 14 числа в 15:00."},
    {"the older form without the day", {"TM05/20Z"}, "Температура -5 гр. в 20:00."},
    {"hour 25", {"TX12/1525Z"}, std::nullopt},
    {"day 00", {"TX12/0014Z"}, std::nullopt},
    {"day 32", {"TX12/3214Z"}, std::nullopt},
    {"no Z", {"TX12/1514"}, std::nullopt},
    {"three digits", {"TX123/1514Z"}, std::nullopt},
    {"no value", {"TX/1514Z"}, std::nullopt},
    {"minus and nothing", {"TXM/1514Z"}, std::nullopt},
    {"a minus sign", {"TX-3/1514Z"}, std::nullopt},
    {"a time of three digits", {"TX12/151Z"}, std::nullopt},
    {"a weather group", {"TSRA"}, std::nullopt},
};

TEST(TafElements, ForecastTemperatures) {
  expect_reads(read_forecast_element, kTemperatures);
  // Sharing the table between both calls means that a row added for a new form is covered by each
  // of them.
  read_every_prefix(read_forecast_element, kTemperatures);
}

// Heights are in hundreds of feet and are rounded to the nearest ten metres: WS020 is 2000 ft,
// 609.6 m, written 610. The six-character groups split as kind, type, three digits of base and one
// of thickness in thousands of feet. So 620258 is icing of type 2 from 2500 ft (760 m), 8000 ft
// thick (2440 m). Base 000 is worded as the ground, but thickness 0 refuses the group. X is a type
// of turbulence only, hence 5X0203 reads and 6X0258 does not.
const ReadCase kOthers[] = {
    // Wind shear up to a height.
    {"knots, 2000 ft",
     {"WS020/27045KT"},
     "Сдвиг ветра на высоте 610 м: ветер 270 градусов 23 м/с."},
    {"a gust",
     {"WS015/08035G50KT"},
     "Сдвиг ветра на высоте 460 м: ветер 80 градусов 18 м/с с порывами до 26 м/с."},
    {"metres per second",
     {"WS005/24025MPS"},
     "Сдвиг ветра на высоте 150 м: ветер 240 градусов 25 м/с."},
    {"a varying direction",
     {"WS020/VRB10KT"},
     "Сдвиг ветра на высоте 610 м: ветер переменный 5 м/с."},
    {"no unit", {"WS020/27045"}, std::nullopt},
    {"a height of two digits", {"WS02/27045KT"}, std::nullopt},
    {"a direction past 360", {"WS020/37045KT"}, std::nullopt},
    {"wind shear on a runway is the full mode's", {"WS", "R07"}, std::nullopt},
    // The lowest pressure, in inches of mercury.
    {"29.92 inches", {"QNH2992INS"}, "Минимальное приведённое давление 1013 мБар."},
    {"28.80 inches", {"QNH2880INS"}, "Минимальное приведённое давление 975 мБар."},
    {"three digits", {"QNH299INS"}, std::nullopt},
    {"no unit", {"QNH2992"}, std::nullopt},
    {"hectopascals are no such group", {"Q1013"}, std::nullopt},
    // Icing, WMO table 1738.
    {"light icing in cloud",
     {"620258"},
     "Слабое обледенение в облаках, нижняя граница слоя 760 м, толщина слоя 2440 м."},
    {"no icing", {"600001"}, "Обледенения нет, нижняя граница слоя у земли, толщина слоя 300 м."},
    {"severe icing in precipitation",
     {"690109"},
     "Сильное обледенение в осадках, нижняя граница слоя 300 м, толщина слоя 2740 м."},
    {"X is no icing", {"6X0258"}, std::nullopt},
    // Turbulence, WMO table 0366.
    {"severe in clear air, frequent, from the ground",
     {"570001"},
     "Сильная турбулентность в ясном небе, частая, нижняя граница слоя у земли, толщина слоя "
     "300 м."},
    {"moderate in cloud, frequent",
     {"552009"},
     "Умеренная турбулентность в облаках, частая, нижняя граница слоя 6100 м, толщина слоя 2740 "
     "м."},
    {"extreme",
     {"5X0203"},
     "Экстремальная турбулентность, нижняя граница слоя 610 м, толщина слоя 910 м."},
    {"a layer of no thickness", {"620250"}, std::nullopt},
    {"seven digits", {"6202581"}, std::nullopt},
    {"five digits", {"62025"}, std::nullopt},
    {"a letter in the base", {"620A58"}, std::nullopt},
    {"another first digit", {"720258"}, std::nullopt},
    {"an empty group", {""}, std::nullopt},
    {"no group", {}, std::nullopt},
};

TEST(TafElements, WindShearPressureIcingAndTurbulence) {
  expect_reads(read_forecast_element, kOthers);
  read_every_prefix(read_forecast_element, kOthers);
}

}  // namespace
}  // namespace vorlaks::testing
