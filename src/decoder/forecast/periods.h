// The times of an aerodrome forecast: its validity, and the change groups that divide it
// (BECMG, TEMPO, INTER, PROB30/PROB40 and FM) with their periods.
//
// Times are written as the forecast gives them, with the day of the month and in UTC, and
// never rounded: "1512/1618" is "с 15 числа 12:00 до 16 числа 18:00". A period may end at
// 24:00. Readers never throw; a group they cannot read stays as written.
#pragma once

#include <optional>

#include "decoder/forecast/room.h"
#include "decoder/full/line.h"

namespace vorlaks {

// How a forecast writes its periods: since 2008 with days ("1512/1618", "TEMPO 1514/1518");
// before, the validity as "151218" (day, from hour, to hour) and the periods of its change
// groups as hours alone ("TEMPO 1418").
enum class PeriodForm { kDayHour, kHour };

// The validity period of the forecast, one line written into `line`; whether the group is one:
// for U"1512/1618" "Срок действия с 15 числа 12:00 до 16 числа 18:00.", for U"151218" "Срок
// действия с 15 числа 12:00 до 18:00.". Days run from 01 to 31 and hours from 00 to 24.
[[nodiscard]] bool read_validity(TextView group, Line& line);

// The form of periods that a validity group sets for the forecast after it; nothing for a
// group that is no validity period of either form.
[[nodiscard]] std::optional<PeriodForm> period_form_of(TextView group);

// Reads the change group at the front of `groups` into `line`, as line.h has readers read: a
// change indicator (BECMG, TEMPO, INTER), a probability (PROB30, PROB40; alone or before TEMPO
// or INTER) and the period after them make one line that ends with a colon and heads the
// groups that follow:
//   {U"TEMPO", U"1514/1518"} -> "Временами с 15 числа 14:00 до 15 числа 18:00:", 2 groups;
//   {U"PROB30", U"TEMPO", U"1514/1518"} ->
//     "Вероятность 30 %, временами с 15 числа 14:00 до 15 числа 18:00:", 3 groups;
//   {U"BECMG", U"1418"} in the form kHour -> "Постепенно с 14:00 до 18:00:", 2 groups;
//   {U"FM151430"} -> "С 15 числа 14:30:"; {U"FM1430"} -> "С 14:30:".
// A period that is missing or malformed is left to the group after: {U"TEMPO", U"9999"}
// gives "Временами:" for the one group. Nothing when the first group is none of these.
[[nodiscard]] int read_change(Groups groups, Line& line, PeriodForm form);

}  // namespace vorlaks
