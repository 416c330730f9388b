// What the fuzz targets share: a check that stops the run with a readable reason, and the
// invariants of one decoding pass over any report.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decoder/text.h"
#include "reports/encoding.h"

namespace vorlaks::fuzz {

// Prints why and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(std::string_view what, TextView detail = {}) {
  std::fprintf(stderr, "\nINVARIANT BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) {
    const std::string shown = to_utf8(detail.substr(0, 2000));
    std::fprintf(stderr, "  with: %s\n", shown.c_str());
  }
  std::abort();
}

// The report-type keywords and their sentences, written down apart from the decoder so
// the targets check it against an independent statement. In the order of the walks:
// each walk puts its sentences at the very top, so the last walk's stand first.
struct Keyword {
  TextView group;
  TextView sentence;
};
inline constexpr Keyword kKeywords[] = {
    {U"METAR", U"Регулярное сообщение."},
    {U"AUTO", U"Автоматические наблюдения."},
    {U"COR", U"Исправление предушего сообщения."},
    {U"SPECI", U"Специальное сообщение."},
};

inline void check(bool holds, std::string_view what, TextView detail = {}) {
  if (!holds) fail(what, detail);
}

// Runs `report` through the pass twice (a reused list and a fresh one) and checks what
// must hold for every report: the same result both ways; a failure message only from the
// product's list; the keyword sentences and the station first; and no entry lost except
// by the two documented merges (split statute-mile fraction, wind shear with its runway).
// Then the same report in the full-decoding mode: it keeps every entry the default stages
// write and stops only where they stop, and its readers never throw; unless it is a
// forecast. Last, it reads the report as a forecast in the full mode, as a TAF bulletin's
// report and behind the word TAF, and checks check_forecast for both.
void check_pass(TextView report, char32_t decimal_separator);

// Runs `text` as a forecast through the full mode twice (a reused list and a fresh one) and
// checks what must hold for every forecast: it never stops; the same result both ways; at
// most one notice, which names groups of the text in their order; and, for a text without
// Cyrillic letters, that every entry without one is a group of the text as written (the
// closing "=" aside), in order, and that the notice names exactly those before the remarks.
void check_forecast(TextView text, char32_t decimal_separator);

}  // namespace vorlaks::fuzz
