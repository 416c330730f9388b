#include "station_search.h"

#include <limits>
#include <utility>

namespace vorlaks {

namespace {

constexpr TextView kContinuationIndent = U"     ";  // five spaces

// Where the line that starts at `start` ends: the position of its "\n", or the text's end.
std::size_t line_end(TextView text, std::size_t start) {
  const char32_t* const data = text.data();
  const std::size_t n = text.size();
  std::size_t i = start;
  while (i < n && data[i] != U'\n') ++i;
  return i;
}

// True when `code` is the whole of the first, second or third field of `line`, fields
// being the pieces between single spaces; a field counts only when a space follows it.
bool holds_station(TextView line, TextView code) {
  std::size_t field_start = 0;
  for (int field = 0; field < 3; ++field) {
    const std::size_t space = line.find(U' ', field_start);
    if (space == TextView::npos) return false;
    if (line.substr(field_start, space - field_start) == code) return true;
    field_start = space + 1;
  }
  return false;
}

// `line` without the characters of code 32 or below (spaces, tabs, controls) at either end.
TextView trimmed(TextView line) {
  std::size_t first = 0;
  std::size_t last = line.size();
  while (first < last && line[first] <= U' ') ++first;
  while (last > first && line[last - 1] <= U' ') --last;
  return line.substr(first, last - first);
}

int saturated_offset(std::size_t offset) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
  return static_cast<int>(offset < kMax ? offset : kMax);
}

}  // namespace

std::optional<FoundReport> find_station(TextView text, TextView code) {
  if (code.empty()) return std::nullopt;

  // Lines run between "\n"s; a text that ends with a line end has no empty last line after
  // it, and an empty text has no lines at all.
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = line_end(text, start);
    const TextView line = text.substr(start, end - start);
    if (!holds_station(line, code)) {
      start = end + 1;
      continue;
    }

    Text report(line);
    for (std::size_t next = end + 1; next < text.size();) {
      const std::size_t next_end = line_end(text, next);
      const TextView continuation = text.substr(next, next_end - next);
      if (!continuation.starts_with(kContinuationIndent)) break;
      report += U' ';
      report += trimmed(continuation);
      next = next_end + 1;
    }

    // The found line holds the code, so it occurs at the latest there; it may occur
    // earlier, inside another line or word, and the selection goes to that first one.
    const std::size_t offset = text.substr(0, end).find(code);
    return FoundReport{std::move(report), saturated_offset(offset)};
  }
  return std::nullopt;
}

}  // namespace vorlaks
