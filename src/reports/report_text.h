// The text of a report file as the program holds it. A loaded bulletin may run to hundreds of
// megabytes, so it is held once, in UTF-16: the representation in which the file box shows
// it (the window's toolkit stores text so). The station search reads that text where it
// lies and converts only the report it finds into the decoder's text (`Text`, one element a
// character). Positions in it count UTF-16 units, one per line end, as the file box counts
// them, so a found position is the box's selection as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "decoder/text.h"

namespace vorlaks {

using FileText = std::u16string;
using FileTextView = std::u16string_view;

// True for the units that end a line: "\n" and CR, the line and paragraph separators
// U+2028 and U+2029, and U+FDD0 and U+FDD1, which the file box takes for frame marks and
// turns into paragraph ends. A loaded file holds only "\n" of its own line ends; the others
// come with the file's characters or from the box, which shows each of them as a line end.
// Without branches, so that a line end is looked for in blocks of units (see find_unit).
[[nodiscard]] constexpr bool is_line_end(char16_t unit) {
  return (unit == u'\n') | (unit == u'\r') | (unit == u'\u2028') | (unit == u'\u2029') |
         (unit == u'\uFDD0') | (unit == u'\uFDD1');
}

// The characters of `text` as the decoder reads them: a surrogate pair is one character, a
// lone surrogate (which only typing can leave) U+FFFD. to_text(u"Б𝄞") is U"Б𝄞".
[[nodiscard]] Text to_text(FileTextView text);

// UTF-16 of `text`; a character that has none (a surrogate, or past U+10FFFF) becomes
// U+FFFD. to_file_text(U"Б𝄞") is u"Б𝄞", three units.
[[nodiscard]] FileText to_file_text(TextView text);

// How many characters `text` holds: a surrogate pair counts once.
// characters_in(u"𝄞A") is 2.
[[nodiscard]] std::size_t characters_in(FileTextView text);

// How the file box is given a loaded file's text. The box sets up each paragraph in
// microseconds, so a paragraph per line would keep the window frozen for seconds over a
// bulletin of two million lines. The lines go instead into paragraphs of at least
// kParagraphUnits units, separated inside a paragraph by line separators (U+2028), which the
// box shows, wraps and reads back as line ends just as it does paragraph ends.
class FileBoxParagraphs {
 public:
  static constexpr std::size_t kParagraphUnits = 8192;

  // Writes `piece`, the next piece of a loaded text, at `out` (room for `piece.size()` units)
  // as the box is given it: each "\n" becomes U+2028, but for the first one at least
  // kParagraphUnits units after a paragraph began, which stays "\n" and ends the paragraph.
  // Pieces may end anywhere; a paragraph runs on from one piece into the next.
  void put(FileTextView piece, char16_t* out);

 private:
  std::size_t units_ = 0;  // given since the paragraph began
};

}  // namespace vorlaks
