// A text handed over as the file box hands its text: a paragraph at a time, the paragraphs
// parted by paragraph separators (U+2029) in the text given.
#pragma once

#include <optional>

#include "reports/station_search.h"

namespace vorlaks {

inline Paragraphs paragraphs_of(FileTextView text) {
  return [rest = std::optional<FileTextView>(text)]() mutable -> std::optional<FileTextView> {
    if (!rest) return std::nullopt;
    const FileTextView paragraph = rest->substr(0, rest->find(u'\u2029'));
    rest = paragraph.size() < rest->size() ? std::optional(rest->substr(paragraph.size() + 1))
                                           : std::nullopt;
    return paragraph;
  };
}

}  // namespace vorlaks
