// The command line as separate processes, their output thrown away, wall time per run:
// - every report of reports.txt piped into `vorlaks-decode` (plain, --json and --csv); goal:
//   under 0.5 s per run, and --csv at least as fast as --json;
// - a 100 MB bulletin file decoded whole (`--file`, plain and --json); goals: at least
//   400,000 reports per second for the whole process, under 64 MB resident at its peak;
// - every forecast of tafs.txt piped into `vorlaks-decode --full --json`; goal: at least
//   100,000 forecasts per second of the process's processor time (user and system).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bulletin_file.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The corpus holds reports whose pass stops with an error, so a whole run ends with 1.
constexpr int kExpectedStatus = 1;

std::string file_bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& corpus_bytes() {
  static const std::string bytes = file_bytes(VORLAKS_CORPUS_DIR "/reports.txt");
  return bytes;
}

// Writes all of `bytes` to `fd`; false when the reader went away.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ::ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// Outcome of one run: the exit status, or a text that tells why there is none.
struct Run {
  int status = -1;
  std::string failure;
  double peak_megabytes = 0;  // the decoder's peak resident memory
  double cpu_seconds = 0;     // the decoder's processor time, user and system
};

// Runs the decoder with `args`, `input` on its standard input through a pipe, its standard
// output and error sent to /dev/null.
Run run_decoder(const std::vector<std::string>& args, std::string_view input) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return {-1, "pipe failed"};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);  // clears CLOEXEC
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::string program = VORLAKS_DECODE_PATH;
  std::vector<std::string> owned = args;
  std::vector<char*> argv{program.data()};
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);

  ::pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[0]);
  if (spawned != 0) {
    ::close(pipe_ends[1]);
    return {-1, "cannot start " + program};
  }
  const bool written = write_all(pipe_ends[1], input);
  ::close(pipe_ends[1]);

  // The decoder's peak resident memory is read from its status while it runs: the peak
  // that wait4 tells would include the memory of this process, whose pages the spawned
  // child shares until it starts the decoder.
  const std::string process = std::to_string(pid);
  double peak = 0;
  int wait_status = 0;
  ::rusage usage{};
  for (;;) {
    const ::pid_t done = ::wait4(pid, &wait_status, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return {-1, "wait4 failed"};
    peak = std::max(peak, bench::status_megabytes("VmHWM", process).value_or(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!WIFEXITED(wait_status)) return {-1, "the decoder was killed by a signal"};
  if (!written) return {-1, "the decoder stopped reading its input"};
  const auto seconds = [](const ::timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return {WEXITSTATUS(wait_status), {}, peak, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void run_corpus(benchmark::State& state, const std::vector<std::string>& args) {
  std::signal(SIGPIPE, SIG_IGN);  // a decoder that dies early is told, not fatal
  const std::string& input = corpus_bytes();
  if (input.empty()) {
    state.SkipWithError("corpus not found");
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    const Run run = run_decoder(args, input);
    const auto stop = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    if (!run.failure.empty()) {
      state.SkipWithError(run.failure.c_str());
      return;
    }
    if (run.status != kExpectedStatus) {
      const std::string message = "exit status " + std::to_string(run.status) + ", expected " +
                                  std::to_string(kExpectedStatus);
      state.SkipWithError(message.c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// The bulletin file of bench/bulletin_file.h decoded whole; reports per second and the
// peak resident memory of the decoder's process are the counters.
void run_bulletin(benchmark::State& state, std::vector<std::string> args) {
  std::signal(SIGPIPE, SIG_IGN);
  const bench::BulletinFile& file = bench::bulletin_file();
  if (file.path().empty()) {
    state.SkipWithError("the bulletin file could not be made");
    return;
  }
  args.insert(args.end(), {"--file", file.path().string()});
  double seconds = 0;
  double peak = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const Run run = run_decoder(args, {});
    const auto stop = Clock::now();
    const double elapsed = std::chrono::duration<double>(stop - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    peak = std::max(peak, run.peak_megabytes);
    if (!run.failure.empty()) {
      state.SkipWithError(run.failure.c_str());
      return;
    }
    if (run.status != kExpectedStatus) {
      const std::string message = "exit status " + std::to_string(run.status);
      state.SkipWithError(message.c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes()));
  state.counters["reports_per_s"] =
      static_cast<double>(file.reports()) * static_cast<double>(state.iterations()) / seconds;
  state.counters["peak_resident_MB"] = peak;
}

// Every forecast of tafs.txt, one per line, through the forecast decoder of the full mode;
// the counter is forecasts per second of the decoder's processor time. None stops.
void BM_CliForecastsFullJson(benchmark::State& state) {
  std::signal(SIGPIPE, SIG_IGN);
  static const std::string input = file_bytes(VORLAKS_CORPUS_DIR "/tafs/tafs.txt");
  if (input.empty()) {
    state.SkipWithError("forecasts not found");
    return;
  }
  const auto forecasts = static_cast<double>(std::count(input.begin(), input.end(), '\n'));
  double cpu_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const Run run = run_decoder({"--full", "--json"}, input);
    const auto stop = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    cpu_seconds += run.cpu_seconds;
    if (!run.failure.empty()) {
      state.SkipWithError(run.failure.c_str());
      return;
    }
    if (run.status != 0) {
      const std::string message = "exit status " + std::to_string(run.status) + ", expected 0";
      state.SkipWithError(message.c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
  state.counters["forecasts_per_cpu_s"] =
      forecasts * static_cast<double>(state.iterations()) / cpu_seconds;
}
BENCHMARK(BM_CliForecastsFullJson)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void BM_CliCorpusPlain(benchmark::State& state) { run_corpus(state, {}); }
void BM_CliCorpusJson(benchmark::State& state) { run_corpus(state, {"--json"}); }

void BM_CliCorpusCsv(benchmark::State& state) { run_corpus(state, {"--csv"}); }

BENCHMARK(BM_CliCorpusPlain)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_CliCorpusJson)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_CliCorpusCsv)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The same in the full-decoding mode: its stages on top of the default ones.
void BM_CliCorpusFullJson(benchmark::State& state) { run_corpus(state, {"--full", "--json"}); }
BENCHMARK(BM_CliCorpusFullJson)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void BM_CliBulletinPlain(benchmark::State& state) { run_bulletin(state, {}); }
void BM_CliBulletinJson(benchmark::State& state) { run_bulletin(state, {"--json"}); }

BENCHMARK(BM_CliBulletinPlain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_CliBulletinJson)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
