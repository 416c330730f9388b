#include "line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace vorlaks {

bool read_lines(int fd, ZeroByte zero_byte, ByteOrderMark mark, const ByteLineHandler& on_line,
                std::size_t block) {
  block = std::max<std::size_t>(block, 1);
  bool mark_pending = mark == ByteOrderMark::kDropped;
  std::string input(block, '\0');
  std::size_t begin = 0;     // the first byte not yet handed over
  std::size_t searched = 0;  // where the search for the next "\n" goes on
  std::size_t end = 0;       // the end of what was read
  bool at_end = false;
  while (!at_end) {
    if (end == input.size()) {
      // Move the unfinished line to the front, and make room when it fills the buffer.
      input.erase(0, begin);
      searched -= begin;
      end -= begin;
      begin = 0;
      input.resize(std::max(block, 2 * end));
    }
    const ::ssize_t got = ::read(fd, input.data() + end, input.size() - end);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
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
      if (read_so_far.starts_with(kByteOrderMark)) begin = searched = kByteOrderMark.size();
    }
    while (const void* found = std::memchr(input.data() + searched, '\n', end - searched)) {
      const std::size_t line_end =
          static_cast<std::size_t>(static_cast<const char*>(found) - input.data());
      if (!on_line(std::string_view(input).substr(begin, line_end - begin))) return true;
      begin = searched = line_end + 1;
    }
    searched = end;
  }
  if (begin < end) on_line(std::string_view(input).substr(begin, end - begin));
  return true;
}

}  // namespace vorlaks
