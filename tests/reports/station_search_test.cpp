#include "reports/station_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "paragraphs.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/report_text.h"

namespace vorlaks {
namespace {

struct SearchCase {
  const char* why;
  FileTextView text;  // paragraph separators (U+2029) part the paragraphs of the file box
  FileTextView code;
  std::optional<std::string> report;  // UTF-8; nothing when the station is not found
  std::size_t position = 0;
};

// The search over `text` handed a paragraph at a time, as the file box hands its text.
std::optional<FoundReport> find_in_paragraphs(FileTextView text, FileTextView code) {
  return find_station(paragraphs_of(text), code);
}

TEST(StationSearch, FindsTheCodeInTheFirstThreeFieldsOfALine) {
  const SearchCase cases[] = {
      {"an empty code finds nothing", u"ABCD 121030Z 18005MPS", u"", std::nullopt},
      {"an empty text has no lines", u"", u"ABCD", std::nullopt},
      // Which fields count.
      {"field 1", u"ABCD 121030Z 18005MPS", u"ABCD", "ABCD 121030Z 18005MPS", 0},
      {"field 2", u"METAR ABCD 121030Z", u"ABCD", "METAR ABCD 121030Z", 6},
      {"field 3", u"METAR COR ABCD 121030Z", u"ABCD", "METAR COR ABCD 121030Z", 10},
      {"field 4 is not looked at", u"A B C ABCD X", u"ABCD", std::nullopt},
      {"the code alone on its line has no space after it", u"ABCD", u"ABCD", std::nullopt},
      {"the code last on its line has no space after it", u"METAR ABCD", u"ABCD", std::nullopt},
      {"a leading space makes field 1 empty and the code field 2", u" ABCD 121030Z", u"ABCD",
       " ABCD 121030Z", 1},
      {"two spaces make an empty field between them", u"METAR  ABCD 121030Z", u"ABCD",
       "METAR  ABCD 121030Z", 7},
      {"two spaces push the code to field 4", u"METAR  COR ABCD 121030Z", u"ABCD", std::nullopt},
      {"a continuation line has three empty fields", u"     ABCD 121030Z", u"ABCD", std::nullopt},
      {"a tab does not separate fields", u"METAR\tABCD 121030Z", u"ABCD", std::nullopt},
      {"a no-break space does not separate fields", u"METAR\u00A0ABCD 121030Z", u"ABCD",
       std::nullopt},
      // How the code compares.
      {"case counts", u"ABCD 121030Z", u"abcd", std::nullopt},
      {"a code with a leading space never matches", u"METAR ABCD 121030Z", u" ABCD", std::nullopt},
      {"a code with a trailing space never matches", u"ABCD 121030Z", u"ABCD ", std::nullopt},
      {"a field that only begins with the code", u"ABCDE 121030Z", u"ABCD", std::nullopt},
      {"the whole code must be a field", u"ABC 121030Z", u"ABCD", std::nullopt},
      {"Cyrillic fields compare by character", u"ПОГОДА УУЕЕ 121030Z", u"УУЕЕ",
       "ПОГОДА УУЕЕ 121030Z", 7},
      {"a code of one character", u"X Y Z 1", u"Y", "X Y Z 1", 2},
      // Which line, and where lines end.
      {"the first of two matching lines", u"ABCD 1\nABCD 2", u"ABCD", "ABCD 1", 0},
      {"lines before the found one are passed over", u"SAXX31 RUMS\nMETAR\nABCD 1", u"ABCD",
       "ABCD 1", 18},
      {"a line that holds the code too far in is passed over", u"A B C ABCD ABCD\nABCD 1", u"ABCD",
       "ABCD 1", 6},
      {"CR ends a line", u"X\rABCD 1", u"ABCD", "ABCD 1", 2},
      {"a line separator ends a line", u"X\u2028ABCD 1", u"ABCD", "ABCD 1", 2},
      {"U+FDD0, which the file box makes a paragraph end, ends a line", u"X\uFDD0ABCD 1", u"ABCD",
       "ABCD 1", 2},
      {"so does U+FDD1", u"X\uFDD1ABCD 1", u"ABCD", "ABCD 1", 2},
      {"a line separator ends the found line", u"ABCD 1\u2028     2\u2028EFGH 3", u"ABCD",
       "ABCD 1 2", 0},
      {"an occurrence that runs across a line end is no field", u"XX ABCD\nEFGH 1", u"ABCD\nEFGH",
       std::nullopt},
      {"a code that holds a line separator is no field", u"ABCD\u2028EFGH 1", u"ABCD\u2028EFGH",
       std::nullopt},
      // Continuation lines.
      {"continuation lines are joined with one space and without their indentation",
       u"ABCD 1\n     2\n       3\nEFGH 4", u"ABCD", "ABCD 1 2 3", 0},
      {"spaces, tabs and controls are trimmed from both ends", u"ABCD 1\n     \t2 \x01\t", u"ABCD",
       "ABCD 1 2", 0},
      {"four spaces end the report", u"ABCD 1\n    2", u"ABCD", "ABCD 1", 0},
      {"a blank line ends the report", u"ABCD 1\n\n     2", u"ABCD", "ABCD 1", 0},
      {"a tab at the start ends the report", u"ABCD 1\n\t     2", u"ABCD", "ABCD 1", 0},
      {"a line of only five spaces continues the report, adding one space",
       u"ABCD 1\n     \n     2", u"ABCD", "ABCD 1  2", 0},
      {"the found line keeps its spaces, so a trailing one doubles the join", u"  ABCD 1 \n     2",
       u"ABCD", "  ABCD 1  2", 2},
      {"a final line end ends the report", u"ABCD 1\n     2\n", u"ABCD", "ABCD 1 2", 0},
      {"the report does not reach back", u"     0\nABCD 1", u"ABCD", "ABCD 1", 7},
      // Paragraphs of the file box.
      {"continuation lines run on across paragraphs", u"ABCD 1\u2029     2\n     3\u2029     4",
       u"ABCD", "ABCD 1 2 3 4", 0},
      {"a found line that ends its paragraph", u"EFGH 0\nABCD 1\u2029     2\u2029EFGH 3", u"ABCD",
       "ABCD 1 2", 7},
      {"an empty paragraph ends the report", u"ABCD 1\u2029\u2029     2", u"ABCD", "ABCD 1", 0},
      {"the report is found in a later paragraph", u"EFGH 0\u2029\u2029SAXX\u2029METAR ABCD 1",
       u"ABCD", "METAR ABCD 1", 19},
      // Where the selection goes: the first occurrence in the whole text.
      {"an earlier occurrence inside a word", u"XABCDX 1\nABCD 2", u"ABCD", "ABCD 2", 1},
      {"an earlier occurrence in another report", u"EFGH 1 ABCD\nMETAR ABCD 2", u"ABCD",
       "METAR ABCD 2", 7},
      {"an earlier occurrence in a passed-over line", u"A B C ABCD\nABCD 1", u"ABCD", "ABCD 1", 6},
      {"an earlier occurrence in an earlier paragraph", u"A B C ABCD\u2029ABCD 1", u"ABCD",
       "ABCD 1", 6},
      {"one place per line end", u"L1\nL2\n\nMETAR ABCD 1", u"ABCD", "METAR ABCD 1", 13},
      {"a character outside the basic plane takes two places", u"𝄞 X\nМЕТАР ABCD 1", u"ABCD",
       "МЕТАР ABCD 1", 11},
      {"a code outside the basic plane", u"METAR 𝄞𝄞 1", u"𝄞𝄞", "METAR 𝄞𝄞 1", 6},
      {"a lone surrogate reads as U+FFFD in the report", u"ABCD \xD800 1", u"ABCD",
       "ABCD \xEF\xBF\xBD 1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::optional<FoundReport> whole = find_station(c.text, c.code);
    const std::optional<FoundReport> in_paragraphs = find_in_paragraphs(c.text, c.code);
    ASSERT_EQ(whole.has_value(), c.report.has_value());
    ASSERT_EQ(in_paragraphs.has_value(), c.report.has_value()) << "read a paragraph at a time";
    if (!whole) continue;
    EXPECT_EQ(to_utf8(whole->report), *c.report);
    EXPECT_EQ(whole->position, c.position);
    EXPECT_EQ(in_paragraphs->report, whole->report) << "read a paragraph at a time";
    EXPECT_EQ(in_paragraphs->position, whole->position) << "read a paragraph at a time";
  }
}

TEST(StationSearch, FindsAReportWithContinuationLinesInARealBulletin) {
  // Windows-1251 with CR LF line ends, as bulletins written on Windows come.
  const LoadedFile loaded =
      load_report_file(VORLAKS_CORPUS_DIR "/bulletins/assembled_russia_cis_cp1251_crlf.txt");
  ASSERT_FALSE(loaded.error);
  ASSERT_TRUE(loaded.text.starts_with(u"Фактическая погода по аэродромам России и СНГ"));

  const std::optional<FoundReport> uhhh = find_station(loaded.text, u"UHHH");
  ASSERT_TRUE(uhhh);
  EXPECT_EQ(to_utf8(uhhh->report),
            "UHHH 221900Z 23001MPS 3100 1400NE R23R/P2000U BR SCT001 BKN033CB "
            "M00/M01 Q1015 R23R/290045 TEMPO 0300 FZFG RMK QBB040 QFE755/1007=");
  EXPECT_EQ(uhhh->position, 437u);
  EXPECT_EQ(FileTextView(loaded.text).substr(437, 6), u"UHHH 2");

  // After a report-type word.
  const std::optional<FoundReport> uuee = find_station(loaded.text, u"UUEE");
  ASSERT_TRUE(uuee);
  EXPECT_EQ(to_utf8(uuee->report),
            "METAR UUEE 221900Z 18004MPS 9999 BKN049 06/03 Q1018 R24L/290051 R24C/290051 NOSIG=");

  EXPECT_FALSE(find_station(loaded.text, u"uhhh"));
}

}  // namespace
}  // namespace vorlaks
