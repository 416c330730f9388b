// The lines the full-decoding mode adds to a report about where and when it was observed: the
// aerodrome, the exact and the local time, the wind along and across its runways, and the
// ceiling. They are inserted between the lines of the groups; no line of a group changes.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "decoder/aerodrome.h"
#include "decoder/full/line.h"
#include "decoder/full/room.h"
#include "decoder/group_list.h"
#include "decoder/values.h"

namespace vorlaks {

// Where the default stages left the lines the added ones follow; the full mode's walk rewrites
// none of these and adds nothing before them.
struct ReportLandmarks {
  int station = -1;   // the station line ("Погода UUEE")
  int time = -1;      // the time line ("18:30GMT"); -1 without a time group
  int wind_end = -1;  // the entry after the wind line and its variation; -1 without a wind
};

// The designators of the runway ends that the observation of `report`, a report's text, names,
// in order ("24C" of "R24C/1200U", "R24C/290050", "WS R24C" and "WS RWY24C"; "24" of the
// runway-state group "24290050"), appended to `named`; views into `report`. Its trends and
// remarks, which tell of other times, name none.
void named_runways(TextView report, std::vector<TextView>& named);

// What the lines of where and when need beside the report: the directory's answers and the day
// the report was received, which dates it (see observation_time). Without the facts, the pass
// adds only the ceiling, which the report alone gives; without the date, no local time.
struct AerodromeContext {
  const AerodromeFacts* facts = nullptr;
  std::optional<std::chrono::sys_days> reference_date;
};

// The runway ends that entries [from, to) of `groups` name, as the default stages left them
// (`to`: where they found the observation to end), read as named_runways() reads the text and
// appended to `named`; views into the list. Read before the full mode's walk joins groups into
// lines. A wind-shear group, which a default stage joins to its runway, sends the reading to
// `report`, the text the groups were split from.
void named_in_groups(const GroupList& groups, int from, int to, TextView report,
                     std::vector<TextView>& named);

// The wind of a report as runway components are given of it: with a direction and a speed,
// neither calm nor variable, and no speed past any wind's (a misreading); nothing otherwise.
[[nodiscard]] std::optional<Wind> wind_for_runways(const WindValues& wind);

// Inserts, from the last place up so that the landmarks stay where they are:
// - after the station line, the aerodrome when the facts know it (aerodrome_line);
// - after the time line, given the facts, the time of the observation in UTC, with its local
//   time when the aerodrome, its zone and the report's date are known (observation_time_line);
// - after the wind lines, one line per runway end (runway_wind_line) that the observation
//   names (`named`, as named_in_groups() read them), or per runway into the wind, for a wind
//   that wind_for_runways() gives;
// - after the line of the observation's last cloud layer, the ceiling (ceiling_line).
void insert_aerodrome_lines(GroupList& groups, const ReportValues& values,
                            const ReportLandmarks& at, std::span<const TextView> named,
                            const AerodromeContext& context);

// "Аэродром Москва, Шереметьево (Россия), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.": the
// Russian name where the directory has one, else the published name and the city; the country
// in Russian where the directory has it; the elevation when known.
void aerodrome_line(const Aerodrome& aerodrome, Line& line);

// "Срок наблюдения 18:20 UTC, местное время 23:20 (UTC+5).": the local part when `offset` is
// given (with `observed`), both days when the local date is another ("Срок наблюдения 14 числа
// 18:20 UTC, местное время 15 числа 04:20 (UTC+10)."). `time` must have its hour and minute.
void observation_time_line(const ObservationTime& time,
                           std::optional<std::chrono::sys_seconds> observed,
                           std::optional<std::chrono::seconds> offset, Line& line);

// "ВПП24C: встречная составляющая ветра 6,8 м/с, боковая 4,2 м/с справа; в порывах встречная
// 11,1 м/с, боковая 6,8 м/с справа." ("попутная" for a tailwind; a crosswind of none has no
// side). A runway the data numbers with one digit is named as reports name it: "6L" is "06L".
void runway_wind_line(const RunwayEndWind& end, Line& line);

// "Высота нижней границы облаков (ВНГО) 150 м."
void ceiling_line(int metres, Line& line);

// A UTC offset as the lines write it: "UTC+5", "UTC+5:30", "UTC-3:30", "UTC+0".
void append_utc_offset(Line& line, std::chrono::seconds offset);

// A runway end as reports name it: a direction the data writes with one digit gains its leading
// zero ("6L" is "06L"); anything else stays as written ("24C", "H1").
void append_runway_end(Line& line, TextView end);

}  // namespace vorlaks
