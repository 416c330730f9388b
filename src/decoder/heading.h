// The opening of a report: report-type keywords, the station and the observation time.
#pragma once

#include <functional>

#include "group_list.h"
#include "values.h"

namespace vorlaks {

// Called when the time group is missing, with the list as it stands at that moment.
using NoticeHandler = std::function<void(const GroupList& groups, TextView notice)>;

// Told to the user when the group after the station does not end in "Z".
inline constexpr TextView kMissingTimeNotice =
    U"Пропущена группа времени\rили неверный порядок групп.";

// Takes every "METAR", "AUTO", "COR" and "SPECI" entry out of the list, wherever it
// stands (remarks included), and puts one Russian sentence per keyword at the top; returns
// how many there were, which is also the index of the station entry.
[[nodiscard]] int decode_report_types(GroupList& groups);

// Entry `station` becomes "Погода " + its text (appended when the list ends before it).
void decode_station(GroupList& groups, int station);

// Rewrites the time group after the station ("301230Z" -> "12:30GMT", to the half hour)
// and returns the index after it; without a time group tells `notice` and returns the
// index right after the station. Throws DecodeFailure for an hour or minute that is not a
// number. `time` gets the day, hour and minute as written, those that are two digits.
[[nodiscard]] int decode_time(GroupList& groups, int station, const NoticeHandler& notice,
                              ObservationTime& time);

}  // namespace vorlaks
