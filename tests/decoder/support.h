// Runs reports through the whole pass and shows the result as UTF-8, so a failing
// assertion prints readable Russian lines.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/pass.h"
#include "utf8.h"

namespace vorlaks::testing {

using Lines = std::vector<std::string>;

struct Outcome {
  Lines entries;
  Lines notices;
  std::string error;  // the failure message, empty when the pass ended normally

  bool operator==(const Outcome&) const = default;
};

// Shows a whole outcome in a failed assertion, one entry per line.
inline void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "entries:\n";
  for (const std::string& e : o.entries) *os << "  " << e << "\n";
  for (const std::string& n : o.notices) *os << "notice: " << n << "\n";
  *os << "error: " << (o.error.empty() ? "none" : o.error);
}

inline Lines utf8_lines(const std::vector<Text>& texts) {
  Lines out;
  for (const Text& t : texts) out.push_back(to_utf8(t));
  return out;
}

inline Outcome run(std::string_view report, char32_t decimal_separator = U'.',
                   Mode mode = Mode::kDefault) {
  const Decoded d = decode(decode_text(report), decimal_separator, mode);
  return {utf8_lines(d.entries), utf8_lines(d.notices), d.error ? to_utf8(*d.error) : ""};
}

inline Lines entries(std::string_view report) { return run(report).entries; }
inline Lines full_entries(std::string_view report) {
  return run(report, U'.', Mode::kFull).entries;
}

// The groups as the report holds them, written apart from the pass's own split: cut at
// every space, a last empty piece dropped.
inline std::vector<TextView> groups_of(TextView report) {
  std::vector<TextView> groups;
  while (!report.empty()) {
    const std::size_t space = report.find(U' ');
    groups.push_back(report.substr(0, space));
    if (space == TextView::npos) break;
    report.remove_prefix(space + 1);
  }
  return groups;
}

// A list of the given groups, for calling one decoder at a chosen position.
inline GroupList list_of(const Lines& groups) {
  GroupList g;
  for (const std::string& group : groups) g.append(decode_text(group));
  return g;
}

// The entries after "Погода ABCD" and the time text of "ABCD 301230Z <groups>", for
// the stages that walk the groups after the fixed-position ones.
inline Lines scanned(std::string_view groups, char32_t decimal_separator = U'.') {
  const Outcome out = run("ABCD 301230Z " + std::string(groups), decimal_separator);
  EXPECT_EQ(out.error, "");
  if (out.entries.size() < 2) return out.entries;
  return Lines(out.entries.begin() + 2, out.entries.end());
}

// A row of a table of scanned groups and the lines they give.
struct ScanCase {
  const char* why;
  const char* groups;
  Lines lines;
};

// A row of a table for one fixed-position decoder.
struct StageCase {
  const char* why;
  const char* groups;   // as the report holds them: one group, or two ("1 1/2SM")
  const char* decoded;  // the one entry in their place afterwards
  int advance;          // how far the returned position moves on
};

// Each row twice: the decoder alone at position 1 of "X <groups> <after>", which must
// leave the entries around its own alone; then, for each row that it decodes, the whole
// pass over `head` followed by the groups, which must end normally with `head_lines` and
// the decoded entry. `decoder(list, position)` returns the position after it.
template <typename Decoder>
void expect_stage_rows(std::span<const StageCase> cases, Decoder decoder, std::string_view after,
                       std::string_view head, const Lines& head_lines) {
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.why);
    GroupList g;
    g.split(decode_text("X " + std::string(c.groups) + " " + std::string(after)));
    EXPECT_EQ(decoder(g, 1), 1 + c.advance);
    EXPECT_EQ(utf8_lines(g.entries()), (Lines{"X", c.decoded, std::string(after)}));
    if (c.advance == 0) continue;
    Lines expected = head_lines;
    expected.emplace_back(c.decoded);
    EXPECT_EQ(run(std::string(head) + c.groups), (Outcome{expected, {}, ""})) << "whole pass";
  }
}

}  // namespace vorlaks::testing
