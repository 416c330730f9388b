#include "report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "encoding.h"
#include "large_pages.h"
#include "line_reader.h"

namespace vorlaks {

namespace {

constexpr TextView kTooLarge = U"Text exceeds memo capacity";

// Length of the well-formed UTF-8 sequence that `lead` begins.
std::size_t utf8_length(std::uint8_t lead) {
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Gives `buffer` room for `count` elements, zeroed, in memory backed by large pages where the
// system offers them: a bulletin of a hundred megabytes becomes four hundred megabytes of
// text, and touching that page by page costs more than all the decoding.
template <typename String>
void make_room(String& buffer, std::size_t count) {
  buffer.reserve(count);
  advise_large_pages(buffer.data(), buffer.capacity() * sizeof(typename String::value_type));
  buffer.resize(count);
}

LoadedFile cannot_open(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path full = std::filesystem::absolute(path, ignored);
  if (full.empty()) full = path;
  return {Text{}, cat(U"Cannot open file ", decode_text(full.native()))};
}

LoadedFile too_large() { return {Text{}, Text(kTooLarge)}; }

// Closes the descriptor when the load ends, whichever way it ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

// Opens `path` for reading when it is a regular file, and tells its status; -1 when it
// cannot be opened or is something else (a folder, a pipe, a device). Non-blocking, so that
// a named pipe is refused instead of waiting for a writer.
int open_regular_file(const std::filesystem::path& path, struct stat& status) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Hands `on_line` the lines that one line of bytes holds (the bytes up to a "\n"): a CR
// inside it ends a line, and a CR at its end is the line end of a CR LF pair. `decode`
// turns the bytes of each line into `text`.
template <typename Decode>
void take_byte_line(std::string_view bytes, Text& text, const Decode& decode,
                    const TextLineHandler& on_line) {
  for (;;) {
    const std::size_t cr = bytes.find('\r');
    decode(bytes.substr(0, cr), text);
    on_line(text);
    if (cr == std::string_view::npos || cr + 1 == bytes.size()) return;
    bytes.remove_prefix(cr + 1);
  }
}

void decode_windows1251_into(std::string_view bytes, Text& out) {
  out.resize(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out[i] = windows1251_character(static_cast<unsigned char>(bytes[i]));
  }
}

// The code-page decision of `report_text_from_bytes`, taken line by line over the file
// open at `fd`: true when the bytes before the first zero byte, a leading byte-order mark
// aside, are valid UTF-8. Nothing when a read failed.
std::optional<bool> file_is_utf8(int fd) {
  bool utf8 = true;
  const bool read =
      read_lines(fd, ZeroByte::kEndsInput, ByteOrderMark::kDropped, [&](std::string_view line) {
        utf8 = is_utf8(line);
        return utf8;
      });
  if (!read) return std::nullopt;
  return utf8;
}

}  // namespace

Text report_text_from_bytes(std::string_view bytes) {
  // The file box ends its text at the first zero byte.
  if (const std::size_t zero = bytes.find('\0'); zero != std::string_view::npos) {
    bytes = bytes.substr(0, zero);
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const bool utf8 = is_utf8(bytes);

  // One pass: decode, and fold every CR LF and lone CR into "\n". CR and LF are single
  // bytes in both encodings (no UTF-8 sequence holds a byte below 0x80).
  Text text;
  make_room(text, bytes.size());  // never more characters than bytes
  char32_t* const begin = text.data();
  char32_t* out = begin;
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (b == '\r') {
      *out++ = U'\n';
      i += i + 1 < n && bytes[i + 1] == '\n' ? 2u : 1u;
    } else if (b < 0x80) {
      *out++ = b;
      ++i;
    } else if (!utf8) {
      *out++ = windows1251_character(b);
      ++i;
    } else {
      // Already checked well-formed: the lead byte gives the length.
      const std::size_t length = utf8_length(b);
      char32_t c = b & (0x7Fu >> length);
      for (std::size_t k = 1; k < length; ++k) {
        c = (c << 6) | (static_cast<std::uint8_t>(bytes[i + k]) & 0x3Fu);
      }
      *out++ = c;
      i += length;
    }
  }
  text.resize(static_cast<std::size_t>(out - begin));
  return text;
}

LoadedFile load_report_file(const std::filesystem::path& path) {
  struct stat status {};
  const FileDescriptor file(open_regular_file(path, status));
  if (file.get() < 0) return cannot_open(path);
  const auto announced = static_cast<std::size_t>(status.st_size);
  if (announced > kMaxReportTextBytes) return too_large();

  // One byte more than announced, so that a file grown since `fstat` is noticed and read on.
  std::string bytes;
  make_room(bytes, announced + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > kMaxReportTextBytes) return too_large();
      bytes.resize(std::min(bytes.size() * 2, kMaxReportTextBytes + 1));
    }
    const ::ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return cannot_open(path);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > kMaxReportTextBytes) return too_large();
  bytes.resize(filled);
  return {report_text_from_bytes(bytes), std::nullopt};
}

std::optional<Text> read_report_file_lines(const std::filesystem::path& path,
                                           const TextLineHandler& on_line) {
  struct stat status {};
  const FileDescriptor file(open_regular_file(path, status));
  if (file.get() < 0) return cannot_open(path).error;
  const std::optional<bool> utf8 = file_is_utf8(file.get());
  if (!utf8 || ::lseek(file.get(), 0, SEEK_SET) != 0) return cannot_open(path).error;

  Text text;
  const bool read = read_lines(file.get(), ZeroByte::kEndsInput, ByteOrderMark::kDropped,
                               [&](std::string_view line) {
                                 if (*utf8) {
                                   // Valid, as the whole file is: the lines are decoded as UTF-8.
                                   take_byte_line(line, text, decode_text_into, on_line);
                                 } else {
                                   take_byte_line(line, text, decode_windows1251_into, on_line);
                                 }
                                 return true;
                               });
  if (!read) return cannot_open(path).error;
  return std::nullopt;
}

void read_stream_lines(int fd, const TextLineHandler& on_line) {
  Text text;
  (void)read_lines(fd, ZeroByte::kIsText, ByteOrderMark::kDropped, [&](std::string_view line) {
    take_byte_line(line, text, decode_text_into, on_line);
    return true;
  });
}

}  // namespace vorlaks
