// The pass over real reports, and over long pathological reports to show that its cost
// grows linearly with the number of groups.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "decoder/pass.h"
#include "reports/encoding.h"

namespace {

using vorlaks::Text;

std::vector<Text> corpus_lines(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Text> reports;
  std::string line;
  while (std::getline(in, line)) reports.push_back(vorlaks::decode_text(line));
  return reports;
}

void corpus_pass(benchmark::State& state, vorlaks::Mode mode) {
  static const std::vector<Text> reports = corpus_lines(VORLAKS_CORPUS_DIR "/reports.txt");
  if (reports.empty()) {
    state.SkipWithError("corpus not found");
    return;
  }
  vorlaks::GroupList groups;
  vorlaks::PassOptions options;
  options.mode = mode;
  for (auto _ : state) {
    for (const Text& r : reports) {
      benchmark::DoNotOptimize(vorlaks::run_pass(groups, r, options));
    }
  }
  state.counters["reports/s"] = benchmark::Counter(
      static_cast<double>(reports.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

void BM_CorpusPass(benchmark::State& state) { corpus_pass(state, vorlaks::Mode::kDefault); }
BENCHMARK(BM_CorpusPass)->Unit(benchmark::kMillisecond);

// The same reports in the full-decoding mode: its stages come on top of the default ones.
void BM_CorpusPassFull(benchmark::State& state) { corpus_pass(state, vorlaks::Mode::kFull); }
BENCHMARK(BM_CorpusPassFull)->Unit(benchmark::kMillisecond);

// The real forecasts of tafs.txt, each read as a forecast as the bulletin runner reads the
// reports of a TAF bulletin; goal: at least 300,000 forecasts per second.
void BM_CorpusForecasts(benchmark::State& state) {
  static const std::vector<Text> forecasts = corpus_lines(VORLAKS_CORPUS_DIR "/tafs/tafs.txt");
  if (forecasts.empty()) {
    state.SkipWithError("forecasts not found");
    return;
  }
  vorlaks::GroupList groups;
  vorlaks::PassOptions options;
  options.mode = vorlaks::Mode::kFull;
  options.forecast = true;
  options.on_notice = [](const vorlaks::GroupList&, vorlaks::TextView) {};
  for (auto _ : state) {
    for (const Text& f : forecasts) benchmark::DoNotOptimize(vorlaks::run_pass(groups, f, options));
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
  const vorlaks::PassOptions options;
  for (auto _ : state) benchmark::DoNotOptimize(vorlaks::run_pass(groups, report, options));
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
