/*
 * Checks how bulletins are cut into reports, first on short texts written here and then on the
 * bulletins of the data folder. The same rules are driven by several routes: a whole text, a text
 * filtered for one station, the file box's paragraphs, and a file read line by line. Each route
 * ends in a callback that gets one report at a time, which the tests copy into strings and compare
 * with the expected list. The data folder tests then hold the routes against each other and
 * against the station look-up, so a rule changed in one route alone shows up as a difference.
 */
#include "reports/bulletin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "paragraphs.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/report_text.h"
#include "reports/station_search.h"
#include "scratch_folder.h"

namespace vorlaks {
namespace {

using namespace std::string_view_literals;
namespace fs = std::filesystem;

// A report in one line: "line:offset station | text", with "nil" and "forecast" before the
// bar where they hold.
std::string describe(const BulletinReport& r) {
  // Lines count from 1 and offsets from 0. Both point to the line where the report itself begins,
  // even when its type word was taken from a type line above: "METAR\nABCD 121030Z 1=" gives "2:6
  // ABCD | METAR ABCD 121030Z 1".
  std::string out =
      std::to_string(r.line) + ":" + std::to_string(r.offset) + " " + to_utf8(r.station);
  if (r.nil) out += " nil";
  if (r.kind == ReportKind::kForecast) out += " forecast";
  return out + " | " + to_utf8(r.text);
}

// Each report becomes a string of its own inside the callback, so the list does not depend on how
// long the text behind a report's views lives.
std::vector<std::string> split(TextView text) {
  std::vector<std::string> reports;
  split_bulletin(text, [&](const BulletinReport& r) { reports.push_back(describe(r)); });
  return reports;
}

struct SplitCase {
  const char* why;
  TextView text;
  std::vector<std::string> reports;
};

TEST(BulletinSplitter, SplitsABulletinIntoItsReports) {
  const SplitCase cases[] = {
      // Lines that are no reports.
      {"channel lines and the heading are skipped",
       U"ZCZC 123\n410 \nSAUK31 EGGY 231050\nMETAR EGAA 231050Z 12008KT=\nNNNN\n",
       {"4:33 EGAA | METAR EGAA 231050Z 12008KT"}},
      {"a heading with a BBB",
       U"SPZZ40 KAWN 060015 RRB\nSPECI EHWO 060009Z AUTO 21006KT=\n",
       {"2:23 EHWO | SPECI EHWO 060009Z AUTO 21006KT"}},
      {"a heading ends a report that has no \"=\", the channel line before it too",
       U"METAR PTRO 052350Z 05014G27KT \nA2985 RMK TCU ALQDS\n\n\n922 \nSABZ21 SBSV 060000\n"
       U"METAR SBSV 060000Z 05010KT=\n",
       {"1:0 PTRO | METAR PTRO 052350Z 05014G27KT A2985 RMK TCU ALQDS",
        "7:77 SBSV | METAR SBSV 060000Z 05010KT"}},
      {"a title, stray groups after a closed report and a line of five digits are free text",
       U"Фактическая погода по аэродромам\n\nSARS31 RUMS 221900\nMETAR\nUEEE 221900Z 1=\n"
       U"     NOSIG=\nA2965=\n12345\n",
       {"5:59 UEEE | METAR UEEE 221900Z 1"}},
      // Type lines.
      {"a type line types the reports after it that carry no type",
       U"METAR\nABCD 121030Z 1=\nSPECI EFGH 121040Z 2=\nIJKL 121050Z 3=\nSPECI\nMNOP 121055Z 4=\n",
       {"2:6 ABCD | METAR ABCD 121030Z 1", "3:22 EFGH | SPECI EFGH 121040Z 2",
        "4:44 IJKL | METAR IJKL 121050Z 3", "6:66 MNOP | SPECI MNOP 121055Z 4"}},
      {"a heading forgets the type line before it",
       U"METAR\nABCD 121030Z 1=\nSAXX31 XXXX 121030\nEFGH 121030Z 2=\n",
       {"2:6 ABCD | METAR ABCD 121030Z 1", "4:41 EFGH | EFGH 121030Z 2"}},
      {"a blank line between the type line and the report",
       U"METAR\n\nABCD 121030Z 1=\n",
       {"3:7 ABCD | METAR ABCD 121030Z 1"}},
      {"the station comes after COR",
       U"METAR COR ABCD 121030Z 1=\n",
       {"1:0 ABCD | METAR COR ABCD 121030Z 1"}},
      // Continuation lines.
      {"continuation lines indented by 1, 4, 5, 6, 11 and no spaces are joined with one space",
       U"ABCD 121030Z 1\n 2\n    3\n     4\n      5\n           6\n7=\n",
       {"1:0 ABCD | ABCD 121030Z 1 2 3 4 5 6 7"}},
      {"spaces at the end of a line and before \"=\" are dropped",
       U"ABCD 121030Z 1  \n     2  =\n",
       {"1:0 ABCD | ABCD 121030Z 1 2"}},
      {"two spaces inside a line stay", U"ABCD 121030Z  1=\n", {"1:0 ABCD | ABCD 121030Z  1"}},
      {"a station and a time start the next report",
       U"ABCD 121030Z 1\nEFGH 121030Z 2=\n",
       {"1:0 ABCD | ABCD 121030Z 1", "2:15 EFGH | EFGH 121030Z 2"}},
      {"a station and NIL start the next report",
       U"ABCD 121030Z 1\nEFGH NIL=\n",
       {"1:0 ABCD | ABCD 121030Z 1", "2:15 EFGH nil | EFGH NIL"}},
      {"a group shaped like a station, without a time after it, continues",
       U"ABCD 121030Z RMK\nRERA NOSIG=\n",
       {"1:0 ABCD | ABCD 121030Z RMK RERA NOSIG"}},
      {"a blank line does not end a report (CR CR LF line ends)",
       U"ABCD 121030Z 1\n\n     2=\n",
       {"1:0 ABCD | ABCD 121030Z 1 2"}},
      {"a report cut by the end of the text",
       U"ABCD 121030Z 1\n     2",
       {"1:0 ABCD | ABCD 121030Z 1 2"}},
      // "=" inside a line.
      {"what follows \"=\" is read as a line of its own",
       U"ABCD 121030Z 1= EFGH 121030Z 2= END\nIJKL 121030Z 3\n     4= MNOP 121030Z 5 =\n",
       {"1:0 ABCD | ABCD 121030Z 1", "1:16 EFGH | EFGH 121030Z 2", "2:36 IJKL | IJKL 121030Z 3 4",
        "3:59 MNOP | MNOP 121030Z 5"}},
      // NIL reports.
      {"NIL after the station or after the time; not after more groups",
       U"METAR HLLT NIL=\nMETAR\nFCBB 060000Z NIL=\nABCD 060000Z AUTO NIL=\n",
       {"1:0 HLLT nil | METAR HLLT NIL", "3:22 FCBB nil | METAR FCBB 060000Z NIL",
        "4:40 ABCD | METAR ABCD 060000Z AUTO NIL"}},
      {"a station that begins with FC is no forecast heading",
       U"SAAF32 KWBC 060000 RRC\nMETAR\nFCBB 060000Z NIL=\nFCPP 060000Z 07003KT=\n",
       {"3:29 FCBB nil | METAR FCBB 060000Z NIL", "4:47 FCPP | METAR FCPP 060000Z 07003KT"}},
      // Forecasts.
      {"FT and FC headings, a TAF type line and a TAF word make forecasts",
       U"FTUK31 EGRR 231100\nTAF EGAA 231058Z 2312/2412 12008KT\n      BECMG 2314/2316 9999=\n"
       U"FCUK31 EGGY 231100\nTAF\nEGAC 231058Z 2312/2321 13007KT=\n"
       U"SAUK31 EGGY 231050\nMETAR EGAA 231050Z 12008KT=\nTAF EGLL 231058Z 2312/2418 16005KT=\n",
       {"2:19 EGAA forecast | TAF EGAA 231058Z 2312/2412 12008KT BECMG 2314/2316 9999",
        "6:105 EGAC forecast | TAF EGAC 231058Z 2312/2321 13007KT",
        "8:156 EGAA | METAR EGAA 231050Z 12008KT",
        "9:184 EGLL forecast | TAF EGLL 231058Z 2312/2418 16005KT"}},
      {"TAF AMD types forecasts until a METAR line",
       U"TAF AMD\nEGAA 231058Z 2312/2412 12008KT=\nMETAR\nEGAC 231050Z 13007KT=\n",
       {"2:8 EGAA forecast | TAF AMD EGAA 231058Z 2312/2412 12008KT",
        "4:46 EGAC | METAR EGAC 231050Z 13007KT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Whole lists are compared, so a report too many, one missing or one out of order fails as
    // much as a wrong text does.
    EXPECT_EQ(split(c.text), c.reports);
  }
}

// `text` split for `station` alone, given as the file box holds it (UTF-16), so that offsets
// count UTF-16 units.
std::vector<std::string> split_for(TextView station, TextView text) {
  std::vector<std::string> reports;
  BulletinSplitter splitter([&](const BulletinReport& r) { reports.push_back(describe(r)); },
                            station);
  splitter.take_lines(to_file_text(text));
  // A report without a closing "=" could still go on in a next line, so the splitter has to be
  // told that no more lines will come.
  splitter.finish();
  return reports;
}

struct StationSplitCase {
  const char* why;
  TextView station;
  TextView text;
  std::vector<std::string> reports;
};

// The filter may leave out other stations' reports but not their effect on what follows: headings
// and type lines still set the type, and an open report of another station still takes its
// continuation lines. In the second case the indented "EFGH 121030Z" belongs to ABCD's report, and
// only the unindented line after it, at offset 15 + 18 = 33, opens one for EFGH. In the case of
// the character outside the basic plane the first line takes 15 units and the second 14, hence
// offset 29, where counting characters would give 28.
TEST(BulletinSplitter, GivenAStationHandsOverThatStationsReportsAlone) {
  const StationSplitCase cases[] = {
      {"other stations' reports are left out, one whose remarks name the station too",
       U"EFGH",
       U"SAXX31 XXXX 121000\nMETAR\nABCD 121030Z 1 RMK EFGH=\nEFGH 121030Z 2=\nEFGH NIL=\n",
       {"4:50 EFGH | METAR EFGH 121030Z 2", "5:66 EFGH nil | METAR EFGH NIL"}},
      {"a line that names the station continues another station's report",
       U"EFGH",
       U"ABCD 121030Z 1\n     EFGH 121030Z\nEFGH 121030Z 2=\n",
       {"3:33 EFGH | EFGH 121030Z 2"}},
      {"the station's report after another's \"=\" on one line",
       U"EFGH",
       U"ABCD 121030Z 1= EFGH 121030Z 2=\n",
       {"1:16 EFGH | EFGH 121030Z 2"}},
      {"a first line of type words alone leaves the station to the line after it",
       U"ABCD",
       U"METAR COR\n     ABCD 121030Z 1=\nMETAR COR EFGH 121030Z 2=\n",
       {"1:0 ABCD | METAR COR ABCD 121030Z 1"}},
      {"the station's forecasts in a TAF bulletin stay forecasts",
       U"ABCD",
       U"FTXX31 XXXX 121100\nTAF\nABCD 121100Z 1212/1312 24005KT=\nSAXX31 XXXX 121100\n"
       U"ABCD 121100Z 24005KT=\n",
       {"3:23 ABCD forecast | TAF ABCD 121100Z 1212/1312 24005KT",
        "5:74 ABCD | ABCD 121100Z 24005KT"}},
      {"a station outside the basic plane compares by character; offsets count its two units",
       U"𝄞BCD",
       U"METAR 𝄞BCD 1=\nMETAR ABCD 2=\nMETAR 𝄞BCD 3=\n",
       {"1:0 𝄞BCD | METAR 𝄞BCD 1", "3:29 𝄞BCD | METAR 𝄞BCD 3"}},
      {"case counts", U"abcd", U"ABCD 121030Z 1=\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The last case expects an empty list, so it passes only if the callback is not called at all.
    EXPECT_EQ(split_for(c.station, c.text), c.reports);
  }
}

// The file box's paragraphs, with every line end it shows ending a line.
TEST(BulletinSplitter, FindsAStationsReportsInTheFileBoxsParagraphs) {
  const FileTextView text =
      u"SAXX31 XXXX 121000\u2028METAR\u2029ABCD 121030Z 1\u2028     2=\u2029EFGH 121030Z 3=\r"
      u"ABCD 121100Z 4=";
  const auto found = [text](TextView station) {
    std::vector<std::string> reports;
    find_station_reports(paragraphs_of(text), station,
                         [&](const BulletinReport& r) { reports.push_back(describe(r)); });
    return reports;
  };
  EXPECT_EQ(found(U"ABCD"), (std::vector<std::string>{"3:25 ABCD | METAR ABCD 121030Z 1 2",
                                                      "6:64 ABCD | METAR ABCD 121100Z 4"}));
  // This differs from a `BulletinSplitter` built without a station, which hands over the reports
  // of all stations.
  EXPECT_EQ(found(U""), std::vector<std::string>{}) << "an empty code names no station";
}

struct FileCase {
  const char* why;
  // A view with its length, not a C string: the last case has a zero byte in the middle, and a
  // plain pointer would lose all that follows it before the file was even written.
  std::string_view bytes;
  std::vector<std::string> reports;
};

// Files read line by line, in their code page, split as they come.
class BulletinFileTest : public ScratchFolderTest {
 protected:
  std::vector<std::string> split_file(std::string_view bytes) {
    const fs::path path = write("bulletin.txt", bytes);
    std::vector<std::string> reports;
    BulletinSplitter splitter([&](const BulletinReport& r) { reports.push_back(describe(r)); });
    // The reader returns an error text, or nothing when the whole file was read. Lines reach the
    // splitter while the reading goes on, so the list may be partly filled when an error comes
    // back.
    const std::optional<Text> error =
        read_report_file_lines(path, [&](TextView line) { splitter.take_line(line); });
    // An ASSERT would not compile here, as it returns without a value from a function that has to
    // return the list. A failed read marks the test as failed and the function goes on.
    EXPECT_FALSE(error) << to_utf8(error.value_or(U""));
    splitter.finish();
    return reports;
  }
};

// Offsets count characters of the decoded text, not bytes of the file. With CR LF the first two
// lines take 19 + 6 = 25 characters, though they are 27 bytes long. A title of four Cyrillic
// letters and its line end take 5, whether a letter is one byte or two. The zero byte ends the
// text for good, so the IJKL report after it must not appear.
TEST_F(BulletinFileTest, LineEndsAndCodePagesCountAsInTheLoadedText) {
  const FileCase cases[] = {
      {"CR LF line ends count one character each",
       "SAXX31 XXXX 010000\r\nMETAR\r\nABCD 010000Z 1\r\n     2=\r\nEFGH 010000Z 3=\r\n",
       {"3:25 ABCD | METAR ABCD 010000Z 1 2", "5:48 EFGH | METAR EFGH 010000Z 3"}},
      {"lone CR line ends",
       "ABCD 010000Z 1\r     2=\rEFGH 010000Z 3=",
       {"1:0 ABCD | ABCD 010000Z 1 2", "3:23 EFGH | EFGH 010000Z 3"}},
      {"a Windows-1251 file: a title in Cyrillic, a report with a Cyrillic group",
       "\xD4\xE0\xEA\xF2\r\nABCD 010000Z \xCF=\r\n",
       {"2:5 ABCD | ABCD 010000Z П"}},
      {"a UTF-8 file", "Факт\nABCD 010000Z П=\n", {"2:5 ABCD | ABCD 010000Z П"}},
      {"the byte-order mark is no character, and the text ends at the first zero byte",
       "\xEF\xBB\xBF"
       "ABCD 010000Z 1=\nEFGH 010000Z 2\0=\nIJKL 010000Z 3="sv,
       {"1:0 ABCD | ABCD 010000Z 1", "2:16 EFGH | EFGH 010000Z 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(split_file(c.bytes), c.reports);
  }
}

TEST_F(BulletinFileTest, OneInvalidByteAfterTheFirstBlockMakesTheWholeFileWindows1251) {
  // "П" in UTF-8 first, read as the two Windows-1251 characters "Рџ", because of a byte
  // that only that code page has, two megabytes further on.
  std::string bytes = "ABCD 010000Z \xD0\x9F=\n";
  while (bytes.size() < (std::size_t{2} << 20)) bytes += "EFGH 010000Z 24005MPS=\n";
  bytes += "IJKL 010000Z \xFF=\n";
  // The first report is handed over long before the reader passes the last line, so the code page
  // has to be settled from the whole file before any line goes out.
  const std::vector<std::string> reports = split_file(bytes);
  // Stops the test here if the list is too short, as `front` and `back` must not be called on an
  // empty one.
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front(), "1:0 ABCD | ABCD 010000Z Рџ");
  // Only the end is compared, because the line and the offset in front depend on how many filler
  // lines it took to reach two megabytes.
  EXPECT_TRUE(reports.back().ends_with("| IJKL 010000Z я")) << reports.back();
}

// Reports of the project's data folder as a normalised key: single spaces, without the
// type word and the closing "=", the way reports.txt was gathered from the bulletins.
std::string report_key(TextView report) {
  std::string key;
  for (const char c : to_utf8(report)) {
    // Drops spaces at the start and those that follow another space. "METAR  ABCD 1 =" becomes
    // "METAR ABCD 1 =" here, then "METAR ABCD 1" and at last "ABCD 1".
    if (c == ' ' && (key.empty() || key.back() == ' ')) continue;
    key += c;
  }
  while (!key.empty() && (key.back() == ' ' || key.back() == '=')) key.pop_back();
  // The word goes only with the space after it, so a station or group that merely begins with the
  // same letters stays whole.
  for (const std::string_view word : {"METAR "sv, "SPECI "sv}) {
    if (key.starts_with(word)) key.erase(0, word.size());
  }
  return key;
}

struct DataBulletin {
  const char* file;
  std::size_t reports;  // as the data folder's notes count them
};

constexpr DataBulletin kDataBulletins[] = {
    {"assembled_china_crlf.txt", 81},
    {"assembled_europe_world.txt", 140},
    {"assembled_russia_cis_cp1251_crlf.txt", 112},
    {"assembled_usa_canada.txt", 125},
    {"real_metpy_sao_20200106_00z_part1.txt", 154},
    {"real_metpy_sao_20200106_00z_part2.txt", 142},
    {"assembled_wsss_day.txt", 22},
};

// A report that outlives the callback: strings in place of views. It holds neither `nil` nor the
// kind, so comparing two of these says nothing about either.
struct OwnedReport {
  std::string text;
  std::string station;
  std::size_t line;
  std::size_t offset;
  bool operator==(const OwnedReport&) const = default;
};

OwnedReport own(const BulletinReport& r) {
  return {to_utf8(r.text), to_utf8(r.station), r.line, r.offset};
}

TEST(DataBulletins, EveryReportIsARealReportOfTheCorpus) {
  std::set<std::string> corpus;
  std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
  // Both sides go through `report_key`, here and in the callback below, so spacing, the type word
  // and the closing "=" cannot make a report look unknown.
  for (std::string line; std::getline(in, line);) corpus.insert(report_key(decode_text(line)));
  // A file that cannot be opened gives no lines and no error, only an empty set; this tells that
  // apart from a splitter that cuts reports wrongly.
  ASSERT_GT(corpus.size(), 100'000u);

  for (const DataBulletin& bulletin : kDataBulletins) {
    SCOPED_TRACE(bulletin.file);
    std::size_t count = 0;
    // The two checks cover each other. The corpus shows a report cut in the wrong place but not
    // one that was lost; the count shows a lost one but not a wrong text.
    BulletinSplitter splitter([&](const BulletinReport& r) {
      ++count;
      EXPECT_TRUE(corpus.contains(report_key(r.text))) << r.line << ": " << to_utf8(r.text);
    });
    const std::string path = std::string(VORLAKS_CORPUS_DIR "/bulletins/") + bulletin.file;
    ASSERT_FALSE(read_report_file_lines(path, [&](TextView line) { splitter.take_line(line); }));
    splitter.finish();
    EXPECT_EQ(count, bulletin.reports);
  }
}

// The splitter given one station and the file's text as the file box holds it hands over
// exactly that station's reports of the whole split, at the same places (in UTF-16 units).
TEST(DataBulletins, EachStationsReportsAreThoseOfTheWholeSplit) {
  for (const DataBulletin& bulletin : kDataBulletins) {
    SCOPED_TRACE(bulletin.file);
    const LoadedFile loaded =
        load_report_file(std::string(VORLAKS_CORPUS_DIR "/bulletins/") + bulletin.file);
    ASSERT_FALSE(loaded.error);
    const Text text = to_text(loaded.text);
    std::vector<OwnedReport> whole;
    split_bulletin(text, [&](const BulletinReport& r) {
      OwnedReport report = own(r);
      // The whole split counts characters, while the look-up below counts UTF-16 units. The text
      // before the report is turned back into UTF-16 and measured, which adds one for every
      // character outside the basic plane.
      report.offset = to_file_text(TextView(text).substr(0, r.offset)).size();
      whole.push_back(report);
    });
    // A set, so a station with several reports in the bulletin is looked up once and all its
    // reports are compared together.
    std::set<std::string> stations;
    for (const OwnedReport& r : whole) stations.insert(r.station);
    for (const std::string& station : stations) {
      SCOPED_TRACE(station);
      std::vector<OwnedReport> expected;
      // Copying keeps the order of the bulletin, which the comparison below relies on.
      std::copy_if(whole.begin(), whole.end(), std::back_inserter(expected),
                   [&](const OwnedReport& r) { return r.station == station; });
      std::vector<OwnedReport> found;
      // The look-up asks for paragraphs until it gets nullopt. This source gives the whole file as
      // a single paragraph and then ends; without the flag it would give the same text for ever.
      find_station_reports(
          [&, handed = false]() mutable -> std::optional<FileTextView> {
            if (handed) return std::nullopt;
            handed = true;
            return loaded.text;
          },
          decode_text(station), [&](const BulletinReport& r) { found.push_back(own(r)); });
      // A failure says only that the lists differ; the traces above name the bulletin and the
      // station.
      EXPECT_TRUE(found == expected);
    }
  }
}

// TTAAii CCCC YYGGgg, perhaps with a BBB: what the station look-up may find instead of a
// report when a bulletin's centre has the station's code.
bool looks_like_heading(std::string_view line) {
  const auto capitals = [&](std::size_t from, std::size_t n) {
    for (std::size_t i = from; i < from + n; ++i) {
      // A line that ends too early counts as no match, so lines of any length can be passed in.
      if (i >= line.size() || line[i] < 'A' || line[i] > 'Z') return false;
    }
    return true;
  };
  const auto digits = [&](std::size_t from, std::size_t n) {
    for (std::size_t i = from; i < from + n; ++i) {
      if (i >= line.size() || line[i] < '0' || line[i] > '9') return false;
    }
    return true;
  };
  // In "SABZ21 SBSV 060000" the groups stand at 0, 7 and 12. The order of the checks matters:
  // `substr` throws when it starts beyond the end, and the groups checked before it prove that the
  // line reaches at least to 6 and to 11. What follows the 18th character is not looked at, so a
  // BBB may stand there.
  return capitals(0, 4) && digits(4, 2) && line.substr(6, 1) == " " && capitals(7, 4) &&
         line.substr(11, 1) == " " && digits(12, 6);
}

// The station look-up and the whole-file split agree: a report that the look-up finds
// whole stands in the split with the same text, its closing "=" aside (and the word of a
// type line in front); where the look-up stops at a continuation line it does not join,
// the split's report begins with the look-up's text. Reading the file in blocks gives the
// very reports that the loaded text gives.
TEST(DataBulletins, WhatTheStationLookUpFindsStandsInTheWholeFileSplit) {
  // How many reports the look-up found up to their "=", and how many it left before that. They are
  // checked at the end, so that neither branch below can pass by never being run.
  std::size_t whole = 0;
  std::size_t begun = 0;
  for (const DataBulletin& bulletin : kDataBulletins) {
    SCOPED_TRACE(bulletin.file);
    const std::string path = std::string(VORLAKS_CORPUS_DIR "/bulletins/") + bulletin.file;
    const LoadedFile loaded = load_report_file(path);
    ASSERT_FALSE(loaded.error);
    std::vector<OwnedReport> reports;
    split_bulletin(to_text(loaded.text),
                   [&](const BulletinReport& r) { reports.push_back(own(r)); });

    std::vector<OwnedReport> read_in_blocks;
    BulletinSplitter splitter([&](const BulletinReport& r) { read_in_blocks.push_back(own(r)); });
    ASSERT_FALSE(read_report_file_lines(path, [&](TextView line) { splitter.take_line(line); }));
    splitter.finish();
    // Text, station, line and offset must all agree, so the reader has to count line ends as the
    // loaded text has them.
    EXPECT_TRUE(read_in_blocks == reports);

    const auto stands = [&reports](const std::string& found, bool exact) {
      for (const OwnedReport& r : reports) {
        // The split puts the word of a type line in front of a report, while the look-up gives the
        // text as it stands in the file. "ABCD 121030Z 1" therefore also matches "METAR ABCD
        // 121030Z 1".
        for (const std::string_view type : {""sv, "METAR "sv, "SPECI "sv}) {
          const std::string text = std::string(type) + found;
          if (exact ? r.text == text : r.text.starts_with(text)) return true;
        }
      }
      return false;
    };
    // The look-up is given only the station's code, so what it finds need not be this very report
    // when the station has several. That is why `stands` searches all reports of the bulletin.
    for (const OwnedReport& report : reports) {
      const std::optional<FoundReport> found =
          find_station(loaded.text, to_file_text(decode_text(report.station)));
      // Ends the test when nothing is found, since `found` is dereferenced next.
      ASSERT_TRUE(found) << report.station;
      std::string text = to_utf8(found->report);
      // The code was met as the centre in a heading, which the split skips as no report, so there
      // is nothing to compare it with.
      if (looks_like_heading(text)) continue;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      if (text.ends_with('=')) {
        ++whole;
        // The "=" goes and then the spaces before it, as the split drops both: "2  =" ends in "2"
        // there.
        text.pop_back();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        EXPECT_TRUE(stands(text, true)) << text;
      } else {
        ++begun;
        // The text is compared here with any spaces at its end, so these too must be found in the
        // split's report, where one space joins a line to the next.
        EXPECT_TRUE(stands(to_utf8(found->report), false)) << text;
      }
    }
  }
  EXPECT_GT(whole, 0u);
  EXPECT_GT(begun, 0u) << "the look-up stops at unindented continuation lines in real files";
}

}  // namespace
}  // namespace vorlaks
