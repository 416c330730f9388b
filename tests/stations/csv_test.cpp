// The records and the UTF-8 of the data's tables.
#include "stations/csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../reports/scratch_folder.h"

namespace vorlaks {
namespace {

struct RecordCase {
  const char* why;
  std::string_view line;
  std::size_t most;
  std::optional<std::vector<std::string>> values;  // nothing: not a record
};

TEST(CsvRecord, SplitsFieldsBareAndQuoted) {
  const RecordCase cases[] = {
      {"bare and quoted fields, an empty one of each kind", R"("UUEE",SVO,,"",12.5)", 9,
       std::vector<std::string>{"UUEE", "SVO", "", "", "12.5"}},
      {"a doubled quote stands for one", R"("Warren ""Bud"" Woods",x)", 9,
       std::vector<std::string>{"Warren \"Bud\" Woods", "x"}},
      {"a comma inside quotes", R"("Bonaire, Sint Eustatius",BQ)", 9,
       std::vector<std::string>{"Bonaire, Sint Eustatius", "BQ"}},
      {"an empty line is one empty field", "", 9, std::vector<std::string>{""}},
      {"a comma at the end leaves an empty last field", "a,", 9, std::vector<std::string>{"a", ""}},
      {"only as many fields as asked", R"(a,b,"c)", 2, std::vector<std::string>{"a", "b"}},
      {"a quote not closed", R"(a,"b)", 9, std::nullopt},
      {"a quote not closed, its last quote doubled", R"(a,"b"")", 9, std::nullopt},
      {"text after a closing quote", R"("a"b,c)", 9, std::nullopt},
      {"a quote inside a bare field", R"(a"b,c)", 9, std::nullopt},
  };
  std::vector<CsvField> fields;
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.why);
    const bool split = split_csv_record(c.line, fields, c.most);
    ASSERT_EQ(split, c.values.has_value());
    if (!split) continue;
    std::vector<std::string> values;
    for (const CsvField& f : fields) values.push_back(f.value());
    EXPECT_EQ(values, *c.values);
  }
}

class CsvFileTest : public ScratchFolderTest {
 protected:
  // The lines `read_lines` hands from `from`, with their places: "12:UHHH,Novy,".
  static std::vector<std::string> lines_from(const CsvFile& file, std::uint64_t from,
                                             std::size_t block, std::size_t most = 100) {
    std::vector<std::string> lines;
    const bool read = file.read_lines(from, block, [&](std::string_view line, std::uint64_t at) {
      lines.push_back(std::to_string(at) + ":" + std::string(line));
      return lines.size() < most;
    });
    EXPECT_TRUE(read);
    return lines;
  }
};

TEST_F(CsvFileTest, FindsColumnsByTheNamesOfItsFirstLine) {
  const std::optional<CsvFile> file = CsvFile::open(
      write("t.csv", "\"icao\",name,\"tz\"\r\nUUEE,Sheremetyevo,Europe/Moscow\r\nUHHH,Novy,"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->column("icao"), 0u);
  EXPECT_EQ(file->column("tz"), 2u);
  EXPECT_EQ(file->column("lat"), std::nullopt);
  EXPECT_EQ(file->column("UUEE"), std::nullopt) << "records are no column names";
  EXPECT_EQ(file->records(), 18u);
  EXPECT_EQ(lines_from(*file, file->records(), 4096),
            (std::vector<std::string>{"18:UUEE,Sheremetyevo,Europe/Moscow", "51:UHHH,Novy,"}))
      << "CR LF ends a line; a last line without one counts";
}

TEST_F(CsvFileTest, ReadsLinesFromAPlaceInBlocksOfAnySize) {
  const std::optional<CsvFile> file =
      CsvFile::open(write("t.csv", "code\nAAAA\nBBBB,a long line of many bytes\n\nCCCC\n"));
  ASSERT_TRUE(file);
  const std::vector<std::string> all = {"5:AAAA", "10:BBBB,a long line of many bytes",
                                        "41:", "42:CCCC"};
  EXPECT_EQ(lines_from(*file, file->records(), 4096), all);
  EXPECT_EQ(lines_from(*file, file->records(), 3), all) << "lines longer than the block";
  EXPECT_EQ(lines_from(*file, 42, 2), std::vector<std::string>{"42:CCCC"});
  EXPECT_EQ(lines_from(*file, file->records(), 3, 2),
            (std::vector<std::string>{"5:AAAA", "10:BBBB,a long line of many bytes"}))
      << "the handler stops the reading";
  EXPECT_EQ(lines_from(*file, 1000, 16), std::vector<std::string>{}) << "past the end";
}

TEST_F(CsvFileTest, AFileOfItsFirstLineAloneHasNoRecords) {
  for (const char* bytes : {"code,name\n", "code,name", ""}) {
    SCOPED_TRACE(bytes);
    const std::optional<CsvFile> file = CsvFile::open(write("t.csv", bytes));
    ASSERT_TRUE(file);
    EXPECT_EQ(lines_from(*file, file->records(), 4096), std::vector<std::string>{});
  }
  EXPECT_FALSE(CsvFile::open(dir_ / "nonexistent.csv"));
}

TEST(Utf8, BecomesTextAndAnythingElseAReplacementCharacter) {
  const struct {
    const char* why;
    std::string_view bytes;
    Text text;
  } cases[] = {
      {"Latin, Cyrillic, a diacritic, a four-byte character", "Aé Пулково ș 😀", U"Aé Пулково ș 😀"},
      {"a sequence cut short by the end", "A\xD0", U"A\uFFFD"},
      {"a sequence cut short by a plain byte",
       "\xE2\x82"
       "A",
       U"\uFFFDA"},
      {"a stray continuation byte",
       "\x80"
       "A",
       U"\uFFFDA"},
      {"overlong forms: a two-byte lead that cannot be, and its byte; a three-byte one",
       "\xC0\xAF\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(text_of_utf8(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace vorlaks
