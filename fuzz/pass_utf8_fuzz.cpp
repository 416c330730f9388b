// The whole pass on any text, given as bytes the way the command line and the window get it:
// UTF-8, or Windows-1251 when the bytes are not UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vorlaks::fuzz::check_pass(vorlaks::decode_text(bytes), U'.');
  return 0;
}
