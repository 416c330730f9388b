// Looking for a unit in a long text, a block at a time: what the splitter and the station
// search do for every line of a bulletin of a hundred megabytes.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vorlaks {

// Whether one of the `kBlock` units from `units[i]` is one that `is` tells; `at` is then the
// first. The answers are written down a byte a unit, which the compiler does with vector
// compares, and read back eight at a time.
template <std::size_t kBlock, typename Unit, typename Is>
[[nodiscard]] bool find_in_block(const Unit* units, std::size_t i, const Is& is, std::size_t& at) {
  std::array<unsigned char, kBlock> answers{};
  for (std::size_t k = 0; k < kBlock; ++k) {
    answers[k] = static_cast<unsigned char>(is(units[i + k]));
  }
  for (std::size_t k = 0; k < kBlock; k += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, answers.data() + k, sizeof eight);
    if (eight == 0) continue;
    // The first of the eight bytes in memory is the least significant on little-endian
    // machines, the most significant on others.
    const int bits = std::endian::native == std::endian::little ? std::countr_zero(eight)
                                                                : std::countl_zero(eight);
    at = i + k + static_cast<std::size_t>(bits / 8);
    return true;
  }
  return false;
}

// The first position at or after `from` whose unit `is` tells (a test without branches, such
// as `(u == '\n') | (u == '\r')`); the size of `text` when there is none. A line is passed
// over 32 units at a time, then 8, then unit by unit, so that a line's end or its "=" costs a
// few instructions per unit wherever it stands.
template <typename View, typename Is>
[[nodiscard]] std::size_t find_unit(View text, std::size_t from, const Is& is) {
  const std::size_t n = text.size();
  // Through the pointer: a view's checked subscript would keep the blocks from vectors.
  const auto* const units = text.data();
  std::size_t i = from;
  std::size_t at = 0;
  for (; i + 32 <= n; i += 32) {
    if (find_in_block<32>(units, i, is, at)) return at;
  }
  for (; i + 8 <= n; i += 8) {
    if (find_in_block<8>(units, i, is, at)) return at;
  }
  while (i < n && !is(units[i])) ++i;
  return i;
}

}  // namespace vorlaks
