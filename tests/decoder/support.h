// Runs reports through the whole pass and shows the result as UTF-8, so a failing
// assertion prints readable Russian lines.
#pragma once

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

}  // namespace vorlaks::testing
