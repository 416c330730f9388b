// The bulletin splitter on any text, as UTF-8 or else Windows-1251: what each report says
// of itself holds against the text it came from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "reports/bulletin.h"
#include "reports/fields.h"

namespace {

using vorlaks::Text;
using vorlaks::TextView;
using vorlaks::fuzz::check;

bool starts_with_type_word(TextView text, TextView piece) {
  for (const TextView word : {U"METAR ", U"SPECI ", U"TAF ", U"TAF AMD ", U"TAF COR "}) {
    if (text.starts_with(word) && text.substr(word.size()).starts_with(piece)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Text text = vorlaks::decode_text(bytes);

  std::size_t last_offset = 0;
  bool first = true;
  std::size_t line = 1;     // the line of `counted`
  std::size_t counted = 0;  // the characters whose line ends are counted
  vorlaks::split_bulletin(text, [&](const vorlaks::BulletinReport& r) {
    check(!r.text.empty() && r.text.front() > U' ' && r.text.back() > U' ',
          "a report is empty or has blanks at an end", r.text);
    check(r.text.find(U'=') == TextView::npos, "a report holds its closing \"=\"", r.text);
    check(r.text.find(U'\n') == TextView::npos, "a report holds a line end", r.text);
    check(first || r.offset > last_offset, "reports are out of file order", r.text);
    first = false;
    last_offset = r.offset;

    check(r.offset < text.size(), "the offset lies past the text", r.text);
    const TextView from = TextView(text).substr(r.offset);
    for (; counted < r.offset; ++counted) line += text[counted] == U'\n' ? 1 : 0;
    check(r.line == line, "the line is not the line of the offset", r.text);

    // The report's own first line stands at its offset, up to a line end, "=" or a join.
    const TextView own = from.substr(0, from.find_first_of(U"\n="));
    const TextView first_piece = vorlaks::trimmed(own.substr(0, own.find(U' ')));
    check(r.text.starts_with(first_piece) || starts_with_type_word(r.text, first_piece),
          "the report does not begin where its offset points", r.text);
  });
  return 0;
}
