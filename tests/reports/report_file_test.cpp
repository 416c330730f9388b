#include "reports/report_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reports/encoding.h"
#include "reports/report_text.h"
#include "scratch_folder.h"

namespace vorlaks {
namespace {

using namespace std::string_view_literals;
namespace fs = std::filesystem;

struct BytesCase {
  const char* why;
  std::string_view bytes;
  std::string_view expected;  // UTF-8, so a failure prints readable text
};

const BytesCase kBytes[] = {
    {"nothing", ""sv, ""},
    // Zero bytes.
    {"the text ends before the first zero byte", "METAR ABCD\0 24005MPS\0X"sv, "METAR ABCD"},
    {"a zero byte first leaves nothing", "\0METAR"sv, ""},
    {"a Windows-1251 byte after the zero byte does not count", "\xD0\x9F\0\xFF"sv, "П"},
    // Byte-order mark.
    {"a leading byte-order mark is dropped", "\xEF\xBB\xBFMETAR"sv, "METAR"},
    {"a byte-order mark alone leaves nothing", "\xEF\xBB\xBF"sv, ""},
    {"only a leading byte-order mark is dropped", "A\xEF\xBB\xBFZ"sv, "A\xEF\xBB\xBFZ"},
    {"after the byte-order mark the rest may be Windows-1251", "\xEF\xBB\xBF\xCF"sv, "П"},
    // UTF-8 or Windows-1251.
    {"valid UTF-8 is read as UTF-8", "Погода ABCD"sv, "Погода ABCD"},
    {"a character outside the basic plane", "\xF0\x9F\x98\x80"sv, "\xF0\x9F\x98\x80"},
    {"Windows-1251 Cyrillic", "\xCF\xEE\xE3\xEE\xE4\xE0 \xB8\xA8"sv, "Погода ёЁ"},
    {"byte 0x98, undefined in the code page, reads as U+0098", "A\x98Z"sv, "A\xC2\x98Z"},
    {"one invalid byte makes the whole file Windows-1251", "\xD0\x9F\xFF"sv, "Рџя"},
    {"a UTF-16 surrogate is not UTF-8", "\xED\xA0\x80"sv, "н\xC2\xA0Ђ"},
    {"an overlong form is not UTF-8", "\xC0\xAF"sv, "АЇ"},
    {"a sequence cut off at the end is not UTF-8", "ABCDEFGH\xD0"sv, "ABCDEFGHР"},
    {"a code point past U+10FFFF is not UTF-8", "\xF4\x90\x80\x80"sv, "фђЂЂ"},
    // Line ends.
    {"CR LF, lone CR and lone LF each end one line", "A\r\nB\rC\nD"sv, "A\nB\nC\nD"},
    {"CR CR LF is two line ends", "A\r\r\nB"sv, "A\n\nB"},
    {"LF CR is two line ends", "A\n\rB"sv, "A\n\nB"},
    {"a final CR is one line end", "A\r"sv, "A\n"},
    {"line ends in Windows-1251 text", "\xCF\r\n\xEE\r"sv, "П\nо\n"},
    {"blank lines are kept", "\r\n\r\n"sv, "\n\n"},
    // Runs of plain bytes, which are read sixteen at a time.
    {"sixteen plain bytes, then CR LF", "0123456789ABCDEF\r\n0123456789ABCDEF\r"sv,
     "0123456789ABCDEF\n0123456789ABCDEF\n"},
    {"a CR inside a run of plain bytes", "0123456\r89ABCDEF0123456789ABCDEF"sv,
     "0123456\n89ABCDEF0123456789ABCDEF"},
    {"a Cyrillic letter after thirty-one plain bytes", "0123456789ABCDEF0123456789ABCDE\xD0\x9F"sv,
     "0123456789ABCDEF0123456789ABCDEП"},
    {"a Windows-1251 byte inside a run of plain bytes",
     "0123456789ABCDEF01234\xCF"
     "6789ABCDEF"sv,
     "0123456789ABCDEF01234П6789ABCDEF"},
    {"a no-break space in Windows-1251",
     "METAR\xA0"
     "ABCD"sv,
     "METAR\xC2\xA0"
     "ABCD"},
};

std::string utf8_of(FileTextView text) { return to_utf8(to_text(text)); }

TEST(ReportText, BytesBecomeTheTextTheFileBoxShows) {
  for (const auto& c : kBytes) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(utf8_of(report_text_from_bytes(c.bytes)), c.expected);
  }
}

// The lines of a text as the station search walks them: a last line left empty by a final
// line end is no line.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

class ReportFileTest : public ScratchFolderTest {
 protected:
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_ / "locked.txt", fs::perms::owner_all, ignored);
    ScratchFolderTest::TearDown();
  }

  static std::string loaded_text(const LoadedFile& loaded) {
    EXPECT_FALSE(loaded.error) << to_utf8(loaded.error.value_or(Text{}));
    return utf8_of(loaded.text);
  }
  static std::string error_of(const LoadedFile& loaded) {
    EXPECT_TRUE(loaded.text.empty());
    return to_utf8(loaded.error.value_or(U"(no error)"));
  }
};

