// Finding a station's report, or all of them, in the text of a bulletin file, where the text
// lies.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "bulletin.h"
#include "decoder/text.h"
#include "report_text.h"

namespace vorlaks {

struct FoundReport {
  Text report;  // the found line, joined with its continuation lines
  // Where the code's first occurrence in the whole text begins, in UTF-16 units and one per
  // line end: where the file box puts its selection. The command line tells it in characters,
  // as `characters_in` counts the text before it.
  std::size_t position = 0;
};

// Hands over the text to search one paragraph at a time, in order: the next paragraph, or
// nothing after the last one. One line end, which neither paragraph holds, stands between
// two paragraphs; a text read whole is one paragraph. The view stays valid until the next
// call.
using Paragraphs = std::function<std::optional<FileTextView>()>;

// Looks for `code` as the first, second or third space-separated field of a line (line ends
// as `is_line_end` tells them) and returns that line joined with the lines after it that
// begin with five spaces. Nothing when the code is empty or no line has it. The text is read
// once, from its beginning to the found report's end: in a hundred megabytes a station near
// the end is found in a few hundredths of a second.
[[nodiscard]] std::optional<FoundReport> find_station(const Paragraphs& paragraphs,
                                                      FileTextView code);

// The same in a text read whole.
[[nodiscard]] std::optional<FoundReport> find_station(FileTextView text, FileTextView code);

// Hands over every report of `station` in the text, in text order, as the bulletin splitter
// reads the whole text (headings, type lines, continuation lines, NIL reports, TAF
// bulletins), with each line end that `is_line_end` tells ending a line. Offsets count
// UTF-16 units, one per line end, as the file box's positions do. Nothing for an empty
// station. Only that station's reports are converted: over a hundred megabytes the cost is
// reading the text once.
void find_station_reports(const Paragraphs& paragraphs, TextView station,
                          const BulletinReportHandler& on_report);

}  // namespace vorlaks
