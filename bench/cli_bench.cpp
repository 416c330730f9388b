// The command line over the whole corpus in one process: every report of reports.txt piped
// into `vorlaks-decode` (plain and --json), its output thrown away, wall time per run.
// Goal: under 0.5 s per run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The corpus holds reports whose pass stops with an error, so a whole run ends with 1.
constexpr int kExpectedStatus = 1;

const std::string& corpus_bytes() {
  static const std::string bytes = [] {
    std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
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

  int wait_status = 0;
  while (::waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) return {-1, "waitpid failed"};
  }
  if (!WIFEXITED(wait_status)) return {-1, "the decoder was killed by a signal"};
  if (!written) return {-1, "the decoder stopped reading its input"};
  return {WEXITSTATUS(wait_status), {}};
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

void BM_CliCorpusPlain(benchmark::State& state) { run_corpus(state, {}); }
void BM_CliCorpusJson(benchmark::State& state) { run_corpus(state, {"--json"}); }

BENCHMARK(BM_CliCorpusPlain)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_CliCorpusJson)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
