// The aerodrome directory: what its first lookup costs a process (goal: at most 10 ms), and
// what lookups, local times and runway components cost after it.
// - BM_FirstLookupInAProcess: this program run again as a child that finds the data beside
//   it and looks up UASK and the wind on its runways (and, with local_time:1, its local
//   time, whose first call reads the zone database's list), against a child that does
//   nothing; the time is the lookup child's, `over_empty_ms` what it takes beyond the other.
// - BM_DirectoryLoad: a new directory and its first lookup, in this process (tables read
//   from the page cache, indexed, one aerodrome made).
// - BM_CorpusStations: a new directory asked for every station of reports.txt once, as a
//   run over the whole corpus asks it.
// - BM_FindAgain, BM_UtcOffset, BM_RunwayWind: one more lookup of a known aerodrome, one
//   local offset, the components on every runway end of UUEE.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stations/data_folder.h"
#include "stations/directory.h"
#include "stations/local_time.h"
#include "stations/runway_wind.h"

extern char** environ;

namespace {

using namespace vorlaks;
using Clock = std::chrono::steady_clock;

const std::filesystem::path kStations = std::filesystem::path(VORLAKS_CORPUS_DIR) / "stations";

// What a child does: the first lookup of a process, with the runway components the full
// mode computes from it, and with `local_time` its local time too. Exit status 0 when all
// of it was found.
int first_lookup(bool local_time) {
  const std::optional<std::filesystem::path> folder = stations_folder();
  if (!folder) return 2;
  const Directory directory(*folder);
  const Aerodrome* a = directory.find(U"UASK");
  if (a == nullptr) return 3;
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  if (local_time && !utc_offset(a->time_zone, now)) return 4;
  double headwind = 0;
  for (const Runway& r : a->runways) {
    if (const RunwayEnd* end = end_into_wind(r, 90)) {
      headwind += runway_wind({90, 4, std::nullopt}, end->true_heading.value_or(0)).speed.headwind;
    }
  }
  return headwind > 0 ? 0 : 5;
}

// Runs this program with `argument`; its wall time, or nothing when it did not end with 0.
std::optional<double> run_self(const char* argument) {
  char program[] = "/proc/self/exe";
  std::string arg = argument;
  char* argv[] = {program, arg.data(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (::posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Argument 0: the directory alone; 1: with the local time.
void BM_FirstLookupInAProcess(benchmark::State& state) {
  const char* mode = state.range(0) == 0 ? "--first-lookup" : "--first-lookup-local-time";
  double over_empty = 0;
  for (auto _ : state) {
    const std::optional<double> empty = run_self("--nothing");
    const std::optional<double> lookup = run_self(mode);
    if (!empty || !lookup) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.SetIterationTime(*lookup);
    over_empty += *lookup - *empty;
  }
  state.counters["over_empty_ms"] =
      benchmark::Counter(over_empty * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstLookupInAProcess)
    ->ArgName("local_time")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DirectoryLoad(benchmark::State& state) {
  for (auto _ : state) {
    const Directory directory(kStations);
    benchmark::DoNotOptimize(directory.find(U"UUEE"));
  }
}
BENCHMARK(BM_DirectoryLoad)->Unit(benchmark::kMillisecond);

// The station code of each report of the corpus: the first group after a type word and COR.
std::vector<Text> corpus_stations() {
  std::set<Text> codes;
  std::ifstream in(std::filesystem::path(VORLAKS_CORPUS_DIR) / "reports.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::string_view rest = line;
    for (const std::string_view word : {"METAR ", "SPECI ", "COR "}) {
      if (rest.starts_with(word)) rest.remove_prefix(word.size());
    }
    const std::string_view code = rest.substr(0, rest.find(' '));
    codes.insert(Text(code.begin(), code.end()));
  }
  return {codes.begin(), codes.end()};
}

void BM_CorpusStations(benchmark::State& state) {
  const std::vector<Text> codes = corpus_stations();
  std::size_t found = 0;
  for (auto _ : state) {
    const Directory directory(kStations);
    found = 0;
    for (const Text& code : codes) found += directory.find(code) != nullptr;
  }
  state.counters["stations"] = static_cast<double>(codes.size());
  state.counters["found"] = static_cast<double>(found);
  state.counters["per_station"] = benchmark::Counter(
      static_cast<double>(codes.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CorpusStations)->Unit(benchmark::kMillisecond);

void BM_FindAgain(benchmark::State& state) {
  const Directory directory(kStations);
  benchmark::DoNotOptimize(directory.find(U"UUEE"));
  for (auto _ : state) benchmark::DoNotOptimize(directory.find(U"UUEE"));
}
BENCHMARK(BM_FindAgain);

void BM_UtcOffset(benchmark::State& state) {
  std::chrono::sys_seconds at = std::chrono::sys_days(std::chrono::year{2026} / 3 / 8);
  benchmark::DoNotOptimize(utc_offset(U"America/New_York", at));
  for (auto _ : state) {
    benchmark::DoNotOptimize(utc_offset(U"America/New_York", at));
    at += std::chrono::minutes(30);  // the reports of a bulletin walk through the day
  }
}
BENCHMARK(BM_UtcOffset);

void BM_RunwayWind(benchmark::State& state) {
  const Directory directory(kStations);
  const Aerodrome* uuee = directory.find(U"UUEE");
  for (auto _ : state) {
    for (const Runway& r : uuee->runways) {
      for (const RunwayEnd& end : r.ends) {
        benchmark::DoNotOptimize(runway_wind({300, 7, 12}, *end.true_heading));
      }
    }
  }
}
BENCHMARK(BM_RunwayWind);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--first-lookup") return first_lookup(false);
  if (argc == 2 && std::string_view(argv[1]) == "--first-lookup-local-time") {
    return first_lookup(true);
  }
  if (argc == 2 && std::string_view(argv[1]) == "--nothing") return 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
