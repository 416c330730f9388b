// The pass over real reports, and over long pathological reports to show that its cost
// grows linearly with the number of groups.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "decoder/full/remark_readers.h"
#include "decoder/pass.h"
#include "reports/encoding.h"
#include "stations/directory.h"
#include "stations/directory_facts.h"

namespace {

using vorlaks::Text;

std::vector<Text> corpus_lines(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Text> reports;
  std::string line;
  while (std::getline(in, line)) reports.push_back(vorlaks::decode_text(line));
  return reports;
}

const std::vector<Text>& corpus_reports() {
  static const std::vector<Text> reports = corpus_lines(VORLAKS_CORPUS_DIR "/reports.txt");
  return reports;
}

// The project's aerodrome directory, as the command line asks it.
const vorlaks::AerodromeFacts& project_aerodromes() {
  static const vorlaks::Directory directory(VORLAKS_CORPUS_DIR "/stations");
  static const vorlaks::DirectoryFacts facts(directory);
  return facts;
}

void corpus_pass(benchmark::State& state, vorlaks::Mode mode,
                 const vorlaks::AerodromeFacts* aerodromes = nullptr) {
  const std::vector<Text>& reports = corpus_reports();
  if (reports.empty()) {
    state.SkipWithError("corpus not found");
    return;
  }
  vorlaks::GroupList groups;
  vorlaks::ReportValues values;
  vorlaks::PassOptions options;
  options.mode = mode;
  options.aerodromes = aerodromes;
  options.reference_date = std::chrono::sys_days(std::chrono::year(2026) / 12 / 17);
  for (auto _ : state) {
    for (const Text& r : reports) {
      benchmark::DoNotOptimize(vorlaks::run_pass(groups, values, r, options));
    }
  }
  state.counters["reports/s"] = benchmark::Counter(
      static_cast<double>(reports.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

void BM_CorpusPass(benchmark::State& state) { corpus_pass(state, vorlaks::Mode::kDefault); }
BENCHMARK(BM_CorpusPass)->Unit(benchmark::kMillisecond);

// The same reports in the full-decoding mode: its stages come on top of the default ones, and
// the lines of where and when from the directory (whose aerodromes the first pass reads).
void BM_CorpusPassFull(benchmark::State& state) {
  corpus_pass(state, vorlaks::Mode::kFull, &project_aerodromes());
}
BENCHMARK(BM_CorpusPassFull)->Unit(benchmark::kMillisecond);

// The full mode without a directory: what the lines of where and when cost is the difference.
void BM_CorpusPassFullWithoutDirectory(benchmark::State& state) {
  corpus_pass(state, vorlaks::Mode::kFull);
}
BENCHMARK(BM_CorpusPassFullWithoutDirectory)->Unit(benchmark::kMillisecond);

using Section = std::vector<vorlaks::TextView>;

// The groups after the last RMK of each report that has one.
std::vector<Section> remark_sections(const std::vector<Text>& reports) {
  std::vector<Section> sections;
  for (const Text& report : reports) {
    Section groups;
    vorlaks::TextView rest = report;
    while (!rest.empty()) {
      const std::size_t space = rest.find(U' ');
      groups.push_back(rest.substr(0, space));
      if (space == vorlaks::TextView::npos) break;
      rest.remove_prefix(space + 1);
    }
    const auto rmk = std::find(groups.rbegin(), groups.rend(), vorlaks::TextView(U"RMK"));
    if (rmk == groups.rend() || rmk == groups.rbegin()) continue;
    sections.emplace_back(rmk.base(), groups.end());
  }
  return sections;
}

// The remark readers alone, over the remarks of the corpus's reports, read one after another
// as the full mode's walk reads them: up to eight groups shown, moving on by the groups a
// remark takes or by one that no reader takes.
void BM_CorpusRemarks(benchmark::State& state) {
  static const std::vector<Section> sections = remark_sections(corpus_reports());
  if (sections.empty()) {
    state.SkipWithError("corpus not found");
    return;
  }
  constexpr std::size_t kShown = 8;
  vorlaks::Line line;
  const vorlaks::ObservationTime time{15, 11, 55};
  std::int64_t groups = 0;
  for (auto _ : state) {
    for (const Section& s : sections) {
      for (std::size_t k = 0; k < s.size();) {
        const std::size_t shown = std::min(kShown, s.size() - k);
        const int taken = vorlaks::read_remark({s.data() + k, shown}, line, time);
        benchmark::DoNotOptimize(line.data());
        k += taken > 0 ? static_cast<std::size_t>(taken) : 1;
      }
      groups += std::ssize(s);
    }
  }
  state.counters["groups/s"] =
      benchmark::Counter(static_cast<double>(groups), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CorpusRemarks)->Unit(benchmark::kMillisecond);

// The real forecasts of tafs.txt, each read as a forecast as the bulletin runner reads the
// reports of a TAF bulletin; goal: at least 300,000 forecasts per second.
void BM_CorpusForecasts(benchmark::State& state) {
  static const std::vector<Text> forecasts = corpus_lines(VORLAKS_CORPUS_DIR "/tafs/tafs.txt");
  if (forecasts.empty()) {
    state.SkipWithError("forecasts not found");
    return;
  }
  vorlaks::GroupList groups;
  vorlaks::ReportValues values;
  vorlaks::PassOptions options;
  options.mode = vorlaks::Mode::kFull;
  options.forecast = true;
  options.on_notice = [](const vorlaks::GroupList&, vorlaks::TextView) {};
  for (auto _ : state) {
    for (const Text& f : forecasts)
      benchmark::DoNotOptimize(vorlaks::run_pass(groups, values, f, options));
  }
  state.counters["forecasts/s"] = benchmark::Counter(
      static_cast<double>(forecasts.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CorpusForecasts)->Unit(benchmark::kMillisecond);

// A report of `groups` groups made by repeating `unit` (itself `per_unit` groups long)
// after a station and a time group.
Text long_report(const Text& unit, int per_unit, std::int64_t groups) {
  Text report = U"ABCD 301230Z";
  for (std::int64_t n = 0; n < groups; n += per_unit) report += unit;
  return report;
}

void run_scaling(benchmark::State& state, const Text& unit, int per_unit) {
  const Text report = long_report(unit, per_unit, state.range(0));
  vorlaks::GroupList groups;
  vorlaks::ReportValues values;
  const vorlaks::PassOptions options;
  for (auto _ : state) benchmark::DoNotOptimize(vorlaks::run_pass(groups, values, report, options));
  state.SetItemsProcessed(state.iterations() * state.range(0));  // groups per second
}

void BM_ScaleKeywords(benchmark::State& state) { run_scaling(state, U" METAR X", 2); }
void BM_ScaleWindShear(benchmark::State& state) { run_scaling(state, U" WSLDG RWY24", 2); }
void BM_ScaleTrendSplitFraction(benchmark::State& state) {
  run_scaling(state, U" TEMPO 1 1/2SM", 3);
}
void BM_ScaleWeatherSixSweeps(benchmark::State& state) { run_scaling(state, U" DSSSFCSQPOHZ", 1); }
void BM_ScaleUnknownGroups(benchmark::State& state) { run_scaling(state, U" XYZ123", 1); }

BENCHMARK(BM_ScaleKeywords)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleWindShear)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleTrendSplitFraction)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleWeatherSixSweeps)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleUnknownGroups)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
