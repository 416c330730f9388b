// A report file's bytes into the text of the file box, for any bytes at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "reports/report_file.h"

namespace {

using vorlaks::Text;
using vorlaks::fuzz::check;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// CR LF and lone CR become LF, on the bytes themselves.
std::string unix_line_ends(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      out.push_back(bytes[i]);
      continue;
    }
    out.push_back('\n');
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Text text = vorlaks::report_text_from_bytes(bytes);

  check(text.size() <= bytes.size(), "more characters than bytes", text);
  check(text.find(U'\r') == Text::npos, "a CR is left in the text", text);
  check(text.find(U'\0') == Text::npos, "a zero character is left in the text", text);

  // Only what stands before the first zero byte counts.
  const std::size_t zero = bytes.find('\0');
  if (zero != std::string_view::npos) {
    check(vorlaks::report_text_from_bytes(bytes.substr(0, zero)) == text,
          "bytes after a zero byte changed the text", text);
    return 0;
  }
  // One leading byte-order mark is dropped and changes nothing else.
  if (bytes.starts_with(kByteOrderMark)) {
    const std::string_view rest = bytes.substr(kByteOrderMark.size());
    if (!rest.starts_with(kByteOrderMark)) {
      check(vorlaks::report_text_from_bytes(rest) == text, "the byte-order mark changed the text",
            text);
    }
    return 0;
  }
  // UTF-8 comes back as written, but for its line ends; anything else is Windows-1251,
  // one character per byte but for the CR LF pairs.
  const std::string lines = unix_line_ends(bytes);
  if (vorlaks::decode_utf8(bytes)) {
    check(vorlaks::to_utf8(text) == lines, "UTF-8 text does not come back as written", text);
  } else {
    check(text.size() == lines.size(), "a Windows-1251 byte is not one character", text);
    check(text == vorlaks::decode_windows1251(lines), "Windows-1251 text is misread", text);
  }
  return 0;
}
