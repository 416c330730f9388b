#include "wind_shear.h"

namespace vorlaks {

namespace {

// Merges entry i with the runway group after it when entry i is `keyword`.
bool merge(GroupList& groups, int i, TextView keyword, TextView opening) {
  if (groups.read(i) != keyword) return false;
  const TextView runway = groups.read(i + 1);
  if (substring(runway, 1, 3) != U"RWY") return false;
  groups.replace(i, opening, tail(runway, 4));
  groups.erase(i + 1);
  return true;
}

struct Keyword {
  TextView keyword;
  TextView opening;
};

// Tried in this order on the same entry: a WSLDG merged with its runway is no WSTOF.
constexpr Keyword kKeywords[] = {
    {U"WSLDG", U"Сдвиг ветра при посадке на ВПП"},
    {U"WSTOF", U"Сдвиг ветра при взлете с ВПП"},
};

}  // namespace

ScanRange decode_wind_shear(GroupList& groups, ScanRange range) {
  for (int i = range.start; i < range.end; ++i) {
    // Both keywords are five characters starting with "W": most entries stop here.
    const TextView entry = groups.read(i);
    if (entry.size() != 5 || entry.front() != U'W') continue;
    for (const auto& [keyword, opening] : kKeywords) {
      if (!merge(groups, i, keyword, opening)) continue;
      --range.end;
      if (i < range.observed_end) --range.observed_end;
    }
  }
  return range;
}

}  // namespace vorlaks
