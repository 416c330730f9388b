// Fields and continuation lines of a bulletin: what the station search and the bulletin
// splitter read alike.
#pragma once

#include <optional>

#include "decoder/text.h"
#include "report_text.h"

namespace vorlaks {

// A line's first field and what follows it. Fields are the pieces between single spaces,
// so a run of spaces gives empty fields and a line that begins with a space has an empty
// first field.
template <typename View>
struct FieldSplitOf {
  View field;
  std::optional<View> rest;  // the text after the field's space; nothing when no space
                             // follows the field (it is the last one)
};
using FieldSplit = FieldSplitOf<TextView>;

// split_field(U"METAR ABCD 301230Z") gives {U"METAR", U"ABCD 301230Z"};
// split_field(U"ABCD") gives {U"ABCD", nothing}; split_field(U" ABCD") gives {U"", U"ABCD"}.
// The same in a file's text, where the station search reads the fields. Inline: the
// splitter asks it several times of every line of a bulletin.
template <typename View>
[[nodiscard]] FieldSplitOf<View> split_field_of(View line) {
  const std::size_t space = line.find(' ');
  if (space == View::npos) return {line, std::nullopt};
  return {line.substr(0, space), line.substr(space + 1)};
}
[[nodiscard]] inline FieldSplit split_field(TextView line) { return split_field_of(line); }
[[nodiscard]] inline FieldSplitOf<FileTextView> split_field(FileTextView line) {
  return split_field_of(line);
}

// `line` without the characters of code 32 or below (spaces, tabs, controls) at either end:
// trimmed(U"\t 24005MPS \x01") is U"24005MPS".
// Inline, as split_field.
template <typename View>
[[nodiscard]] View trimmed_of(View line) {
  std::size_t first = 0;
  std::size_t last = line.size();
  while (first < last && char32_t{line[first]} <= U' ') ++first;
  while (last > first && char32_t{line[last - 1]} <= U' ') --last;
  return line.substr(first, last - first);
}
[[nodiscard]] inline TextView trimmed(TextView line) { return trimmed_of(line); }
[[nodiscard]] inline FileTextView trimmed(FileTextView line) { return trimmed_of(line); }

// Joins a continuation line to the report before it: one space, then the line without
// what `trimmed` takes away. The report's own end is left as it is, so a report that ends
// in a space gets two at the join: join_continuation(r = U"ABCD 1", U"     2=") makes r
// U"ABCD 1 2=".
void join_continuation(Text& report, TextView line);

}  // namespace vorlaks
