#include "fields.h"

namespace vorlaks {

FieldSplit split_field(TextView line) {
  const std::size_t space = line.find(U' ');
  if (space == TextView::npos) return {line, std::nullopt};
  return {line.substr(0, space), line.substr(space + 1)};
}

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