TEST_F(ReportFileTest, LoadsTheWholeFile) {
  const fs::path path =
      write("bulletin.txt",
            "SAXX31\r\nMETAR ABCD 301230Z\r     NOSIG=\n\xCF\xEE\xE3\xEE\xE4\xE0\0tail"sv);
  EXPECT_EQ(loaded_text(load_report_file(path)), "SAXX31\nMETAR ABCD 301230Z\n     NOSIG=\nПогода");
}

TEST_F(ReportFileTest, LoadedWholeOrInPiecesAFileGivesTheTextOfItsBytes) {
  for (const auto& c : kBytes) {
    const fs::path path = write("bulletin.txt", c.bytes);
    SCOPED_TRACE(c.why);
    EXPECT_EQ(loaded_text(load_report_file(path)), c.expected);
    // Blocks that end inside a byte-order mark, a UTF-8 sequence or a CR LF pair.
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, kLineBlock}) {
      SCOPED_TRACE("blocks of " + std::to_string(block));
      FileText pieces;
      const std::optional<Text> error = read_report_file(
          path, [&pieces](FileTextView piece) { pieces += piece; }, block);
      EXPECT_FALSE(error) << to_utf8(error.value_or(U""));
      EXPECT_EQ(utf8_of(pieces), c.expected);
    }
  }
}

TEST_F(ReportFileTest, ReadLineByLineAFileGivesTheLinesOfItsLoadedText) {
  for (const auto& c : kBytes) {
    SCOPED_TRACE(c.why);
    const fs::path path = write("bulletin.txt", c.bytes);
    std::vector<std::string> lines;
    const std::optional<Text> error =
        read_report_file_lines(path, [&lines](TextView line) { lines.push_back(to_utf8(line)); });
    EXPECT_FALSE(error) << to_utf8(error.value_or(U""));
    EXPECT_EQ(lines, lines_of(c.expected));
  }
  const fs::path missing = dir_ / "missing.txt";
  EXPECT_EQ(read_report_file_lines(missing, [](TextView) {}),
            cat(U"Cannot open file ", decode_text(missing.native())));
  EXPECT_EQ(read_report_file_lines(dir_, [](TextView) {}),
            cat(U"Cannot open file ", decode_text(dir_.native())))
      << "a folder is not a report file";
}

TEST_F(ReportFileTest, AnEmptyFileGivesAnEmptyTextAndNoError) {
  EXPECT_EQ(loaded_text(load_report_file(write("empty.txt", ""))), "");
}

TEST_F(ReportFileTest, FilesThatCannotBeOpenedNameTheirFullPath) {
  const fs::path missing = dir_ / "missing.txt";
  EXPECT_EQ(error_of(load_report_file(missing)), "Cannot open file " + missing.string());

  EXPECT_EQ(error_of(load_report_file(dir_)), "Cannot open file " + dir_.string())
      << "a folder is not a report file";

  // A named pipe without a writer would block a reading open; it is refused at once.
  const fs::path pipe = dir_ / "pipe.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(error_of(load_report_file(pipe)), "Cannot open file " + pipe.string());

  const fs::path relative = fs::relative(missing, fs::current_path());
  EXPECT_EQ(error_of(load_report_file(relative)),
            "Cannot open file " + (fs::current_path() / relative).string())
      << "a relative name is shown in full";
}

// What the loader answers an ordinary user for `path`. Permissions do not bind the
// superuser, and CI runs the tests as root: there the load runs in a child process that
// has given up root's rights for those of "nobody", and hands its answer back through a pipe.
std::string error_for_an_ordinary_user(const fs::path& path) {
  const auto error_of_load = [&path] {
    const LoadedFile loaded = load_report_file(path);
    return loaded.text.empty() ? to_utf8(loaded.error.value_or(U"(no error)")) : "(a text)";
  };
  if (::geteuid() != 0) return error_of_load();

  int ends[2];
  if (::pipe(ends) != 0) return "(no pipe)";
  const ::pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    constexpr ::uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(2);
    }
    const std::string error = error_of_load();
    const bool written =
        ::write(ends[1], error.data(), error.size()) == static_cast<::ssize_t>(error.size());
    ::_exit(written ? 0 : 3);
  }
  ::close(ends[1]);
  std::string answer;
  std::array<char, 4096> block{};
  for (::ssize_t got; (got = ::read(ends[0], block.data(), block.size())) > 0;) {
    answer.append(block.data(), static_cast<std::size_t>(got));
  }
  ::close(ends[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return "(the child could not give up root's rights or answer)";
  }
  return answer;
}

TEST_F(ReportFileTest, AFileWithoutReadPermissionCannotBeOpened) {
  // The folder may be entered by anyone; only the file itself is locked.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path locked = write("locked.txt", "METAR ABCD");
  fs::permissions(locked, fs::perms::none);
  EXPECT_EQ(error_for_an_ordinary_user(locked), "Cannot open file " + locked.string());
}

TEST_F(ReportFileTest, AFileLargerThanTheFileBoxTakesIsRefusedWhole) {
  // Sparse: the size is announced without the bytes being written.
  const fs::path huge = write("huge.txt", "");
  fs::resize_file(huge, kMaxReportTextBytes + 1);
  EXPECT_EQ(error_of(load_report_file(huge)), "Text exceeds memo capacity");
}

}  // namespace
}  // namespace vorlaks
