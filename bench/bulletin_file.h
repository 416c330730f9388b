// A large bulletin file for the loading and search benchmarks, made at start-up from the
// corpus: its reports laid out as bulletins (a heading line, a "METAR" line, one report per
// line ending in "=", long reports wrapped onto continuation lines of five spaces, a blank
// line between bulletins), repeated up to the size asked for, with the one station "ZZZZ"
// in the very last report. 100 MB unless VORLAKS_BENCH_FILE_MB sets another size (a 10 MB
// file is handy under callgrind).
//
// Also the resident memory of a process (the benchmark's own, or a program it runs), read from
// /proc/<process>/status.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace bench {

inline constexpr double kMegabyte = 1024.0 * 1024.0;

// The station of the file's last report, and nowhere else in it.
inline constexpr std::string_view kLastStation = "ZZZZ";

// That last report whole, as a search joins it from its lines.
inline constexpr std::string_view kLastReport =
    "ZZZZ 311150Z 24008KT 200V280 9999 -SHRA FEW012 SCT030CB BKN100 15/09 Q1013 TEMPO 4000"
    " SHRA RMK QFE745=";

// The file, written on construction in a directory of its own and removed with that
// directory on destruction.
class BulletinFile {
 public:
  BulletinFile();
  BulletinFile(const BulletinFile&) = delete;
  BulletinFile& operator=(const BulletinFile&) = delete;
  ~BulletinFile();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }  // empty when not made
  [[nodiscard]] std::size_t bytes() const { return bytes_; }
  [[nodiscard]] std::size_t reports() const { return reports_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path path_;
  std::size_t bytes_ = 0;
  std::size_t reports_ = 0;
};

// The one file of the program, made on first use and removed when the program ends,
// whether or not a benchmark ran.
const BulletinFile& bulletin_file();

// A field of /proc/<process>/status in megabytes ("VmRSS", "VmHWM"); nothing where not
// shown. The process is this one unless a process id is given.
std::optional<double> status_megabytes(std::string_view field, std::string_view process = "self");

// Starts a new peak of resident memory, so that VmHWM tells the peak of what follows;
// false when the system does not allow it.
bool reset_peak();

}  // namespace bench
