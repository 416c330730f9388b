// Tables of remarks and the lines their readers give, compared as UTF-8 so that a failing
// row prints readable Russian.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/full/remark_reader.h"
#include "reader_cases.h"
#include "support.h"
#include "utf8.h"

namespace vorlaks::testing {

// The groups of a remark section as written, cut at every space.
class Section {
 public:
  explicit Section(std::string_view groups)
      : text_(decode_text(groups)), views_(groups_of(text_)) {}
  std::span<const TextView> groups() const { return views_; }

 private:
  Text text_;
  std::vector<TextView> views_;
};

// The reading of the groups of a section as a line in UTF-8 and the groups it took.
// Remarks are read as of a report that gave no time, unless `time` says otherwise: minutes
// alone then stay minutes ("в 51 мин.").
inline std::optional<ReadOutcome> read_with(RemarkReader reader, std::string_view groups,
                                            const ObservationTime& time = {}) {
  const Section section(groups);
  return read_views([&](Groups g, Line& line) { return reader(g, line, time); }, section.groups());
}

// A row: the groups from the one to read to the end of the section, and the line and the
// count the reader gives; a null line when the first group stays as written.
struct RemarkCase {
  const char* why;
  const char* groups;
  const char* line;
  int count = 0;
};

inline void expect_rows(RemarkReader reader, std::span<const RemarkCase> rows) {
  for (const RemarkCase& row : rows) {
    SCOPED_TRACE(std::string(row.why) + ": " + row.groups);
    const std::optional<ReadOutcome> expected =
        row.line == nullptr ? std::nullopt
                            : std::optional<ReadOutcome>(ReadOutcome{row.line, row.count});
    EXPECT_EQ(read_with(reader, row.groups), expected);
  }
}

// A whole remark section walked as the full mode walks it: each reading is a line, and a
// group that no reader takes stays as written on a line of its own.
inline std::vector<std::string> walk(RemarkReader reader, std::string_view groups) {
  const Section section(groups);
  std::span<const TextView> rest = section.groups();
  std::vector<std::string> lines;
  while (!rest.empty()) {
    const auto read = [&](Groups g, Line& line) { return reader(g, line, ObservationTime{}); };
    if (const auto reading = read_views(read, rest)) {
      lines.push_back(reading->line);
      rest = rest.subspan(static_cast<std::size_t>(reading->count));
    } else {
      lines.push_back(to_utf8(rest.front()));
      rest = rest.subspan(1);
    }
  }
  return lines;
}

}  // namespace vorlaks::testing
