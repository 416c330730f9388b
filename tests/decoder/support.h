// Runs reports through the whole pass and shows the result as UTF-8, so a failing
// assertion prints readable Russian lines.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/pass.h"
#include "reports/encoding.h"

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

inline Outcome run(std::string_view report, char32_t decimal_separator = U'.') {
  const Decoded d = decode(decode_text(report), decimal_separator);
  return {utf8_lines(d.entries), utf8_lines(d.notices), d.error ? to_utf8(*d.error) : ""};
}

inline Lines entries(std::string_view report) { return run(report).entries; }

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

}  // namespace vorlaks::testing
