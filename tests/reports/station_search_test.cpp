#include "reports/station_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reports/encoding.h"
#include "reports/report_file.h"

namespace vorlaks {
namespace {

struct SearchCase {
  const char* why;
  TextView text;
  TextView code;
  std::optional<std::string> report;  // UTF-8; nothing when the station is not found
  int offset = 0;
};

TEST(StationSearch, FindsTheCodeInTheFirstThreeFieldsOfALine) {
  const SearchCase cases[] = {
      {"an empty code finds nothing", U"ABCD 121030Z 18005MPS", U"", std::nullopt},
      {"an empty text has no lines", U"", U"ABCD", std::nullopt},
      // Which fields count.
      {"field 1", U"ABCD 121030Z 18005MPS", U"ABCD", "ABCD 121030Z 18005MPS", 0},
      {"field 2", U"METAR ABCD 121030Z", U"ABCD", "METAR ABCD 121030Z", 6},
      {"field 3", U"METAR COR ABCD 121030Z", U"ABCD", "METAR COR ABCD 121030Z", 10},
      {"field 4 is not looked at", U"A B C ABCD X", U"ABCD", std::nullopt},
      {"the code alone on its line has no space after it", U"ABCD", U"ABCD", std::nullopt},
      {"the code last on its line has no space after it", U"METAR ABCD", U"ABCD", std::nullopt},
      {"a leading space makes field 1 empty and the code field 2", U" ABCD 121030Z", U"ABCD",
       " ABCD 121030Z", 1},
      {"two spaces make an empty field between them", U"METAR  ABCD 121030Z", U"ABCD",
       "METAR  ABCD 121030Z", 7},
      {"two spaces push the code to field 4", U"METAR  COR ABCD 121030Z", U"ABCD", std::nullopt},
      {"a continuation line has three empty fields", U"     ABCD 121030Z", U"ABCD", std::nullopt},
      {"a tab does not separate fields", U"METAR\tABCD 121030Z", U"ABCD", std::nullopt},
      // How the code compares.
      {"case counts", U"ABCD 121030Z", U"abcd", std::nullopt},
      {"a code with a leading space never matches", U"METAR ABCD 121030Z", U" ABCD", std::nullopt},
      {"a code with a trailing space never matches", U"ABCD 121030Z", U"ABCD ", std::nullopt},
      {"a field that only begins with the code", U"ABCDE 121030Z", U"ABCD", std::nullopt},
      {"the whole code must be a field", U"ABC 121030Z", U"ABCD", std::nullopt},
      {"Cyrillic fields compare by character", U"ПОГОДА УУЕЕ 121030Z", U"УУЕЕ",
       "ПОГОДА УУЕЕ 121030Z", 7},
      // Which line.
      {"the first of two matching lines", U"ABCD 1\nABCD 2", U"ABCD", "ABCD 1", 0},
      {"lines before the found one are passed over", U"SAXX31 RUMS\nMETAR\nABCD 1", U"ABCD",
       "ABCD 1", 18},
      {"a line that holds the code too far in is passed over", U"A B C ABCD ABCD\nABCD 1", U"ABCD",
       "ABCD 1", 6},
      // Continuation lines.
      {"continuation lines are joined with one space and without their indentation",
       U"ABCD 1\n     2\n       3\nEFGH 4", U"ABCD", "ABCD 1 2 3", 0},
      {"spaces, tabs and controls are trimmed from both ends", U"ABCD 1\n     \t2 \x01\t", U"ABCD",
       "ABCD 1 2", 0},
      {"four spaces end the report", U"ABCD 1\n    2", U"ABCD", "ABCD 1", 0},
      {"a blank line ends the report", U"ABCD 1\n\n     2", U"ABCD", "ABCD 1", 0},
      {"a tab at the start ends the report", U"ABCD 1\n\t     2", U"ABCD", "ABCD 1", 0},
      {"a line of only five spaces continues the report, adding one space",
       U"ABCD 1\n     \n     2", U"ABCD", "ABCD 1  2", 0},
      {"the found line keeps its spaces, so a trailing one doubles the join", U"  ABCD 1 \n     2",
       U"ABCD", "  ABCD 1  2", 2},
      {"a final line end ends the report", U"ABCD 1\n     2\n", U"ABCD", "ABCD 1 2", 0},
      {"the report does not reach back", U"     0\nABCD 1", U"ABCD", "ABCD 1", 7},
      // Where the selection goes: the first occurrence in the whole text.
      {"an earlier occurrence inside a word", U"XABCDX 1\nABCD 2", U"ABCD", "ABCD 2", 1},
      {"an earlier occurrence in another report", U"EFGH 1 ABCD\nMETAR ABCD 2", U"ABCD",
       "METAR ABCD 2", 7},
      {"an earlier occurrence in a passed-over line", U"A B C ABCD\nABCD 1", U"ABCD", "ABCD 1", 6},
      {"one character per line end", U"L1\nL2\n\nMETAR ABCD 1", U"ABCD", "METAR ABCD 1", 13},
      {"an occurrence that runs across a line end is no field", U"XX ABCD\nEFGH 1", U"ABCD\nEFGH",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::optional<FoundReport> found = find_station(c.text, c.code);
    ASSERT_EQ(found.has_value(), c.report.has_value());
    if (!found) continue;
    EXPECT_EQ(to_utf8(found->report), *c.report);
    EXPECT_EQ(found->offset, c.offset);
  }
}

TEST(StationSearch, FindsAReportWithContinuationLinesInARealBulletin) {
  // Windows-1251 with CR LF line ends, as bulletins written on Windows come.
  const LoadedFile loaded =
      load_report_file(VORLAKS_CORPUS_DIR "/bulletins/assembled_russia_cis_cp1251_crlf.txt");
  ASSERT_FALSE(loaded.error);
  ASSERT_TRUE(loaded.text.starts_with(U"Фактическая погода по аэродромам России и СНГ"));

  const std::optional<FoundReport> uhhh = find_station(loaded.text, U"UHHH");
  ASSERT_TRUE(uhhh);
  EXPECT_EQ(to_utf8(uhhh->report),
            "UHHH 221900Z 23001MPS 3100 1400NE R23R/P2000U BR SCT001 BKN033CB "
            "M00/M01 Q1015 R23R/290045 TEMPO 0300 FZFG RMK QBB040 QFE755/1007=");
  EXPECT_EQ(uhhh->offset, 437);
  EXPECT_EQ(TextView(loaded.text).substr(437, 6), U"UHHH 2");

  // After a report-type word.
  const std::optional<FoundReport> uuee = find_station(loaded.text, U"UUEE");
  ASSERT_TRUE(uuee);
  EXPECT_EQ(to_utf8(uuee->report),
            "METAR UUEE 221900Z 18004MPS 9999 BKN049 06/03 Q1018 R24L/290051 R24C/290051 NOSIG=");

  EXPECT_FALSE(find_station(loaded.text, U"uhhh"));
}

}  // namespace
}  // namespace vorlaks
