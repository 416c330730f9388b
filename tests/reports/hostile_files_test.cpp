// Files a user may choose by mistake or on purpose, loaded the way the window and the
// command line load them: each ends in a text or in one of the two documented errors, at
// once, and an error leaves nothing half-loaded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <string_view>

#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/report_text.h"
#include "scratch_folder.h"

namespace vorlaks {
namespace {

using namespace std::string_view_literals;
namespace fs = std::filesystem;

constexpr std::string_view kCannotOpen = "Cannot open file ";
constexpr std::string_view kTooLarge = "Text exceeds memo capacity";

enum class Kind { kFile, kMissing, kFolder, kPipe, kEndlessDevice, kSparse };

struct HostileFile {
  const char* why;
  Kind kind;
  std::string bytes;       // the file's content (kFile)
  std::string text;        // the loaded text, UTF-8
  std::string_view error;  // "" when the file loads; kCannotOpen is followed by the full name
};

std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

class HostileFilesTest : public ScratchFolderTest {
 protected:
  // Makes the file of `row` and returns the name the user would choose.
  fs::path make(const HostileFile& row, int number) {
    const fs::path path = dir_ / ("file" + std::to_string(number) + ".txt");
    switch (row.kind) {
      case Kind::kFile:
        std::ofstream(path, std::ios::binary) << row.bytes;
        break;
      case Kind::kMissing:
        break;
      case Kind::kFolder:
        fs::create_directory(path);
        break;
      case Kind::kPipe:
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
      case Kind::kEndlessDevice:
        fs::create_symlink("/dev/zero", path);
        break;
      case Kind::kSparse:
        // The size is announced without the bytes being written.
        std::ofstream(path, std::ios::binary).close();
        fs::resize_file(path, kMaxReportTextBytes + 1);
        break;
    }
    return path;
  }

  // Loads on another thread, whole or in pieces as the file box takes it, so that a load
  // that waits (a pipe without a writer) fails the test instead of hanging it; the wait is
  // then ended by opening the pipe's other end.
  static LoadedFile load_promptly(const fs::path& path, bool in_pieces) {
    auto pending = std::async(std::launch::async, [&path, in_pieces] {
      if (!in_pieces) return load_report_file(path);
      LoadedFile read;
      read.error = read_report_file(path, [&read](FileTextView piece) { read.text += piece; });
      return read;
    });
    if (pending.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      ADD_FAILURE() << "the load waits";
      const int other_end = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
      if (other_end >= 0) ::close(other_end);
    }
    return pending.get();
  }

  void check(const HostileFile& row, const fs::path& path) {
    for (const bool in_pieces : {false, true}) {
      SCOPED_TRACE(std::string(row.why) + (in_pieces ? ", read in pieces" : ""));
      check(row, path, load_promptly(path, in_pieces));
    }
  }

  static void check(const HostileFile& row, const fs::path& path, const LoadedFile& loaded) {
    if (!row.error.empty()) {
      const std::string error = row.error == kCannotOpen ? std::string(kCannotOpen) + path.string()
                                                         : std::string(row.error);
      EXPECT_EQ(to_utf8(loaded.error.value_or(U"(no error)")), error);
      EXPECT_TRUE(loaded.text.empty()) << "nothing is half-loaded";
      return;
    }
    EXPECT_FALSE(loaded.error) << to_utf8(loaded.error.value_or(U""));
    const std::string text = to_utf8(to_text(loaded.text));
    if (row.text.size() > 1000) {
      EXPECT_EQ(text.size(), row.text.size());
      EXPECT_TRUE(text == row.text) << "the large text differs";
    } else {
      EXPECT_EQ(text, row.text);
    }
  }
};

TEST_F(HostileFilesTest, EachEndsInItsTextOrItsError) {
  const std::string line = "METAR ABCD 301230Z 24005MPS 9999 FEW030 12/M05 Q1013 ";
  const HostileFile rows[] = {
      {"a name that does not exist", Kind::kMissing, "", "", kCannotOpen},
      {"a folder", Kind::kFolder, "", "", kCannotOpen},
      {"a named pipe without a writer is refused, not waited on", Kind::kPipe, "", "", kCannotOpen},
      {"an endless device is refused, not read", Kind::kEndlessDevice, "", "", kCannotOpen},
      {"an empty file", Kind::kFile, "", "", ""},
      {"a binary file: up to its first zero byte, as Windows-1251", Kind::kFile,
       std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv), "‰PNG\n\x1A\n", ""},
      {"a zero byte in the middle ends the text", Kind::kFile,
       std::string("METAR ABCD\0 301230Z"sv), "METAR ABCD", ""},
      {"invalid UTF-8 reads as Windows-1251", Kind::kFile, "\xC3\x28 ABCD", "Г( ABCD", ""},
      {"Windows-1251 Cyrillic", Kind::kFile, "\xCF\xEE\xE3\xEE\xE4\xE0\r\n", "Погода\n", ""},
      {"a UTF-8 byte-order mark is dropped", Kind::kFile, "\xEF\xBB\xBFМЕТАР ABCD", "МЕТАР ABCD",
       ""},
      {"a 10 MB line", Kind::kFile, repeated(line, (10 << 20) / line.size()),
       repeated(line, (10 << 20) / line.size()), ""},
      {"a million short lines", Kind::kFile, repeated("ABCD\r\n", 1'000'000),
       repeated("ABCD\n", 1'000'000), ""},
      {"larger than the file box takes: refused whole", Kind::kSparse, "", "", kTooLarge},
  };
  int number = 0;
  for (const HostileFile& row : rows) check(row, make(row, ++number));
}

}  // namespace
}  // namespace vorlaks
