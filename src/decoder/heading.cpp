#include "heading.h"

#include <cstdint>

namespace vorlaks {

namespace {

// Walk order; each sentence goes to the very top, so the last walk's stand first.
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

int decode_time(GroupList& groups, int station, const NoticeHandler& notice) {
  const int at = station + 1;
  const TextView t = groups.read(at);
  const int len = length(t);
  if (!char_is(t, len, U'Z')) {
    if (notice) notice(groups, kMissingTimeNotice);
    return at;
  }
  // Only the last five characters count: "hhmmZ"; the day is not used.
  std::int64_t hour = to_int(substring(t, len - 4, 2));
  const std::int32_t minute = to_int(substring(t, len - 2, 2));
  // To the half hour: 15 to 44 minutes is half past, 45 and more is the next hour.
  TextView minutes = U"00";
  if (minute > 14 && minute < 45) minutes = U"30";
  if (minute > 44) ++hour;
  if (hour > 23) hour -= 24;
  groups.replace(at, integer_text(hour), U":", minutes, U"GMT");
  return at + 1;
}

}  // namespace vorlaks
