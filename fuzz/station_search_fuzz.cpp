// The station search on any text and any code, read whole and a paragraph at a time. The
// input's first line is the code, the rest the text of the file box, both as UTF-8 or else
// Windows-1251.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "reports/report_text.h"
#include "reports/station_search.h"

namespace {

using vorlaks::FileText;
using vorlaks::FileTextView;
using vorlaks::Text;
using vorlaks::TextView;
using vorlaks::fuzz::check;

// What the file box shows as a line end, written down apart from the search.
bool ends_line(char32_t c) {
  return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029' || c == U'\uFDD0' ||
         c == U'\uFDD1';
}

template <typename Splits>
std::vector<TextView> split(TextView t, const Splits& splits) {
  std::vector<TextView> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= t.size(); ++i) {
    if (i == t.size() || splits(t[i])) {
      pieces.push_back(t.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

// The code is one of the first three fields, and a space follows it.
bool line_holds(TextView line, TextView code) {
  const std::vector<TextView> fields = split(line, [](char32_t c) { return c == U' '; });
  for (std::size_t f = 0; f < 3 && f + 1 < fields.size(); ++f) {
    if (fields[f] == code) return true;
  }
  return false;
}

TextView without_controls(TextView t) {
  while (!t.empty() && t.front() <= U' ') t.remove_prefix(1);
  while (!t.empty() && t.back() <= U' ') t.remove_suffix(1);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = bytes.find('\n');
  if (newline == std::string_view::npos) return 0;
  const Text code = vorlaks::decode_text(bytes.substr(0, newline));
  const Text text = vorlaks::decode_text(bytes.substr(newline + 1));
  const FileText code_units = vorlaks::to_file_text(code);
  const FileText units = vorlaks::to_file_text(text);

  const std::optional<vorlaks::FoundReport> found = vorlaks::find_station(units, code_units);

  // The same text as the file box hands it, its paragraphs parted at U+2029.
  FileTextView rest = units;
  bool handed_all = false;
  const std::optional<vorlaks::FoundReport> in_paragraphs = vorlaks::find_station(
      [&]() -> std::optional<FileTextView> {
        if (handed_all) return std::nullopt;
        const std::size_t end = rest.find(u'\u2029');
        const FileTextView paragraph = rest.substr(0, end);
        handed_all = end == FileTextView::npos;
        if (!handed_all) rest.remove_prefix(end + 1);
        return paragraph;
      },
      code_units);
  check(in_paragraphs.has_value() == found.has_value() &&
            (!found || (in_paragraphs->report == found->report &&
                        in_paragraphs->position == found->position)),
        "read a paragraph at a time, the text gives another answer", code);

  // The lines of the box: a last line left empty by a final line end is no line.
  std::vector<TextView> lines = split(text, ends_line);
  if (lines.back().empty()) lines.pop_back();
  std::size_t match = 0;
  while (!code.empty() && match < lines.size() && !line_holds(lines[match], code)) ++match;

  if (code.empty() || match == lines.size()) {
    check(!found, "a report was found where no line holds the code", code);
    return 0;
  }
  check(found.has_value(), "the line that holds the code was not found", lines[match]);

  Text report(lines[match]);
  for (std::size_t next = match + 1; next < lines.size() && lines[next].starts_with(U"     ");
       ++next) {
    report += U' ';
    report += without_controls(lines[next]);
  }
  check(found->report == report, "the report is not the line with its continuations",
        found->report);
  check(found->position == units.find(code_units),
        "the selection is not at the code's first occurrence", code);
  return 0;
}
