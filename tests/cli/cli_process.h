// vorlaks-decode run as scripts run it: a process of its own, with arguments, standard input,
// its environment, and what it writes and its exit status collected.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>  // mkdtemp
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vorlaks::testing {

namespace fs = std::filesystem;

struct Result {
  std::string out;
  std::string err;
  int status = -1;  // exit status; -1 when the program did not exit normally
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorlaks-cli-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path write(const std::string& name, std::string_view bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Runs vorlaks-decode with `args` and `input` on standard input, with no environment but
  // `environment_`: the C locale, so the decimal separator is "." unless chosen, and a source
  // on this machine.
  Result decode(const std::vector<std::string>& args, std::string_view input = "") {
    const fs::path in = write("stdin", input);
    const fs::path out = dir_ / "stdout";
    const fs::path err = dir_ / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::string program = VORLAKS_DECODE;
    std::vector<std::string> owned = args;
    std::vector<char*> argv{program.data()};
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = environment_;
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    Result result;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot run " << program;
    if (spawned != 0) return result;
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read(out);
    result.err = read(err);
    return result;
  }

  // Sets `name` to `value` in `environment_`, in place of the value it had.
  void set_variable(const std::string& name, const std::string& value) {
    const std::string prefix = name + "=";
    std::erase_if(environment_, [&](const std::string& v) { return v.starts_with(prefix); });
    environment_.push_back(prefix + value);
  }

  fs::path dir_;
  // A fetch that names no source of its own reaches no server but a test's: nothing listens on
  // the discard port of this machine.
  std::vector<std::string> environment_{"LC_ALL=C", "VORLAKS_SOURCE=http://127.0.0.1:9/"};
};

}  // namespace vorlaks::testing
