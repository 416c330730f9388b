// A table of readers, tried in order, each only on the groups it may read by the first
// character and the length of the first of them.
//
// A family of readers (the groups of a report's body, the remarks of a practice) is a table of
// rows; the table is built at compile time into, for each first character, the rows that may
// read a group that starts with it. So a group that no reader of the family may read costs one
// look at the table, and which groups a reader is shown is written in the row beside it: the
// filter cannot fall out of step with the readers.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "decoder/full/line.h"
#include "decoder/full/room.h"

namespace vorlaks {

// A reader and the first groups it may read: one of the characters of `starts` first, and
// from `shortest` to `longest` characters long. A row that may not read a group is not asked;
// a row that is asked and gives 0 passes the group to the next row that may read it. `Reader`
// is LineReader, or a reader that also fills what it reads into a record of its own
// (body_readers.h).
template <typename Reader>
struct ReaderRow {
  TextView starts;
  Reader read;
  std::size_t shortest = 1;
  std::size_t longest = std::numeric_limits<std::size_t>::max();

  [[nodiscard]] constexpr bool takes_length(std::size_t n) const {
    return n >= shortest && n <= longest;
  }
};

template <typename Reader, std::size_t N>
class ReaderTable {
 public:
  // Built at compile time; the build fails for a table of more than 64 rows or a row that may
  // start with a character of code 128 or more.
  consteval explicit ReaderTable(const ReaderRow<Reader> (&rows)[N]) : rows_(rows) {
    static_assert(N <= 64, "a row is one bit of a 64-bit mask");
    for (std::size_t i = 0; i < N; ++i) {
      for (const char32_t c : rows[i].starts) {
        if (c >= kFirstCharacters) throw "a row that starts with a character the table cannot hold";
        rows_by_start_[c] |= std::uint64_t{1} << i;
      }
    }
  }

  // The rows that may read `groups` asked in table order until one reads them: how many
  // groups its line stands for, 0 when no row reads them (`line` then holds anything). `more`
  // goes to each reader after the line.
  template <typename... More>
  int read(Groups groups, Line& line, More&... more) const {
    if (groups.empty()) return 0;
    const TextView first = groups.front();
    for (std::uint64_t rows = rows_for(first); rows != 0; rows &= rows - 1) {
      const ReaderRow<Reader>& row = rows_[std::countr_zero(rows)];
      if (!row.takes_length(first.size())) continue;
      if (const int taken = row.read(groups, line, more...)) return taken;
    }
    return 0;
  }

 private:
  static constexpr char32_t kFirstCharacters = 128;

  [[nodiscard]] constexpr std::uint64_t rows_for(TextView first) const {
    if (first.empty() || first.front() >= kFirstCharacters) return 0;
    return rows_by_start_[first.front()];
  }

  const ReaderRow<Reader>* rows_;
  std::array<std::uint64_t, kFirstCharacters> rows_by_start_{};
};

}  // namespace vorlaks
