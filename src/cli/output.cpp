#include "output.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "reports/encoding.h"

namespace vorlaks::cli {

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 20;

}  // namespace

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ::ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

char* put_json_string(char* dest, TextView text) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  *dest++ = '"';
  for (const char32_t c : text) {
    // Printable ASCII first: most of what reports and entries hold.
    if (c - 0x20u < 0x60u && c != U'"' && c != U'\\') {
      *dest++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0x80) {
      dest = put_utf8(dest, c);
      continue;
    }
    *dest++ = '\\';
    switch (c) {
      case U'"':
        *dest++ = '"';
        break;
      case U'\\':
        *dest++ = '\\';
        break;
      case U'\b':
        *dest++ = 'b';
        break;
      case U'\f':
        *dest++ = 'f';
        break;
      case U'\n':
        *dest++ = 'n';
        break;
      case U'\r':
        *dest++ = 'r';
        break;
      case U'\t':
        *dest++ = 't';
        break;
      default:
        *dest++ = 'u';
        *dest++ = '0';
        *dest++ = '0';
        *dest++ = kHex[c >> 4];
        *dest++ = kHex[c & 0xF];
    }
  }
  *dest++ = '"';
  return dest;
}

Output::Output(int fd) : fd_(fd), buffer_(kBlock, '\0') {}

Output::~Output() { flush(); }

void Output::make_room(std::size_t n) {
  flush();
  if (buffer_.size() < n) buffer_.resize(n);
}

void Output::put_line(TextView text) {
  char* dest = put_utf8(room(4 * text.size() + 1), text);
  *dest++ = '\n';
  commit(dest);
}

void Output::put_json(TextView text) {
  commit(put_json_string(room(json_string_room(text.size())), text));
}

void Output::put_number(std::size_t n) {
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  put({digits.data(), written.ptr});
}

void Output::put_integer(std::int64_t n) {
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  put({digits.data(), written.ptr});
}

void Output::put_decimal(double x) {
  if (!std::isfinite(x)) {
    put("null");
    return;
  }
  // Fixed notation below 10^15, as JSON libraries write doubles; exponents above.
  const std::chars_format format =
      std::fabs(x) < 1e15 ? std::chars_format::fixed : std::chars_format::scientific;
  std::array<char, 400> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), x, format);
  const std::string_view text(digits.data(), written.ptr);
  put(text);
  if (text.find_first_of(".e") == std::string_view::npos) put(".0");
}

void Output::flush() {
  write_all(fd_, {buffer_.data(), used_});
  used_ = 0;
}

}  // namespace vorlaks::cli
