// The bulletin splitter on any text, as UTF-8 or else Windows-1251: what each report says
// of itself holds against the text it came from, and given one station and the text's lines
// as the file box holds them, it hands over exactly that station's reports.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "reports/bulletin.h"
#include "reports/fields.h"
#include "reports/report_text.h"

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

// Two units for a character that UTF-16 writes as a surrogate pair, else one.
std::size_t utf16_units(char32_t c) { return c > 0xFFFF && c <= 0x10FFFF ? 2 : 1; }

// A report as the split handed it over, kept past its handler.
struct Kept {
  Text text;
  Text station;
  vorlaks::ReportKind kind;
  bool nil;
  std::size_t line;
  std::size_t offset;  // UTF-16 units
  bool operator==(const Kept&) const = default;
};

Kept keep(const vorlaks::BulletinReport& r, std::size_t offset) {
  return {Text(r.text), Text(r.station), r.kind, r.nil, r.line, offset};
}

// The split for `station` alone, of the text in UTF-16 as the file box holds it.
std::vector<Kept> split_for(TextView station, TextView text) {
  std::vector<Kept> kept;
  vorlaks::BulletinSplitter splitter(
      [&](const vorlaks::BulletinReport& r) { kept.push_back(keep(r, r.offset)); }, station);
  splitter.take_lines(vorlaks::to_file_text(text));
  splitter.finish();
  return kept;
}

// `text` with each character that ends a line in the file box (CR, U+2028, …) made "\n".
Text with_line_feeds(Text text) {
  for (char32_t& c : text) {
    if (c <= 0xFFFF && vorlaks::is_line_end(static_cast<char16_t>(c))) c = U'\n';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Text text = vorlaks::decode_text(bytes);

  std::vector<Kept> all;
  std::size_t last_offset = 0;
  bool first = true;
  std::size_t line = 1;     // the line of `counted`
  std::size_t counted = 0;  // the characters whose line ends are counted
  std::size_t units = 0;    // their UTF-16 units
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
    for (; counted < r.offset; ++counted) {
      line += text[counted] == U'\n' ? 1 : 0;
      units += utf16_units(text[counted]);
    }
    check(r.line == line, "the line is not the line of the offset", r.text);

    // The report's own first line stands at its offset, up to a line end, "=" or a join.
    const TextView own = from.substr(0, from.find_first_of(U"\n="));
    const TextView first_piece = vorlaks::trimmed(own.substr(0, own.find(U' ')));
    check(r.text.starts_with(first_piece) || starts_with_type_word(r.text, first_piece),
          "the report does not begin where its offset points", r.text);
    all.push_back(keep(r, units));
  });

  // The station of the first report, and of the last, in the text as the file box holds
  // it, where every line end it shows ends a line.
  if (all.empty()) return 0;
  std::vector<Kept> whole;
  units = 0;
  counted = 0;
  const Text lines = with_line_feeds(text);
  vorlaks::split_bulletin(lines, [&](const vorlaks::BulletinReport& r) {
    for (; counted < r.offset; ++counted) units += utf16_units(lines[counted]);
    whole.push_back(keep(r, units));
  });
  for (const Kept* report : {&all.front(), &all.back()}) {
    std::vector<Kept> expected;
    for (const Kept& r : whole) {
      if (r.station == report->station) expected.push_back(r);
    }
    check(split_for(report->station, text) == expected,
          "the split for one station is not that station's part of the whole split",
          report->station);
  }
  return 0;
}
