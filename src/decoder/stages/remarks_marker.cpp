#include "decoder/stages/remarks_marker.h"

namespace vorlaks {

namespace {

// TEMPO, BECMG or NOSIG, of five characters: the length is tested before anything else.
bool is_change_indicator(TextView group) {
  if (group.size() != 5) return false;
  switch (group.front()) {
    case U'T':
      return group == U"TEMPO";
    case U'B':
      return group == U"BECMG";
    case U'N':
      return group == U"NOSIG";
    default:
      return false;
  }
}

}  // namespace

ScanRange mark_remarks(GroupList& groups, int scan_start) {
  const int size = groups.size();
  ScanRange range{scan_start, size, size};
  // The entries are read run by run as the list stores them; a replace keeps a run valid.
  for (int i = scan_start; i < size;) {
    for (const GroupList::Entry& e : groups.run_from(i)) {
      if (e.text == U"RMK") {
        groups.replace(i, kRemarksLine);
        range.end = i;
        if (i < range.observed_end) range.observed_end = i;
      } else if (i < range.observed_end && is_change_indicator(e.text)) {
        range.observed_end = i;
      }
      ++i;
    }
  }
  return range;
}

}  // namespace vorlaks
