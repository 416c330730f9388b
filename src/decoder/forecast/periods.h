// The times of an aerodrome forecast: its validity, and the change groups that divide it
// (BECMG, TEMPO, INTER, PROB30/PROB40 and FM) with their periods.
//
// Times are written as the forecast gives them, with the day of the month and in UTC, and
// never rounded: "1512/1618" is "с 15 числа 12:00 до 16 числа 18:00". A period may end at
// 24:00. Readers never throw; a group they cannot read stays as written.
#pragma once

#include <chrono>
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

// The validity period as UTC instants, its days placed near `issued`, the day the forecast was
// issued: the start on the first day with its day of the month from the day before `issued` on,
// the end on the first after the start; 24:00 is the next day's 00:00. For "1718/1824" issued
// on 2026-12-17: 2026-12-17 18:00 to 2026-12-19 00:00. Nothing for a group that is no validity
// period.
struct ValidityInstants {
  std::chrono::sys_seconds from;
  std::chrono::sys_seconds to;
};
[[nodiscard]] std::optional<ValidityInstants> validity_instants(TextView group,
                                                                std::chrono::sys_days issued);

// " (местное время с 17 числа 21:00 до 19 числа 03:00, UTC+3)": `validity` in local time, whose
// offsets from UTC at its start and end are `from` and `to`; each with its own offset when they
// differ, as across a change to daylight-saving time
// (" (местное время с 8 числа 01:00, UTC-5, до 9 числа 02:00, UTC-4)").
void append_local_validity(Line& line, const ValidityInstants& validity, std::chrono::seconds from,
                           std::chrono::seconds to);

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
