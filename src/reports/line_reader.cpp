#include "line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace vorlaks {

bool read_blocks(int fd, ZeroByte zero_byte, ByteOrderMark mark, const ByteBlockHandler& on_block,
                 std::size_t block) {
  block = std::max<std::size_t>(block, 1);
  bool mark_pending = mark == ByteOrderMark::kDropped;
  std::string input(block, '\0');
  std::size_t begin = 0;  // the first byte not yet taken
  std::size_t end = 0;    // the end of what was read
  for (bool at_end = false; !at_end;) {
    if (end == input.size()) {
      // Move what is left to the front, and make room when it fills the buffer.
      input.erase(0, begin);
      end -= begin;
      begin = 0;
      input.resize(std::max(block, 2 * end));
    }
    const ::ssize_t got = ::read(fd, input.data() + end, input.size() - end);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    at_end = got == 0;
    const char* const fresh = input.data() + end;
    end += static_cast<std::size_t>(got);
    if (zero_byte == ZeroByte::kEndsInput) {
      if (const void* zero = std::memchr(fresh, '\0', static_cast<std::size_t>(got))) {
        end = static_cast<std::size_t>(static_cast<const char*>(zero) - input.data());
        at_end = true;
      }
    }
    if (mark_pending) {
      const std::string_view read_so_far(input.data(), end);
      if (!at_end && read_so_far.size() < kByteOrderMark.size() &&
          kByteOrderMark.starts_with(read_so_far)) {
        continue;  // too few bytes yet to tell
      }
      mark_pending = false;
      if (read_so_far.starts_with(kByteOrderMark)) begin = kByteOrderMark.size();
    }
    const std::optional<std::size_t> taken =
        on_block(std::string_view(input).substr(begin, end - begin), at_end);
    if (!taken) return true;
    begin += std::min(*taken, end - begin);
  }
  return true;
}

bool read_lines(int fd, ZeroByte zero_byte, ByteOrderMark mark, const ByteLineHandler& on_line,
                std::size_t block) {
  std::size_t searched = 0;  // bytes at the front of those handed that hold no "\n"
  return read_blocks(
      fd, zero_byte, mark,
      [&](std::string_view bytes, bool at_end) -> std::optional<std::size_t> {
        std::size_t begin = 0;
        while (const void* found =
                   std::memchr(bytes.data() + searched, '\n', bytes.size() - searched)) {
          const auto line_end =
              static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
          if (!on_line(bytes.substr(begin, line_end - begin))) return std::nullopt;
          begin = searched = line_end + 1;
        }
        if (at_end && begin < bytes.size()) on_line(bytes.substr(begin));
        searched = bytes.size() - begin;
        return begin;
      },
      block);
}

}  // namespace vorlaks
