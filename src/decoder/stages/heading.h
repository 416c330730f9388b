// The opening of a report: report-type keywords, the station and the observation time.
#pragma once

#include "decoder/group_list.h"
#include "decoder/notices.h"
#include "decoder/stages/room.h"
#include "decoder/values.h"

namespace vorlaks {

// Takes every "METAR", "AUTO", "COR" and "SPECI" entry out of the list, wherever it
// stands (remarks included), and puts one Russian sentence per keyword at the top; returns
// how many there were, which is also the index of the station entry. `type` becomes "SPECI"
// when there was a SPECI, else "METAR" when there was a METAR, else stays empty.
[[nodiscard]] int decode_report_types(GroupList& groups, TextView& type);

// Entry `station` becomes "Погода " + its text (appended when the list ends before it);
// `written` gets the station as written.
void decode_station(GroupList& groups, int station, TextView& written);

// Rewrites the time group after the station ("301230Z" -> "12:30GMT", to the half hour)
// and returns the index after it; without a time group tells `notice` and returns the
// index right after the station. Throws DecodeFailure for an hour or minute that is not a
// number. `time` gets the day, hour and minute as written, those that are two digits.
[[nodiscard]] int decode_time(GroupList& groups, int station, const NoticeHandler& notice,
                              ObservationTime& time);

}  // namespace vorlaks
