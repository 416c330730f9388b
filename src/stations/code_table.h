// A table of the aerodrome data in the order of a code column (airports.csv by ICAO code,
// runways.csv by the aerodrome's), found again without holding it: one line in each stretch
// of the file is remembered with its code, and a lookup reads from the last remembered line
// before the code it asks for. Loading reads the file once through and keeps a few tens of
// kilobytes; a lookup reads about one stretch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "csv.h"

namespace vorlaks {

// A code of one to eight bytes as a number that sorts as the code does: its bytes from the
// most significant end, zeros after a shorter code. code_key("UUEE") < code_key("UUEEX").
// ICAO codes have four characters, IATA codes three; nothing for an empty or longer code.
using CodeKey = std::uint64_t;
[[nodiscard]] std::optional<CodeKey> code_key(std::string_view code);

// The code of a record, from its field `column`: nothing when the record is malformed up to
// there, has fewer fields, or holds no code there (empty, too long, or with a quote).
[[nodiscard]] std::optional<CodeKey> record_code(std::string_view line, std::size_t column,
                                                 std::vector<CsvField>& fields);

class CodeTable {
 public:
  // What reading a table through found.
  enum class Index { kDone, kReadFailed, kOutOfOrder };

  // A table over `file`, ordered by its column `column`, remembering a line in every
  // `stretch` bytes; nothing is read yet.
  CodeTable(CsvFile file, std::size_t column, std::size_t stretch = 1024);

  // Reads the table once through. kOutOfOrder when the remembered lines show that its codes
  // are not in order; lookups then find nothing. Lines that hold no code are passed over.
  [[nodiscard]] Index index();

  // Hands `on_line` every line whose code is `key`, in file order; false when a read failed.
  [[nodiscard]] bool lines_of(CodeKey key,
                              const std::function<void(std::string_view)>& on_line) const;

  [[nodiscard]] const CsvFile& file() const { return file_; }

 private:
  struct Mark {
    CodeKey code;
    std::uint64_t offset;
  };

  CsvFile file_;
  std::size_t column_;
  std::size_t stretch_;
  std::vector<Mark> marks_;  // in file order, and so in code order
};

}  // namespace vorlaks
