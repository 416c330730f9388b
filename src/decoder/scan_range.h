// The part of the list that the scanning stages walk.
#pragma once

namespace vorlaks {

// Indices [start, end): from the first group after the fixed-position groups up to, not
// including, the last "RMK" (the remarks index). Empty when end <= start.
//
// The observation ends at `observed_end`: the first change indicator (TEMPO, BECMG, NOSIG),
// whose groups say what is expected, or the first "RMK" of a report with several. The stages
// decode the groups after it all the same, but take values only from those before it.
struct ScanRange {
  int start = 0;
  int end = 0;
  int observed_end = 0;

  [[nodiscard]] bool empty() const { return end <= start; }
  // Whether entry i belongs to the observation.
  [[nodiscard]] bool observed(int i) const { return i < observed_end; }
};

}  // namespace vorlaks
