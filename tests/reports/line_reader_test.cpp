#include "reports/line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vorlaks {
namespace {

using namespace std::string_view_literals;

struct LinesCase {
  const char* why;
  std::string bytes;
  ZeroByte zero_byte;
  ByteOrderMark mark;
  std::vector<std::string> lines;
};

// The lines of `bytes`, read from a file in blocks of `block` bytes.
std::vector<std::string> lines_of(const LinesCase& c, std::size_t block) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {};
  std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
  std::fflush(file);
  std::rewind(file);
  std::vector<std::string> lines;
  const bool read = read_lines(
      ::fileno(file), c.zero_byte, c.mark,
      [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
      },
      block);
  EXPECT_TRUE(read);
  std::fclose(file);
  return lines;
}

TEST(LineReader, HandsOverEveryLineWhereverTheBlocksEnd) {
  const std::string long_line(100, 'X');
  const std::string mark(kByteOrderMark);
  constexpr ZeroByte text = ZeroByte::kIsText;
  constexpr ZeroByte ends = ZeroByte::kEndsInput;
  constexpr ByteOrderMark kept = ByteOrderMark::kIsText;
  constexpr ByteOrderMark dropped = ByteOrderMark::kDropped;
  const LinesCase cases[] = {
      {"nothing", "", text, kept, {}},
      {"a last line without a line end", "A\nB", text, kept, {"A", "B"}},
      {"a final line end starts no line", "A\nB\n", text, kept, {"A", "B"}},
      {"blank lines are lines", "\n\nA\n", text, kept, {"", "", "A"}},
      {"a CR before the line end stays", "A\r\nB\r", text, kept, {"A\r", "B\r"}},
      {"a line longer than any block",
       "A\n" + long_line + "\nB",
       text,
       kept,
       {"A", long_line, "B"}},
      // Byte-order marks.
      {"a byte-order mark is dropped", mark + "A\nB", text, dropped, {"A", "B"}},
      {"a byte-order mark alone leaves nothing", mark, text, dropped, {}},
      {"only a leading one is dropped", "A\n" + mark + "B", text, dropped, {"A", mark + "B"}},
      {"a mark cut short is no mark", "\xEF\xBB", text, dropped, {"\xEF\xBB"}},
      {"a mark kept as text", mark + "A", text, kept, {mark + "A"}},
      // Zero bytes.
      {"a zero byte as text", std::string("A\0B\nC"sv), text, kept, {std::string("A\0B"sv), "C"}},
      {"the input ends at its first zero byte",
       std::string("A\nB\0C\nD"sv),
       ends,
       kept,
       {"A", "B"}},
      {"a zero byte right after a line end", std::string("A\n\0B"sv), ends, kept, {"A"}},
      {"a zero byte first leaves nothing", std::string("\0A\n"sv), ends, kept, {}},
      {"a zero byte inside the mark ends the input first",
       std::string("\xEF\xBB\0\xBF"sv),
       ends,
       dropped,
       {"\xEF\xBB"}},
  };
  for (const auto& c : cases) {
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, kLineBlock}) {
      SCOPED_TRACE(std::string(c.why) + ", blocks of " + std::to_string(block));
      EXPECT_EQ(lines_of(c, block), c.lines);
    }
  }
}

TEST(LineReader, StopsWhenTheHandlerSaysSo) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("A\nB\nC\n", file);
  std::fflush(file);
  std::rewind(file);
  std::vector<std::string> lines;
  EXPECT_TRUE(read_lines(::fileno(file), ZeroByte::kIsText, ByteOrderMark::kIsText,
                         [&lines](std::string_view line) {
                           lines.emplace_back(line);
                           return line != "B";
                         }));
  EXPECT_EQ(lines, (std::vector<std::string>{"A", "B"}));
  std::fclose(file);
}

TEST(LineReader, AFailedReadIsTold) {
  // A folder opens, but reading it fails.
  const int folder = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  EXPECT_FALSE(read_lines(folder, ZeroByte::kIsText, ByteOrderMark::kIsText,
                          [](std::string_view) { return true; }));
  ::close(folder);
}

}  // namespace
}  // namespace vorlaks
