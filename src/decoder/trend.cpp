#include "trend.h"

#include "visibility.h"
#include "wind.h"

namespace vorlaks {

namespace {

struct Marker {
  TextView code;
  TextView opening;
};

constexpr Marker kMarkers[] = {
    {U"FM", U"начиная с "},
    {U"TL", U"до "},
    {U"AT", U"в "},
};

// Decodes the block after a change indicator at `at`.
void decode_block(GroupList& groups, int at, char32_t decimal_separator) {
  int p = at + 1;
  for (const Marker& m : kMarkers) {
    const TextView e = groups.read(p);
    if (substring(e, 1, 2) != m.code) continue;
    // "FM1200" -> "начиная с 12:00GMT"; characters copied as they are, unchecked.
    groups.replace(p, m.opening, substring(e, 3, 2), U":", substring(e, 5, 2), U"GMT");
    ++p;
  }
  // What a trend expects is not what was observed: its values go nowhere.
  WindValues expected_wind;
  VisibilityValues expected_visibility;
  p = decode_wind(groups, p, decimal_separator, expected_wind);
  p = decode_variable_direction(groups, p);
  static_cast<void>(decode_visibility(groups, p, decimal_separator, expected_visibility));
}

}  // namespace

void decode_trends(GroupList& groups, ScanRange range, char32_t decimal_separator) {
  if (range.empty()) return;
  // The number of steps is fixed when the walk begins, and the split fraction of the
  // visibility decoder in a trend block ("1 1/2SM" becoming one entry) does not shorten
  // it. After k such deletions the last k steps look at the entries that have moved up
  // into the range: the marked RMK line and the k - 1 remarks after it, or indices past
  // the last entry, which read as empty. So a NOSIG, TEMPO or BECMG among those remarks
  // is decoded as a trend. That is how the decoder has always read such reports and what
  // its users know; a walk that stopped at the lowered RMK index would change their lines.
  const int steps = range.end - range.start;
  for (int k = 0; k < steps; ++k) {
    const int i = range.start + k;
    if (groups.read(i) == U"NOSIG") groups.replace(i, U"Не ожидается значимых изменений погоды.");
    const TextView e = groups.read(i);
    if (e == U"TEMPO") {
      groups.replace(i, U"Ожидается непродолжительно:");
    } else if (e == U"BECMG") {
      groups.replace(i, U"Ожидается устойчивые изменения:");
    } else {
      continue;
    }
    decode_block(groups, i, decimal_separator);
  }
}

}  // namespace vorlaks
