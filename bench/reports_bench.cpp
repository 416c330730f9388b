// Loading a large bulletin file into text and finding a station in it, as the command line's
// look-up does; the file is the one of bulletin_file.h.
//
// Goals on a 100 MB file: load under 0.4 s with a peak of resident memory under 2.5 times the
// file size, search under 0.05 s. VORLAKS_BENCH_FILE_MB sets another size (a 10 MB file is
// handy under callgrind).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "bulletin_file.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/report_text.h"
#include "reports/station_search.h"

namespace {

using bench::bulletin_file;
using bench::BulletinFile;
using bench::kMegabyte;
using bench::reset_peak;
using bench::status_megabytes;
using Clock = std::chrono::steady_clock;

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
  const vorlaks::Text code = vorlaks::decode_text(bench::kLastStation);
  const vorlaks::FileText file_code = vorlaks::to_file_text(code);
  for (auto _ : state) {
    const std::optional<vorlaks::FoundReport> found = vorlaks::find_station(loaded.text, file_code);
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
