// The tables of the aerodrome data as the directory reads them: CSV files read a block at a
// time to index their lines, whose records are split only as far as a lookup needs, and
// whose lines are read again, by their place in the file, for the entry asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// Handed each line of a file, without its "\n" and without a CR before it, and the place
// of its first byte in the file; returns false to stop reading. The view stays valid only
// while the handler runs.
using CsvLineHandler = std::function<bool(std::string_view line, std::uint64_t offset)>;

inline constexpr std::size_t kCsvBlock = std::size_t{1} << 16;

// A CSV file kept open, with the column names of its first line.
class CsvFile {
 public:
  // Opens the file at `path` and reads its first line; nothing when it cannot.
  [[nodiscard]] static std::optional<CsvFile> open(const std::filesystem::path& path);
  CsvFile(CsvFile&& other) noexcept;
  CsvFile& operator=(CsvFile&& other) noexcept;
  CsvFile(const CsvFile&) = delete;
  CsvFile& operator=(const CsvFile&) = delete;
  ~CsvFile();

  // The position of the column named `name` in the first line, nothing when it has none.
  [[nodiscard]] std::optional<std::size_t> column(std::string_view name) const;

  // Where the line after the first begins.
  [[nodiscard]] std::uint64_t records() const { return records_; }

  // Reads the lines that begin at `from` (a line's first byte) and after, `block` bytes at a
  // time (more for a longer line), and hands each to `on_line` until it returns false: a
  // last line without "\n" counts, an empty end does not. False when a read fails; the
  // lines before it were handed over. Reads by place, so several threads may read at once.
  [[nodiscard]] bool read_lines(std::uint64_t from, std::size_t block,
                                const CsvLineHandler& on_line) const;

 private:
  explicit CsvFile(int fd) : fd_(fd) {}

  int fd_ = -1;
  std::uint64_t records_ = 0;
  std::vector<std::string> names_;  // of the columns
};

// The characters of UTF-8 `bytes`; a byte that begins no well-formed sequence, or a sequence
// cut short, reads as U+FFFD. text_of_utf8("Пулково") == U"Пулково".
[[nodiscard]] Text text_of_utf8(std::string_view bytes);

}  // namespace vorlaks
