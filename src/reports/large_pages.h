// Memory for very large texts.
#pragma once

#include <cstddef>

namespace vorlaks {

// Asks for the `bytes` at `data` to be backed by large pages where the system offers them:
// a bulletin of a hundred megabytes becomes hundreds of megabytes of text, and touching
// that page by page costs more than filling it. Only advice: where it is not taken, or the
// block is small, nothing changes.
void advise_large_pages(void* data, std::size_t bytes);

// Gives `buffer`, a string to be written once, room for `count` elements (zeroed), backed
// by large pages where the system offers them.
template <typename String>
void make_room(String& buffer, std::size_t count) {
  buffer.reserve(count);
  advise_large_pages(buffer.data(), buffer.capacity() * sizeof(typename String::value_type));
  buffer.resize(count);
}

}  // namespace vorlaks
