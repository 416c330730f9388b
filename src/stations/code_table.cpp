/*
 * Turns codes into numbers that compare in code order, and uses them to build and search a sparse
 * index of a sorted file. index() fills marks_ and has to run before lines_of(), which without
 * marks reports success and hands over nothing. Both take codes through record_code(), so they
 * pass over the same lines.
 */
#include "code_table.h"

#include <algorithm>
#include <utility>

namespace vorlaks {

std::optional<CodeKey> code_key(std::string_view code) {
  constexpr std::size_t kLongest = sizeof(CodeKey);
  if (code.empty() || code.size() > kLongest) return std::nullopt;
  CodeKey key = 0;
  for (std::size_t i = 0; i < kLongest; ++i) {
    // The cast keeps a byte of 0x80 or more from sign-extending over the bytes already placed.
    // "AB" gives 0x4142000000000000.
    key = (key << 8) | (i < code.size() ? static_cast<unsigned char>(code[i]) : 0u);
  }
  return key;
}

std::optional<CodeKey> record_code(std::string_view line, std::size_t column,
                                   std::vector<CsvField>& fields) {
  if (!split_csv_record(line, fields, column + 1) || fields.size() <= column) return std::nullopt;
  if (fields[column].doubled_quotes) return std::nullopt;  // no code has a quote in it
  return code_key(fields[column].raw);
}

CodeTable::CodeTable(CsvFile file, std::size_t column, std::size_t stretch)
    : file_(std::move(file)), column_(column), stretch_(std::max<std::size_t>(stretch, 1)) {}

CodeTable::Index CodeTable::index() {
  marks_.clear();
  std::vector<CsvField> fields;
  std::uint64_t next_mark = 0;
  bool in_order = true;
  const bool read = file_.read_lines(
      file_.records(), kCsvBlock, [&](std::string_view line, std::uint64_t offset) {
        // Lines within the stretch are not split, so their order goes unchecked. With a stretch of
        // 1024, a mark at 100 puts the next at the first coded line from 1124 on.
        if (offset < next_mark) return true;
        const std::optional<CodeKey> code = record_code(line, column_, fields);
        if (!code) return true;
        if (!marks_.empty() && *code < marks_.back().code) {
          in_order = false;
          return false;
        }
        marks_.push_back({*code, offset});
        next_mark = offset + stretch_;
        return true;
      });
  if (!read || !in_order) marks_.clear();
  if (!read) return Index::kReadFailed;
  return in_order ? Index::kDone : Index::kOutOfOrder;
}

bool CodeTable::lines_of(CodeKey key, const std::function<void(std::string_view)>& on_line) const {
  // The last mark before the code: its lines begin after it. Without one, the code sorts
  // before every mark: nothing to find unless it is the first mark's own.
  const auto after = std::lower_bound(marks_.begin(), marks_.end(), key,
                                      [](const Mark& m, CodeKey k) { return m.code < k; });
  if (after == marks_.begin() && (after == marks_.end() || after->code != key)) return true;
  // A mark with an equal code may not be that code's first line: for marks A, C, C and key C,
  // reading starts at A.
  const std::uint64_t from = after == marks_.begin() ? after->offset : std::prev(after)->offset;
  std::vector<CsvField> fields;
  return file_.read_lines(from, 2 * stretch_, [&](std::string_view line, std::uint64_t) {
    const std::optional<CodeKey> code = record_code(line, column_, fields);
    if (!code || *code < key) return true;
    if (*code > key) return false;
    on_line(line);
    return true;
  });
}

}  // namespace vorlaks
