// What vorlaks-decode does with its input, one function per way of running it; each returns
// the exit status.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/printer.h"

namespace vorlaks::cli {

inline constexpr int kAllDecoded = 0;
inline constexpr int kStopped = 1;    // a pass stopped with an error, or a station was missing
inline constexpr int kCannotRun = 2;  // a usage error, or a file that cannot be read

// The file name that stands for standard input.
inline constexpr std::string_view kStandardInput = "-";

// The reports given as arguments, one report each.
[[nodiscard]] int decode_reports(Printer& printer, std::span<const std::string> reports);

// One report per line of standard input: a trailing CR is dropped and a final line end
// starts no report; each line is read as UTF-8, or as Windows-1251 when it is not UTF-8.
[[nodiscard]] int decode_standard_input(Printer& printer);

// For each file in turn and each station code in turn: what the window's search finds
// there, then the found report decoded. A file that cannot be read is told on standard
// error, and the other files are read.
[[nodiscard]] int look_up_stations(Printer& printer, std::span<const std::string> files,
                                   std::span<const std::string> stations);

// Every report of each bulletin file in turn, in file order, read in blocks so that memory
// does not grow with the files. The reports of TAF bulletins are read as forecasts in the
// full mode; the default mode skips them, with one notice on standard error per bulletin. A file
// that cannot be read is told on standard error, and the other files are read.
[[nodiscard]] int decode_bulletins(Printer& printer, std::span<const std::string> files);

}  // namespace vorlaks::cli
