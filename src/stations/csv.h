// The tables of the aerodrome data as the directory reads them: CSV files held whole, whose
// records are split only as far as a lookup needs, and whose UTF-8 becomes text only for
// the entry asked.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/text.h"

namespace vorlaks {

// One field of a CSV record, as the file writes it.
struct CsvField {
  std::string_view raw;         // the bytes between its quotes, if it has them
  bool doubled_quotes = false;  // `raw` holds "" pairs, each standing for one quote

  // The field's value: `raw` with each "" made one quote.
  [[nodiscard]] std::string value() const;
};

// Splits a CSV record (one line, without its line end) into its first `most` fields at most,
// into `fields` (its old content replaced, its storage reused): fields part at commas, each
// either bare or in double quotes, inside which "" stands for one quote. False when the
// record is not such a record up to where the split stops: a quote in a bare field, a quote
// not closed, or anything but a comma after a closing quote.
// split_csv_record(R"("UUEE","SVO",,"Fly ""N"" K")", fields, 10) gives four fields, the
// third empty, the fourth with raw `Fly ""N"" K` and value `Fly "N" K`.
[[nodiscard]] bool split_csv_record(std::string_view line, std::vector<CsvField>& fields,
                                    std::size_t most);

// Calls `on_line` with each line of `bytes`, without its "\n" and without a CR before it;
// a last line without "\n" counts, an empty end does not.
template <typename OnLine>
void for_each_line(std::string_view bytes, OnLine&& on_line) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    on_line(line);
  }
}

// A CSV file held whole, with the column names of its first line.
class CsvTable {
 public:
  // Reads the file at `path`; nothing when it cannot be read.
  [[nodiscard]] static std::optional<CsvTable> read(const std::filesystem::path& path);
  // A table of `bytes`, for tests and for files read otherwise.
  explicit CsvTable(std::string bytes);

  // The position of the column named `name` in the first line, nothing when it has none.
  [[nodiscard]] std::optional<std::size_t> column(std::string_view name) const;
  // The lines after the first, as `for_each_line` gives them: views into the table.
  template <typename OnLine>
  void for_each_record(OnLine&& on_line) const {
    for_each_line(std::string_view(bytes_).substr(records_start_), on_line);
  }

 private:
  std::string bytes_;
  std::size_t records_start_ = 0;   // where the line after the first begins
  std::vector<std::string> names_;  // of the columns
};

// The characters of UTF-8 `bytes`; a byte that begins no well-formed sequence, or a sequence
// cut short, reads as U+FFFD. text_of_utf8("Пулково") == U"Пулково".
[[nodiscard]] Text text_of_utf8(std::string_view bytes);

}  // namespace vorlaks
