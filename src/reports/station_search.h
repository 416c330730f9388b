// Finding a station's report in the text of a bulletin file.
#pragma once

#include <optional>

#include "decoder/text.h"

namespace vorlaks {

struct FoundReport {
  Text report;  // the found line, joined with its continuation lines
  int offset;   // 0-based character offset of the code's first occurrence in the whole text
                // (one character per line end), where the file box puts its selection;
                // INT_MAX when it lies further in, past what the file box can hold
};

// Looks for `code` as the first, second or third space-separated field of a line of
// `text` ("\n" line ends) and returns that line joined with the lines after it that
// begin with five spaces. Nothing when the code is empty or no line has it.
[[nodiscard]] std::optional<FoundReport> find_station(TextView text, TextView code);

}  // namespace vorlaks
