#include "decoder/full/line.h"

#include <algorithm>

namespace vorlaks {

void Line::grow(std::size_t n) {
  // The whole room that the text holds, and at least twice what the line had.
  room_.resize(std::max({n, 2 * room_.size(), room_.capacity()}));
}

int end_line(Line& line, int count) {
  if (line.empty() || line.back() != U'.') line.push_back(U'.');
  line.front() = capital(line.front());
  return count;
}

}  // namespace vorlaks
