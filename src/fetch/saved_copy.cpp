#include "saved_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vorlaks::fetch {

namespace {

// The first line of every copy; a file without it was not written by `save_copy`.
constexpr std::string_view kMark = "Vorlaks saved answer 1\n";

// 9999-12-31 23:59:59 UTC.
constexpr long long kLastSecond = 253'402'300'799;

// The body of a copy is at most what a request takes; a larger file is no copy.
constexpr std::uintmax_t kMaxCopyBytes = (std::uintmax_t{16} << 20) + 4096;

std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  return hash;
}

// Takes the line of `text` that starts with `key` and a space, moving `text` past it.
std::optional<std::string_view> take_field(std::string_view& text, std::string_view key) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = text.substr(0, end);
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
    return std::nullopt;
  }
  text.remove_prefix(end + 1);
  return line.substr(key.size() + 1);
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool write_whole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::filesystem::path default_saved_copies_folder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
    return std::filesystem::path(cache) / "vorlaks";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    return std::filesystem::path(home) / ".cache" / "vorlaks";
  }
  return {};
}

std::string saved_copy_name(std::string_view url) {
  const bool forecasts = url.find("/taf?") != std::string_view::npos;
  char hex[17] = {};
  const std::uint64_t hash = fnv1a(url);
  for (int i = 0; i < 16; ++i) hex[i] = "0123456789abcdef"[(hash >> (60 - 4 * i)) & 0xF];
  return std::string(forecasts ? "taf-" : "metar-") + hex;
}

std::optional<SavedCopy> parse_saved_copy(std::string_view text) {
  if (!text.starts_with(kMark)) return std::nullopt;
  text.remove_prefix(kMark.size());
  const auto fetched = take_field(text, "fetched");
  const auto status = take_field(text, "status");
  const auto url = take_field(text, "url");
  const auto length = take_field(text, "length");
  if (!fetched || !status || !url || !length) return std::nullopt;
  const auto seconds = number<long long>(*fetched);
  const auto code = number<long>(*status);
  const auto bytes = number<std::size_t>(*length);
  // A copy cut short by a full disk is no copy; nor is one of a time that no clock of this
  // world shows, whose age would not even be a number.
  if (!seconds || !code || !bytes || *bytes != text.size()) return std::nullopt;
  if (*seconds < 0 || *seconds > kLastSecond) return std::nullopt;
  return SavedCopy{std::chrono::sys_seconds(std::chrono::seconds(*seconds)), *code,
                   std::string(*url), std::string(text)};
}

std::optional<SavedCopy> read_saved_copy(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kMaxCopyBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parse_saved_copy(whole);
}

void save_copy(const std::filesystem::path& file, const SavedCopy& copy) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return;
  // Unique among the threads and processes that may save the same query at once.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::string head(kMark);
  head += "fetched " + std::to_string(copy.fetched.time_since_epoch().count()) + "\n";
  head += "status " + std::to_string(copy.status) + "\n";
  head += "url " + copy.url + "\n";
  head += "length " + std::to_string(copy.bytes.size()) + "\n";
  const bool written = write_whole(fd, head) && write_whole(fd, copy.bytes);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
    std::filesystem::remove(temporary, error);
  }
}

}  // namespace vorlaks::fetch
