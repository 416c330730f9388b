// Lookups by code in a table that is read once through and remembered by a few lines.
#include "stations/code_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../reports/scratch_folder.h"

namespace vorlaks {
namespace {

TEST(CodeKey, SortsAsTheCodes) {
  EXPECT_LT(code_key("UUDD"), code_key("UUEE"));
  EXPECT_LT(code_key("UUEE"), code_key("UUEEX")) << "a shorter code first";
  EXPECT_LT(code_key("00AA"), code_key("AAAA"));
  EXPECT_EQ(code_key("ABCDEFGH").has_value(), true);
  EXPECT_EQ(code_key("ABCDEFGHI"), std::nullopt) << "longer than eight";
  EXPECT_EQ(code_key(""), std::nullopt);
}

class CodeTableTest : public ScratchFolderTest {
 protected:
  // A table of `lines` after a header, ordered by its second column, remembering a line in
  // every `stretch` bytes.
  CodeTable table_of(const std::string& lines, std::size_t stretch) {
    std::optional<CsvFile> file = CsvFile::open(write("t.csv", "n,code,what\n" + lines));
    EXPECT_TRUE(file);
    return CodeTable(std::move(*file), 1, stretch);
  }
  static std::vector<std::string> lines_of(const CodeTable& table, std::string_view code) {
    std::vector<std::string> lines;
    EXPECT_TRUE(
        table.lines_of(*code_key(code), [&](std::string_view line) { lines.emplace_back(line); }));
    return lines;
  }
};

TEST_F(CodeTableTest, FindsEveryLineOfACodeWhereverTheRememberedLinesFall) {
  const std::string lines =
      "1,AAAA,first\n"
      "2,BBBB,one\n"
      "3,BBBB,two\n"
      "4,BBBB,three\n"
      "x,\"BB\"\"B\",a quote: no code\n"
      "5,BBBB,four\n"
      "malformed,\"CCCC\n"
      "6,DDDD,after the gap\n"
      "7,EEEE,last";
  for (const std::size_t stretch :
       {std::size_t{1}, std::size_t{12}, std::size_t{40}, std::size_t{4096}}) {
    SCOPED_TRACE("remembering a line in every " + std::to_string(stretch) + " bytes");
    CodeTable table = table_of(lines, stretch);
    ASSERT_EQ(table.index(), CodeTable::Index::kDone);
    EXPECT_EQ(lines_of(table, "AAAA"), std::vector<std::string>{"1,AAAA,first"});
    EXPECT_EQ(lines_of(table, "BBBB"), (std::vector<std::string>{"2,BBBB,one", "3,BBBB,two",
                                                                 "4,BBBB,three", "5,BBBB,four"}));
    EXPECT_EQ(lines_of(table, "DDDD"), std::vector<std::string>{"6,DDDD,after the gap"});
    EXPECT_EQ(lines_of(table, "EEEE"), std::vector<std::string>{"7,EEEE,last"});
    for (const char* missing : {"0000", "AAAB", "CCCC", "EEEF", "ZZZZ"}) {
      EXPECT_EQ(lines_of(table, missing), std::vector<std::string>{}) << missing;
    }
  }
}

TEST_F(CodeTableTest, ATableOutOfOrderFindsNothing) {
  CodeTable table = table_of("1,BBBB,b\n2,AAAA,a\n", 1);
  EXPECT_EQ(table.index(), CodeTable::Index::kOutOfOrder);
  EXPECT_EQ(lines_of(table, "BBBB"), std::vector<std::string>{});
}

TEST_F(CodeTableTest, ATableWithoutCodesFindsNothing) {
  CodeTable table = table_of("", 1);
  EXPECT_EQ(table.index(), CodeTable::Index::kDone);
  EXPECT_EQ(lines_of(table, "AAAA"), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorlaks
