#include "report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "encoding.h"

namespace vorlaks {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr TextView kTooLarge = U"Text exceeds memo capacity";

// Every CR LF, lone CR and lone LF becomes one "\n", in place.
void normalise_line_ends(Text& text) {
  std::size_t out = 0;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = text[i];
    if (c == U'\r') {
      text[out++] = U'\n';
      if (i + 1 < n && text[i + 1] == U'\n') ++i;
    } else {
      text[out++] = c;
    }
  }
  text.resize(out);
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
  if (const void* zero = std::memchr(bytes.data(), 0, bytes.size())) {
    bytes = bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data()));
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  Text text = decode_text(bytes);
  normalise_line_ends(text);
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
  std::string bytes(announced + 1, '\0');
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
