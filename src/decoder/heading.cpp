#include "heading.h"

#include <cstdint>

namespace vorlaks {

namespace {

// The report-type keywords in the order of their walks. Each walk takes the number of
// entries when it begins and visits the indices from 0 upward, deleting every entry equal
// to its keyword and inserting the keyword's sentence at the top. A deletion followed by
// an insertion at the top leaves the entries after the deleted one where they were, so a
// walk sees every entry once and takes a keyword from wherever it stands, remarks
// included, as often as it occurs. Every sentence goes to the very top: the last walk's
// stand first, and the first walk's directly above the station. No sentence equals a
// keyword, so a later walk never takes one away.
//
// GroupList::hoist gives exactly this result in one sweep of the list; walking with a
// deletion and an insertion at the top per keyword found would cost the length of the
// list for each of them, which a report of thousands of keywords makes quadratic.
constexpr GroupList::Hoisted kKeywords[] = {
    {U"METAR", U"Регулярное сообщение."},
    {U"AUTO", U"Автоматические наблюдения."},
    {U"COR", U"Исправление предушего сообщения."},
    {U"SPECI", U"Специальное сообщение."},
};

constexpr TextView kStation = U"Погода ";

}  // namespace

int decode_report_types(GroupList& groups) { return groups.hoist(kKeywords); }

void decode_station(GroupList& groups, int station) {
  groups.replace(station, kStation, groups.read(station));
}

int decode_time(GroupList& groups, int station, const NoticeHandler& notice,
                ObservationTime& time) {
  const int at = station + 1;
  const TextView t = groups.read(at);
  const int len = length(t);
  if (!char_is(t, len, U'Z')) {
    if (notice) notice(groups, kMissingTimeNotice);
    return at;
  }
  // Only the last five characters count: "hhmmZ"; the day is not used for the line.
  if (len == 7) time.day = digits_value(substring(t, 1, 2));
  std::int64_t hour = to_int(substring(t, len - 4, 2));
  time.hour = digits_value(substring(t, len - 4, 2));
  const std::int32_t minute = to_int(substring(t, len - 2, 2));
  time.minute = digits_value(substring(t, len - 2, 2));
  // To the half hour: 15 to 44 minutes is half past, 45 and more is the next hour.
  TextView minutes = U"00";
  if (minute > 14 && minute < 45) minutes = U"30";
  if (minute > 44) ++hour;
  if (hour > 23) hour -= 24;
  groups.replace(at, integer_text(hour), U":", minutes, U"GMT");
  return at + 1;
}

}  // namespace vorlaks
