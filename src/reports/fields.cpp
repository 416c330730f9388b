#include "fields.h"

namespace vorlaks {

namespace {

template <typename View>
FieldSplitOf<View> split_at_space(View line) {
  const std::size_t space = line.find(' ');
  if (space == View::npos) return {line, std::nullopt};
  return {line.substr(0, space), line.substr(space + 1)};
}

template <typename View>
View trimmed_of(View line) {
  std::size_t first = 0;
  std::size_t last = line.size();
  while (first < last && char32_t{line[first]} <= U' ') ++first;
  while (last > first && char32_t{line[last - 1]} <= U' ') --last;
  return line.substr(first, last - first);
}

}  // namespace

FieldSplit split_field(TextView line) { return split_at_space(line); }

FieldSplitOf<FileTextView> split_field(FileTextView line) { return split_at_space(line); }

TextView trimmed(TextView line) { return trimmed_of(line); }

FileTextView trimmed(FileTextView line) { return trimmed_of(line); }

void join_continuation(Text& report, TextView line) {
  report += U' ';
  report += trimmed(line);
}

}  // namespace vorlaks
