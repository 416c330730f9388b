// The part of the list that the scanning stages walk.
#pragma once

namespace vorlaks {

// Indices [start, end): from the first group after the fixed-position groups up to, not
// including, the last "RMK" (the remarks index). Empty when end <= start.
struct ScanRange {
  int start = 0;
  int end = 0;

  [[nodiscard]] bool empty() const { return end <= start; }
};

}  // namespace vorlaks
