#include "station_search.h"

#include <limits>
#include <utility>

#include "fields.h"

namespace vorlaks {

namespace {

constexpr TextView kContinuationIndent = U"     ";  // five spaces

// First position at or after `from` where `c` stands; the text's size when there is none.
// Blocks of characters are tested whole, a form the compiler turns into vector compares:
// a bulletin of a hundred million characters is scanned in a few hundredths of a second.
std::size_t find_char(TextView text, char32_t c, std::size_t from) {
  constexpr std::size_t kBlock = 16;
  const char32_t* const data = text.data();
  const std::size_t n = text.size();
  std::size_t i = from;
  for (; i + kBlock <= n; i += kBlock) {
    bool any = false;
    for (std::size_t k = 0; k < kBlock; ++k) any |= data[i + k] == c;
    if (any) break;
  }
  while (i < n && data[i] != c) ++i;
  return i;
}

// First occurrence of the non-empty `code` at or after `from`; npos when there is none.
std::size_t find_code(TextView text, TextView code, std::size_t from) {
  const TextView rest = code.substr(1);
  for (std::size_t at = find_char(text, code.front(), from); at < text.size();
       at = find_char(text, code.front(), at + 1)) {
    if (text.substr(at + 1, rest.size()) == rest) return at;
  }
  return TextView::npos;
}

// Where the line that starts at `start` ends: the position of its "\n", or the text's end.
std::size_t line_end(TextView text, std::size_t start) { return find_char(text, U'\n', start); }

// True when `code` is the whole of the first, second or third field of `line`; a field
// counts only when a space follows it.
bool holds_station(TextView line, TextView code) {
  TextView rest = line;
  for (int field = 0; field < 3; ++field) {
    const FieldSplit split = split_field(rest);
    if (!split.rest) return false;
    if (split.field == code) return true;
    rest = *split.rest;
  }
  return false;
}

int saturated_offset(std::size_t offset) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
  return static_cast<int>(offset < kMax ? offset : kMax);
}

}  // namespace

std::optional<FoundReport> find_station(TextView text, TextView code) {
  if (code.empty()) return std::nullopt;

  // A line that holds the code contains it, so only lines with an occurrence are looked
  // at, from the first occurrence on; that first one is also where the selection goes,
  // even when it lies before the found line or inside a longer word.
  const std::size_t first = find_code(text, code, 0);
  std::size_t searched_from = 0;
  for (std::size_t at = first; at != TextView::npos;) {
    std::size_t start = at;
    while (start > searched_from && text[start - 1] != U'\n') --start;
    const std::size_t end = line_end(text, at);
    if (!holds_station(text.substr(start, end - start), code)) {
      if (end == text.size()) break;
      searched_from = end + 1;
      at = find_code(text, code, searched_from);
      continue;
    }

    Text report(text.substr(start, end - start));
    // The lines after it that begin with five spaces continue the report; the end of the
    // text ends it, with no empty last line after a final line end.
    for (std::size_t next = end + 1; next < text.size();) {
      const std::size_t next_end = line_end(text, next);
      const TextView continuation = text.substr(next, next_end - next);
      if (!continuation.starts_with(kContinuationIndent)) break;
      join_continuation(report, continuation);
      next = next_end + 1;
    }
    return FoundReport{std::move(report), saturated_offset(first)};
  }
  return std::nullopt;
}

}  // namespace vorlaks
