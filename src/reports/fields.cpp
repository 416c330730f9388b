#include "fields.h"

namespace vorlaks {

namespace {

template <typename View>
FieldSplitOf<View> split_at_space(View line) {
  const std::size_t space = line.find(' ');
  if (space == View::npos) return {line, std::nullopt};
  return {line.substr(0, space), line.substr(space + 1)};
}

}  // namespace

FieldSplit split_field(TextView line) { return split_at_space(line); }

FieldSplitOf<FileTextView> split_field(FileTextView line) { return split_at_space(line); }

TextView trimmed(TextView line) {
  std::size_t first = 0;
  std::size_t last = line.size();
  while (first < last && line[first] <= U' ') ++first;
  while (last > first && line[last - 1] <= U' ') --last;
  return line.substr(first, last - first);
}

void join_continuation(Text& report, TextView line) {
  report += U' ';
  report += trimmed(line);
}

}  // namespace vorlaks
