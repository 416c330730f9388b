// A report file's bytes into the text of the file box, for any bytes at all, whole or in
// two pieces as the file is read in blocks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/report_text.h"

namespace {

using vorlaks::CodePage;
using vorlaks::FileText;
using vorlaks::LineEnds;
using vorlaks::Text;
using vorlaks::fuzz::check;

FileText decoded(std::string_view bytes, CodePage code_page, LineEnds line_ends) {
  FileText text(bytes.size(), u'\0');
  text.resize(static_cast<std::size_t>(
      vorlaks::decode_bytes(bytes, code_page, line_ends, text.data()) - text.data()));
  return text;
}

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
  const FileText units = vorlaks::report_text_from_bytes(bytes);
  const Text text = vorlaks::to_text(units);

  check(units.size() <= bytes.size(), "more units than bytes", text);
  check(text.find(U'\r') == Text::npos, "a CR is left in the text", text);
  check(text.find(U'\0') == Text::npos, "a zero character is left in the text", text);
  check(text.find(U'\uFFFD') == Text::npos || bytes.find("\xEF\xBF\xBD") != std::string_view::npos,
        "a replacement character that the bytes do not hold", text);

  // Only what stands before the first zero byte counts.
  const std::size_t zero = bytes.find('\0');
  if (zero != std::string_view::npos) {
    check(vorlaks::report_text_from_bytes(bytes.substr(0, zero)) == units,
          "bytes after a zero byte changed the text", text);
    return 0;
  }
  // One leading byte-order mark is dropped and changes nothing else.
  if (bytes.starts_with(kByteOrderMark)) {
    const std::string_view rest = bytes.substr(kByteOrderMark.size());
    if (!rest.starts_with(kByteOrderMark)) {
      check(vorlaks::report_text_from_bytes(rest) == units, "the byte-order mark changed the text",
            text);
    }
    return 0;
  }
  // UTF-8 comes back as written, but for its line ends; anything else is Windows-1251,
  // one character per byte but for the CR LF pairs.
  const std::string lines = unix_line_ends(bytes);
  const CodePage code_page = vorlaks::code_page_of(bytes);
  if (code_page == CodePage::kUtf8) {
    check(vorlaks::to_utf8(text) == lines, "UTF-8 text does not come back as written", text);
  } else {
    check(text.size() == lines.size(), "a Windows-1251 byte is not one character", text);
    check(units == decoded(lines, code_page, LineEnds::kKept), "Windows-1251 text is misread",
          text);
  }
  // Read in two pieces, as a file is read in blocks: the first piece is decoded as far as
  // its bytes allow, the rest with the second.
  const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);
  const std::size_t whole = vorlaks::decodable_length(bytes.substr(0, cut), code_page);
  check(whole <= cut, "more decodable bytes than bytes", text);
  check(decoded(bytes.substr(0, whole), code_page, LineEnds::kFolded) +
                decoded(bytes.substr(whole), code_page, LineEnds::kFolded) ==
            units,
        "the text read in two pieces differs", text);
  return 0;
}
