// Loading a large bulletin file into text and finding a station in it, as the window does
// after "open" and "search". The file is made at start-up from the corpus: its reports
// laid out as bulletins (a heading line, a "METAR" line, one report per line ending in
// "=", long reports wrapped onto continuation lines of five spaces, a blank line between
// bulletins), repeated up to the size asked for, with the one station "ZZZZ" in the very
// last report.
//
// Goals on a 100 MB file: load under 1 s, search under 0.1 s, resident memory under four
// times the file size. VORLAKS_BENCH_FILE_MB sets another size (a 10 MB file is handy
// under callgrind).
#include <benchmark/benchmark.h>
#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/station_search.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr std::string_view kStation = "ZZZZ";  // nowhere in the corpus
constexpr std::size_t kReportsPerBulletin = 40;
constexpr std::size_t kLineWidth = 69;
constexpr std::string_view kContinuation = "     ";  // five spaces

std::size_t wanted_bytes() {
  std::size_t megabytes = 100;
  if (const char* text = std::getenv("VORLAKS_BENCH_FILE_MB")) {
    const long value = std::strtol(text, nullptr, 10);
    if (value > 0 && value <= 400) megabytes = static_cast<std::size_t>(value);
  }
  return megabytes << 20;
}

// Appends `report` with its "=" on lines of at most kLineWidth characters, breaking at
// spaces; the lines after the first begin with five spaces.
void append_wrapped(std::string& out, std::string_view report) {
  std::string whole(report);
  while (!whole.empty() && whole.back() == ' ') whole.pop_back();
  if (!whole.ends_with('=')) whole += '=';
  std::string_view rest = whole;
  std::size_t width = kLineWidth;
  while (rest.size() > width) {
    std::size_t cut = rest.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = rest.find(' ');
    if (cut == std::string_view::npos) break;
    out += rest.substr(0, cut);
    out += '\n';
    out += kContinuation;
    rest.remove_prefix(cut + 1);
    width = kLineWidth - kContinuation.size();
  }
  out += rest;
  out += '\n';
}

// The bulletin file, made on first use in a directory of its own and removed with that
// directory when the program ends, whether or not a benchmark ran.
class BulletinFile {
 public:
  BulletinFile() {
    std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
    std::vector<std::string> reports;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) reports.push_back(std::move(line));
    }
    if (reports.empty()) return;

    std::string dir_template = (fs::temp_directory_path() / "vorlaks-bench-XXXXXX").string();
    if (::mkdtemp(dir_template.data()) == nullptr) return;
    dir_ = dir_template;
    const fs::path path = dir_ / "bulletins.txt";
    std::ofstream out(path, std::ios::binary);

    const std::size_t target = wanted_bytes();
    std::string chunk;
    std::size_t written = 0;
    std::size_t next = 0;
    for (int bulletin = 0; written < target; ++bulletin) {
      chunk.clear();
      char heading[32];
      std::snprintf(heading, sizeof heading, "SAXX%02d XXXX %02d%02d00\n", bulletin % 100,
                    bulletin % 28 + 1, bulletin % 24);
      if (bulletin > 0) chunk += '\n';
      chunk += heading;
      chunk += "METAR\n";
      for (std::size_t k = 0; k < kReportsPerBulletin; ++k) {
        append_wrapped(chunk, reports[next]);
        next = (next + 1) % reports.size();
      }
      out << chunk;
      written += chunk.size();
    }
    chunk.clear();
    append_wrapped(chunk, std::string(kStation) +
                              " 311150Z 24008KT 200V280 9999 -SHRA FEW012 SCT030CB BKN100 15/09"
                              " Q1013 TEMPO 4000 SHRA RMK QFE745");
    out << chunk;
    written += chunk.size();
    out.close();
    if (!out) return;
    path_ = path;
    bytes_ = written;
  }
  BulletinFile(const BulletinFile&) = delete;
  BulletinFile& operator=(const BulletinFile&) = delete;
  ~BulletinFile() {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  [[nodiscard]] const fs::path& path() const { return path_; }  // empty when not made
  [[nodiscard]] std::size_t bytes() const { return bytes_; }

 private:
  fs::path dir_;
  fs::path path_;
  std::size_t bytes_ = 0;
};

const BulletinFile& bulletin_file() {
  static const BulletinFile file;
  return file;
}

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM"); nothing where not shown.
std::optional<double> status_megabytes(std::string_view field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return static_cast<double>(std::strtoll(line.c_str() + field.size() + 1, nullptr, 10)) /
             1024.0;
    }
  }
  return std::nullopt;
}

// Starts a new peak of resident memory, so that VmHWM tells the peak of what follows.
bool reset_peak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  out.flush();
  return static_cast<bool>(out);
}

void BM_LoadReportFile(benchmark::State& state) {
  const BulletinFile& file = bulletin_file();
  if (file.path().empty()) {
    state.SkipWithError("corpus not found or bulletin file not written");
    return;
  }
  const bool peak_resets = reset_peak();
  double peak = 0;
  double resident = 0;
  for (auto _ : state) {
    reset_peak();
    const auto start = Clock::now();
    std::optional<vorlaks::LoadedFile> loaded = vorlaks::load_report_file(file.path());
    const auto stop = Clock::now();
    benchmark::DoNotOptimize(loaded->text.data());
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    if (loaded->error) {
      state.SkipWithError(vorlaks::to_utf8(*loaded->error).c_str());
      return;
    }
    peak = std::max(peak, status_megabytes("VmHWM").value_or(0));
    resident = std::max(resident, status_megabytes("VmRSS").value_or(0));
    state.PauseTiming();
    loaded.reset();  // giving back the memory is not part of the load
    state.ResumeTiming();
  }
  const double file_mb = static_cast<double>(file.bytes()) / kMegabyte;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes()));
  state.counters["file_MB"] = file_mb;
  state.counters["rss_MB"] = resident;   // after loading, with the text held
  state.counters["peak_rss_MB"] = peak;  // highest while loading
  state.counters["peak_x_file"] = peak / file_mb;
  if (!peak_resets) state.SetLabel("peak since start: /proc/self/clear_refs not writable");
}
BENCHMARK(BM_LoadReportFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_FindStationNearEnd(benchmark::State& state) {
  const BulletinFile& file = bulletin_file();
  if (file.path().empty()) {
    state.SkipWithError("corpus not found or bulletin file not written");
    return;
  }
  const vorlaks::LoadedFile loaded = vorlaks::load_report_file(file.path());
  if (loaded.error) {
    state.SkipWithError(vorlaks::to_utf8(*loaded.error).c_str());
    return;
  }
  const vorlaks::Text code = vorlaks::decode_text(kStation);
  for (auto _ : state) {
    const std::optional<vorlaks::FoundReport> found = vorlaks::find_station(loaded.text, code);
    if (!found || !found->report.starts_with(code) || !found->report.ends_with(U"QFE745=")) {
      state.SkipWithError("the station's report was not found whole");
      return;
    }
    benchmark::DoNotOptimize(found->report.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(loaded.text.size()));
  state.counters["file_MB"] = static_cast<double>(file.bytes()) / kMegabyte;
}
BENCHMARK(BM_FindStationNearEnd)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
