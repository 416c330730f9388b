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

namespace vorlaks {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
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
  // Non-blocking, so that a named pipe is refused below instead of waiting for a writer.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return cannot_open(path);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return cannot_open(path);
  if (status.st_size < 0) return cannot_open(path);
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

}  // namespace vorlaks
