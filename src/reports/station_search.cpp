#include "station_search.h"

#include <algorithm>
#include <utility>

#include "fields.h"
#include "unit_scan.h"

namespace vorlaks {

namespace {

constexpr FileTextView kContinuationIndent = u"     ";  // five spaces

// Positions are tested this many at a time, in a form that the compiler turns into vector
// compares.
constexpr std::size_t kBlock = 32;

// First position at or after `from` where the non-empty `code` begins; npos when there is
// none. A position is a candidate when the code's first and last units stand where they
// belong: in a bulletin the first unit alone ("Z" of ZZZZ, the "Z" of every time group)
// would stop the vector scan every few dozen units.
std::size_t find_code(FileTextView text, FileTextView code, std::size_t from) {
  const std::size_t m = code.size();
  if (text.size() < m) return FileTextView::npos;
  const std::size_t starts = text.size() - m + 1;  // positions where the code may begin
  const char16_t first = code.front();
  const char16_t last = code.back();
  const char16_t* const data = text.data();
  const char16_t* const ends = data + (m - 1);  // where the code's last unit stands
  for (std::size_t i = from; i < starts;) {
    for (; i + kBlock <= starts; i += kBlock) {
      unsigned any = 0;
      for (std::size_t k = 0; k < kBlock; ++k) {
        any |= static_cast<unsigned>(data[i + k] == first) &
               static_cast<unsigned>(ends[i + k] == last);
      }
      if (any != 0) break;
    }
    for (const std::size_t stop = std::min(i + kBlock, starts); i < stop; ++i) {
      if (data[i] == first && data[i + m - 1] == last && text.substr(i, m) == code) return i;
    }
  }
  return FileTextView::npos;
}

// Where the line around `at` begins, looking back no further than `floor`.
std::size_t line_start(FileTextView text, std::size_t at, std::size_t floor) {
  while (at > floor && !is_line_end(text[at - 1])) --at;
  return at;
}

// Where the line that holds `at` ends: the position of its line end, or the text's end.
std::size_t line_end(FileTextView text, std::size_t at) {
  return find_unit(text, at, [](char16_t unit) { return is_line_end(unit); });
}

// True when `code` is the whole of the first, second or third field of `line`; a field
// counts only when a space follows it.
bool holds_station(FileTextView line, FileTextView code) {
  FileTextView rest = line;
  for (int field = 0; field < 3; ++field) {
    const FieldSplitOf<FileTextView> split = split_field(rest);
    if (!split.rest) return false;
    if (split.field == code) return true;
    rest = *split.rest;
  }
  return false;
}

// Joins to `report` the lines that begin with five spaces and follow its line: those of
// `after`, the text after its line end, then those of the paragraphs after. The first line
// that does not begin so ends the report, and so does the end of the text, with no empty
// last line after a final line end.
void join_continuations(Text& report, std::optional<FileTextView> after,
                        const Paragraphs& paragraphs) {
  for (std::optional<FileTextView> text = after; text; text = paragraphs()) {
    for (std::size_t next = 0;;) {
      const std::size_t end = line_end(*text, next);
      const FileTextView line = text->substr(next, end - next);
      if (!line.starts_with(kContinuationIndent)) return;
      join_continuation(report, to_text(line));
      if (end == text->size()) break;  // the next line opens the next paragraph
      next = end + 1;
    }
  }
}

}  // namespace

std::optional<FoundReport> find_station(const Paragraphs& paragraphs, FileTextView code) {
  // A code that holds a line end is no field of any line.
  if (code.empty() || std::any_of(code.begin(), code.end(), is_line_end)) return std::nullopt;

  // A line that holds the code contains it, so only lines with an occurrence are looked
  // at, from the first occurrence on; that first one is also where the selection goes,
  // even when it lies before the found line or inside a longer word.
  std::optional<FoundReport> found;
  std::size_t position = 0;  // where the paragraph begins
  for (std::optional<FileTextView> paragraph = paragraphs(); paragraph; paragraph = paragraphs()) {
    const FileTextView text = *paragraph;
    std::size_t searched_from = 0;
    for (std::size_t at = find_code(text, code, 0); at != FileTextView::npos;
         at = find_code(text, code, searched_from)) {
      if (!found) found = FoundReport{Text{}, position + at};
      const std::size_t start = line_start(text, at, searched_from);
      const std::size_t end = line_end(text, at);
      const FileTextView line = text.substr(start, end - start);
      if (holds_station(line, code)) {
        found->report = to_text(line);
        join_continuations(found->report,
                           end < text.size() ? std::optional(text.substr(end + 1)) : paragraphs(),
                           paragraphs);
        return found;
      }
      if (end == text.size()) break;
      searched_from = end + 1;
    }
    position += text.size() + 1;
  }
  return std::nullopt;
}

void find_station_reports(const Paragraphs& paragraphs, TextView station,
                          const BulletinReportHandler& on_report) {
  if (station.empty()) return;
  BulletinSplitter splitter(on_report, station);
  for (std::optional<FileTextView> paragraph = paragraphs(); paragraph; paragraph = paragraphs()) {
    splitter.take_lines(*paragraph);
  }
  splitter.finish();
}

std::optional<FoundReport> find_station(FileTextView text, FileTextView code) {
  bool handed = false;
  return find_station(
      [&]() -> std::optional<FileTextView> {
        if (handed) return std::nullopt;
        handed = true;
        return text;
      },
      code);
}

}  // namespace vorlaks
