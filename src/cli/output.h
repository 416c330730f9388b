// The JSON-lines writer: output through one large buffer, JSON strings written straight
// into it. Byte for byte what a JSON library writes, without building a document first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "decoder/text.h"

namespace vorlaks::cli {

// Writes all of `bytes` to `fd`, going on after interrupted and short writes. A stream that
// cannot be written to is given up silently, as a closed standard output is.
void write_all(int fd, std::string_view bytes);

// The most bytes `put_json_string` writes for `characters` characters: \u00XX is the
// longest form of one, and two quotes.
constexpr std::size_t json_string_room(std::size_t characters) { return 6 * characters + 2; }

// Writes `text` at `dest` as a quoted JSON string and returns the end of what was written.
// The quote, the backslash and the control characters are escaped: the short forms \b \f
// \n \r \t where JSON has them, else \u00XX in lower-case hex; everything else, DEL
// included, is written as UTF-8 (a character that has none as U+FFFD).
// U"a\"b\x01" gives "a\"b\u0001" with its quotes.
char* put_json_string(char* dest, TextView text);

// Bytes for one file descriptor, gathered in a large buffer and written in large blocks.
class Output {
 public:
  explicit Output(int fd);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();  // flushes

  void put(std::string_view bytes) {
    char* dest = room(bytes.size());
    std::memcpy(dest, bytes.data(), bytes.size());
    commit(dest + bytes.size());
  }
  void put_line(TextView text);  // its UTF-8 and "\n"
  void put_json(TextView text);  // as `put_json_string` writes it
  void put_number(std::size_t n);
  void put_integer(std::int64_t n);
  // A JSON number as a JSON library writes a double: the shortest digits that read back as
  // `x`, with ".0" on a whole number (4.0, 7.7, 1013.2); "null" for a value that is not finite.
  void put_decimal(double x);

  // Writes what `write(dest)` puts at `dest`, at most `most` bytes, returning the end of what
  // it wrote: put_written(json_string_room(n), [&](char* d) { return put_json_string(d, t); }).
  template <typename Write>
  void put_written(std::size_t most, const Write& write) {
    commit(write(room(most)));
  }

  // Writes out what is buffered.
  void flush();

 private:
  // Room for `n` bytes after what is buffered: write them there, then `commit` their end.
  // Inline, with `put`: the short literals between JSON values are copied in place.
  char* room(std::size_t n) {
    if (buffer_.size() - used_ < n) make_room(n);
    return buffer_.data() + used_;
  }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
  void make_room(std::size_t n);

  int fd_;
  std::string buffer_;  // its size is the room; [0, used_) waits to be written
  std::size_t used_ = 0;
};

}  // namespace vorlaks::cli
