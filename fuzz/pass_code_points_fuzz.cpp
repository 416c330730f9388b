// The whole pass on raw characters: every four bytes are one character, any value at all
// (controls, surrogates, values past U+10FFFF), so no decoding step filters what the
// stages see. The bytes left over choose the decimal separator.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t count = size / 4;
  vorlaks::Text report(count, U'\0');
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* b = data + 4 * i;
    report[i] = static_cast<char32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                      std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
  }
  char32_t separator = U'.';
  if (size % 4 != 0)
    separator = data[size - 1] % 2 == 0 ? U',' : static_cast<char32_t>(data[size - 1]);
  vorlaks::fuzz::check_pass(report, separator);
  return 0;
}
