// Tables of groups and the line that a reader of the full-decoding mode makes of them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "decoder/full/line.h"
#include "decoder/values.h"
#include "utf8.h"

namespace vorlaks::testing {

struct ReadCase {
  const char* why;
  std::vector<std::string> groups;  // UTF-8, from the group to read on
  std::optional<std::string> line;  // nothing: the group stays as written
  int count = 1;                    // the groups that the line stands for
};

// The reading of `groups` as a line and a count, so that one comparison shows both.
struct ReadOutcome {
  std::string line;
  int count = 0;
  bool operator==(const ReadOutcome&) const = default;
};

inline void PrintTo(const ReadOutcome& o, std::ostream* os) {
  *os << "\"" << o.line << "\" for " << o.count << " group(s)";
}

// What `reader` reads of `groups`: a reader of the full mode (line.h), or one of body groups,
// which is given a record of values that the table of cases does not look at.
template <typename Reader>
std::optional<ReadOutcome> read_views(const Reader& reader, Groups groups) {
  Line line;
  int taken = 0;
  if constexpr (std::is_invocable_v<Reader, Groups, Line&>) {
    taken = reader(groups, line);
  } else {
    ReportValues values;
    taken = reader(groups, line, values);
  }
  if (taken == 0) return std::nullopt;
  return ReadOutcome{to_utf8(line), taken};
}

template <typename Reader>
std::optional<ReadOutcome> read_with(Reader reader, const std::vector<std::string>& groups) {
  std::vector<Text> texts;
  for (const std::string& g : groups) texts.push_back(decode_text(g));
  const std::vector<TextView> views(texts.begin(), texts.end());
  return read_views(reader, views);
}

template <typename Reader>
void expect_reads(Reader reader, std::span<const ReadCase> cases) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.why);
    std::optional<ReadOutcome> expected;
    if (c.line) expected = ReadOutcome{*c.line, c.count};
    EXPECT_EQ(read_with(reader, c.groups), expected);
  }
}

// A row for a function that makes one line, or none, of one group.
struct LineCase {
  const char* why;
  const char* group;                // UTF-8
  std::optional<std::string> line;  // nothing: no line
};

// For a reader of one group, or a function that writes a line of one group into `line` and
// says whether it did.
template <typename Make>
void expect_lines(Make make, std::span<const LineCase> cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.why);
    const Text group = decode_text(c.group);
    std::optional<std::string> got;
    if constexpr (std::is_invocable_r_v<bool, Make, TextView, Line&> &&
                  !std::is_invocable_v<Make, Groups, Line&>) {
      Line line;
      if (make(group, line)) got = to_utf8(line);
    } else {
      const TextView view = group;
      if (const auto reading = read_views(make, Groups(&view, 1))) got = reading->line;
    }
    EXPECT_EQ(got, c.line);
  }
}

// Reads every prefix of the first group of every case, the groups after it unchanged: a
// reader that looks past a text's end shows it under the sanitizers.
template <typename Reader>
void read_every_prefix(Reader reader, std::span<const ReadCase> cases) {
  for (const ReadCase& c : cases) {
    if (c.groups.empty()) continue;
    std::vector<std::string> groups = c.groups;
    const Text first = decode_text(c.groups.front());
    for (std::size_t n = 0; n < first.size(); ++n) {
      groups.front() = to_utf8(TextView(first).substr(0, n));
      static_cast<void>(read_with(reader, groups));
    }
  }
}

}  // namespace vorlaks::testing
