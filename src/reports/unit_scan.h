// Looking for a unit in a long text, a block at a time: what the splitter and the station
// search do for every line of a bulletin of a hundred megabytes.
#pragma once

#include <cstddef>

namespace vorlaks {

// The first position at or after `from` whose unit `is` tells (a test without branches,
// such as `(u == '=') | (u == '\n')`, so that a block of units is tested with vector
// compares); the size of `text` when there is none. A long line is passed over block by
// block, and only the block that holds the unit is looked at unit by unit.
template <typename View, typename Is>
[[nodiscard]] std::size_t find_unit(View text, std::size_t from, const Is& is) {
  constexpr std::size_t kBlock = 32;
  const std::size_t n = text.size();
  std::size_t i = from;
  for (; i + kBlock <= n; i += kBlock) {
    unsigned any = 0;
    for (std::size_t k = 0; k < kBlock; ++k) any |= static_cast<unsigned>(is(text[i + k]));
    if (any != 0) break;
  }
  while (i < n && !is(text[i])) ++i;
  return i;
}

}  // namespace vorlaks
