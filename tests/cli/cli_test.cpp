// The command-line contract that scripts rely on: what vorlaks-decode writes to standard
// output and standard error, and its exit status.
#include <csv.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using vorlaks::testing::CliTest;
using vorlaks::testing::Result;

// `,"values":{…}` of a report that read the members given, every other one null and the
// lists empty, then `,"aerodrome":null` of a station the directory does not know ("ABCD"):
// values_member({{"day", "30"}, {"hour", "12"}}).
std::string values_member(const std::map<std::string, std::string>& read) {
  // The order here is the order of the members in the expected output; the map passed in sorts its
  // keys by name and so can't give it. The second text is what stands for a member that was not
  // read: null for a single value, [] for the two lists. Keys are looked up by these names, so a
  // caller must spell them exactly as here or its value does not show up in the result.
  static constexpr std::pair<const char*, const char*> kMembers[] = {
      {"day", "null"},
      {"hour", "null"},
      {"minute", "null"},
      {"wind_direction", "null"},
      {"wind_variable", "null"},
      {"wind_speed", "null"},
      {"wind_gust", "null"},
      {"visibility", "null"},
      {"visibility_qualifier", "null"},
      {"ceiling", "null"},
      {"clouds", "[]"},
      {"temperature", "null"},
      {"dew_point", "null"},
      {"pressure", "null"},
      {"weather", "[]"},
  };
  // Starts with a comma because the callers append the result straight after the "error" member of
  // an object that is still open.
  std::string out = R"(,"values":{)";
  for (const auto& [name, none] : kMembers) {
    // The last character is "{" just before the first member; after that it is the end of a value
    // (null, a digit, a bracket), so this puts a comma between members and none in front.
    if (out.back() != '{') out += ',';
    const auto given = read.find(name);
    out += '"';
    out += name;
    out += "\":";
    // The caller's text goes in as raw JSON: "5.0" gives the number 5.0, which pins its written
    // form as well as its value, while a string would have to bring its own quotes.
    out += given == read.end() ? none : given->second;
  }
  // Closes "values" but not the report object, so that a caller can end it with "}\n" or go on
  // with further members, such as the station, file, line and offset of a report from a bulletin.
  return out + R"(},"aerodrome":null)";
}

// The same tail for a forecast or a NIL report: "values" as a whole is null there, not an object
// whose members are null.
const std::string kNoValues = R"(,"values":null,"aerodrome":null)";

// Fifteen columns, with the report's text last, which is why the tests below take a record's
// back() as the report. The line end belongs to the constant, so the rows begin exactly
// kCsvHeader.size() bytes into the output.
constexpr std::string_view kCsvHeader =
    "station,time,type,wind_direction,wind_variable,wind_speed,wind_gust,visibility,"
    "visibility_qualifier,ceiling,temperature,dew_point,pressure,weather,report\r\n";

// CSV read back by a reader of its own (libcsv, strict: a quote inside a field that is not
// quoted, or anything but a comma or a line end after a closing quote, is an error, and
// spaces are kept): its records, each the list of its fields; nothing when it does not parse.
std::optional<std::vector<std::vector<std::string>>> parse_csv(std::string_view bytes) {
  // What the two callbacks below build up between them: `fields` gathers the record being read,
  // and moves into `records` when that record ends.
  struct Read {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
  } read;
  csv_parser parser{};
  // CSV_STRICT_FINI extends the strictness to the end of the input: a quoted field that is still
  // open there makes csv_fini fail instead of being accepted as it stands.
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return std::nullopt;
  // libcsv by default strips spaces and tabs around a field that is not quoted. Telling it that no
  // character is a space keeps them, so a stray blank in the output would show up in a comparison.
  csv_set_space_func(&parser, [](unsigned char) { return 0; });
  // A lambda that captures nothing converts to the plain function pointer libcsv takes, so the
  // state comes in through the void* argument. The field is given as a pointer and a length, and
  // the string is built from both, not from a terminator.
  const auto on_field = [](void* field, std::size_t size, void* data) {
    static_cast<Read*>(data)->fields.emplace_back(static_cast<const char*>(field), size);
  };
  // The ignored int is the character that ended the record. A moved-from vector is valid but its
  // content is unspecified, hence the clear() before the next record's fields arrive.
  const auto on_record = [](int, void* data) {
    auto* r = static_cast<Read*>(data);
    r->records.push_back(std::move(r->fields));
    r->fields.clear();
  };
  // csv_parse returns how many bytes it took, and fewer than it was given means that it stopped at
  // malformed input. csv_fini runs after a full parse alone; it hands over a last record that no
  // line end closed, and returns 0 on success.
  const bool parsed =
      csv_parse(&parser, bytes.data(), bytes.size(), on_field, on_record, &read) == bytes.size() &&
      csv_fini(&parser, on_field, on_record, &read) == 0;
  // Stands before both returns, so the parser's buffer is released whether or not the text parsed.
  csv_free(&parser);
  if (!parsed) return std::nullopt;
  return read.records;
}

// The rows of CSV output, each without its CR LF; the last holds what follows the last CR LF
// (nothing when the output ends with one).
std::vector<std::string> csv_lines(std::string_view out) {
  // "a\r\nb\r\n" gives {"a", "b", ""}, and an empty output gives one empty string, so the result
  // has at least one element. The split is at the pair CR LF, so a bare LF inside a quoted field
  // stays in its row, but a quoted CR LF would cut the row in two.
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = out.find("\r\n");
    lines.emplace_back(out.substr(0, end));
    // With no further CR LF, `end` is npos and the substr above has taken all that remains, so the
    // rest is already in the list when the loop ends here.
    if (end == std::string_view::npos) return lines;
    out.remove_prefix(end + 2);
  }
}

// The time group 3012A0Z yields day 30 and hour 12 before its minutes "A0" fail. What was read up
// to there stays in "values", while the failing group and the wind group after it appear in
// "entries" as they were written, not decoded.
TEST_F(CliTest, JsonShowsTheListAsTheFailingStepLeftIt) {
  const Result r = decode({"--json", "METAR ABCD 3012A0Z 24005MPS"});
  EXPECT_EQ(r.out, R"({"report":"METAR ABCD 3012A0Z 24005MPS","entries":["Регулярное сообщение.",)"
                   R"("Погода ABCD","3012A0Z","24005MPS"],"notices":[],)"
                   R"("error":"'A0' is not a valid integer value.")" +
                       values_member({{"day", "30"}, {"hour", "12"}}) + "}\n");
  // In the JSON form the error travels in the report's own object, so standard error stays empty;
  // the exit status still tells a script that a report stopped.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
}

// Without a time group the wind is still decoded and day, hour and minute stay null. The \r in the
// expected text stands in a raw string, so it is the two characters of the JSON escape, not a
// carriage return. A notice leaves "error" null and the status 0.
TEST_F(CliTest, JsonKeepsTheNoticeWithItsLineBreak) {
  const Result r = decode({"--json", "METAR ABCD 24005MPS"});
  EXPECT_EQ(
      r.out,
      R"({"report":"METAR ABCD 24005MPS","entries":["Регулярное сообщение.","Погода ABCD",)"
      R"("Ветер у земли 240 градусов 05 м/с."],)"
      R"("notices":["Пропущена группа времени\rили неверный порядок групп."],"error":null)" +
          values_member(
              {{"wind_direction", "240"}, {"wind_variable", "false"}, {"wind_speed", "5.0"}}) +
          "}\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// A forecast in the full mode: the same object, its lines, and the notice of the groups it
// left as written; the notice is no failure.
TEST_F(CliTest, TheFullModeDecodesAForecastAndNamesTheGroupsItLeaves) {
  // The validity 1512/1618 reads as day 15 at 12:00 to day 16 at 18:00. The closing "=" stays in
  // "report" but is gone from the entry and from the notice, which both say "?RA".
  const Result json = decode({"--full", "--json", "TAF ABCD 151100Z 1512/1618 ?RA="});
  EXPECT_EQ(json.out,
            R"({"report":"TAF ABCD 151100Z 1512/1618 ?RA=","entries":["Прогноз погоды по )"
            R"(аэродрому.","Аэродром ABCD.","Выпущен 15 числа в 11:00 UTC.","Срок действия с )"
            R"(15 числа 12:00 до 16 числа 18:00.","?RA"],)"
            R"("notices":["Не раскодированы группы прогноза: ?RA"],"error":null)" +
                kNoValues + "}\n");
  EXPECT_EQ(json.err, "");
  EXPECT_EQ(json.status, 0);

  // A NIL forecast in plain text: its station and time of issue are still told, then the line that
  // there is no forecast, with nothing on standard error and status 0.
  const Result plain = decode({"--full", "TAF ABCD 151100Z NIL="});
  EXPECT_EQ(plain.out,
            "Прогноз погоды по аэродрому.\nАэродром ABCD.\nВыпущен 15 числа в 11:00 UTC.\n"
            "Прогноза нет.\n");
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(plain.status, 0);
}

// Two reports with CR LF line ends must give exactly two objects. The second one's time is on the
// hour, so its minute is the value 0 and must not be confused with the null of a minute that was
// not read.
TEST_F(CliTest, StandardInputHoldsOneReportPerLine) {
  const Result r = decode({"--json"}, "METAR ABCD 301230Z\r\nSPECI EFGH 301200Z\r\n");
  EXPECT_EQ(
      r.out,
      R"({"report":"METAR ABCD 301230Z","entries":["Регулярное сообщение.","Погода ABCD",)"
      R"("12:30GMT"],"notices":[],"error":null)" +
          values_member({{"day", "30"}, {"hour", "12"}, {"minute", "30"}}) +
          "}\n"
          R"({"report":"SPECI EFGH 301200Z","entries":["Специальное сообщение.","Погода EFGH",)"
          R"("12:00GMT"],"notices":[],"error":null)" +
          values_member({{"day", "30"}, {"hour", "12"}, {"minute", "0"}}) + "}\n")
      << "a trailing CR is dropped and the final line end starts no report";
  EXPECT_EQ(r.status, 0);

  // Empty input is no report at all, not one empty report: nothing is written, and it counts as
  // success.
  const Result none = decode({"--json"}, "");
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.status, 0);
}

// The first report has a notice, the second stops with an error and the third is fine, so this
// shows that a failure does not keep later reports from being decoded. The blank line stands
// between reports, with none after the last one.
TEST_F(CliTest, PlainOutputSeparatesReportsWithABlankLineAndTellsFailuresOnStandardError) {
  const Result r = decode({"METAR ABCD 24005MPS", "ABCD 3012A0Z", "METAR EFGH 301230Z"});
  EXPECT_EQ(r.out,
            "Регулярное сообщение.\nПогода ABCD\nВетер у земли 240 градусов 05 м/с.\n"
            "\n"
            "Погода ABCD\n3012A0Z\n"
            "\n"
            "Регулярное сообщение.\nПогода EFGH\n12:30GMT\n");
  // Both texts come in the order of their reports. The notice's CR, which the JSON form keeps as
  // \r, is written as a line feed here, so the notice takes two lines.
  EXPECT_EQ(r.err,
            "Пропущена группа времени\nили неверный порядок групп.\n"
            "'A0' is not a valid integer value.\n");
  // The status comes from the second report; the notice of the first would leave it at 0, as the
  // JSON test of the same report shows.
  EXPECT_EQ(r.status, 1) << "one pass stopped with an error";
}

// The same report is decoded twice, with the comma chosen as separator and without. The separator
// decides whether "3280,84" is a number, and so whether the runway group becomes a sentence or
// stops the pass.
TEST_F(CliTest, DecimalSeparatorIsChosenOnTheCommandLine) {
  // 3280.84 ft is 1000 m.
  const Result comma = decode({"--json", "--decimal-separator", ",", "ABCD 301230Z R06/3280,84FT"});
  EXPECT_EQ(comma.out,
            R"({"report":"ABCD 301230Z R06/3280,84FT","entries":["Погода ABCD","12:30GMT",)"
            R"("Видимость на ВПП06 1000 м."],"notices":[],"error":null)" +
                values_member({{"day", "30"}, {"hour", "12"}, {"minute", "30"}}) + "}\n");
  EXPECT_EQ(comma.status, 0);

  // Without the option the separator follows the locale, and the fixture passes LC_ALL=C to the
  // program. The group then stays as written, but the time before it keeps its day, hour and
  // minute in "values".
  const Result point = decode({"--json", "ABCD 301230Z R06/3280,84FT"});
  EXPECT_EQ(
      point.out,
      R"({"report":"ABCD 301230Z R06/3280,84FT","entries":["Погода ABCD","12:30GMT",)"
      R"("R06/3280,84FT"],"notices":[],"error":"'3280,84' is not a valid floating point value.")" +
          values_member({{"day", "30"}, {"hour", "12"}, {"minute", "30"}}) + "}\n")
      << "the C locale's separator is the point";
  EXPECT_EQ(point.status, 1);
}

// Reports whose characters JSON must escape or carry as UTF-8, one per line of standard
// input; each output line must parse back to the very texts, and parsing and writing it
// again must give the same bytes.
TEST_F(CliTest, JsonLinesParseBackToEveryCharacterOfTheReportsAndEntries) {
  using Json = nlohmann::ordered_json;
  // The fourth line holds the bytes CF EE E3, which are no valid UTF-8, while the third holds the
  // same letters in UTF-8; both must come out as the same Cyrillic text. The CR that ends the
  // fourth line belongs to its line end, but the CR in the fifth has characters after it and is
  // part of the report.
  const std::string input =
      "METAR AB\"C\\D 301230Z\n"
      "METAR ABCD 301230Z \t\x01\x1f\x7f/\n"                           // control characters and DEL
      "METAR ABCD 301230Z \xd0\x9f\xd0\xbe\xd0\xb3\xf0\x9f\x98\x80\n"  // UTF-8: "Пог" and U+1F600
      "METAR ABCD 301230Z \xcf\xee\xe3\r\n"                            // Windows-1251: "Пог"
      "METAR ABCD 3012\rA0Z\n"                                         // a CR inside the report
      "ABCD 24005MPS\n";                                               // a notice with its CR
  const Json kRegular = "Регулярное сообщение.";
  const Json kTime = "12:30GMT";
  // One object for each line of `input`, in the same order, since the loop below pairs them by
  // position. Json::array() spells an empty list, which empty braces would not give. For the fifth
  // report the error quotes "2\r", because the CR counts as a character of the time group.
  const Json expected[] = {
      {{"report", "METAR AB\"C\\D 301230Z"},
       {"entries", {kRegular, "Погода AB\"C\\D", kTime}},
       {"notices", Json::array()},
       {"error", nullptr}},
      {{"report", "METAR ABCD 301230Z \t\x01\x1f\x7f/"},
       {"entries", {kRegular, "Погода ABCD", kTime, "\t\x01\x1f\x7f/"}},
       {"notices", Json::array()},
       {"error", nullptr}},
      {{"report", "METAR ABCD 301230Z Пог\xf0\x9f\x98\x80"},
       {"entries", {kRegular, "Погода ABCD", kTime, "Пог\xf0\x9f\x98\x80"}},
       {"notices", Json::array()},
       {"error", nullptr}},
      {{"report", "METAR ABCD 301230Z Пог"},
       {"entries", {kRegular, "Погода ABCD", kTime, "Пог"}},
       {"notices", Json::array()},
       {"error", nullptr}},
      {{"report", "METAR ABCD 3012\rA0Z"},
       {"entries", {kRegular, "Погода ABCD", "3012\rA0Z"}},
       {"notices", Json::array()},
       {"error", "'2\r' is not a valid integer value."}},
      {{"report", "ABCD 24005MPS"},
       {"entries", {"Погода ABCD", "Ветер у земли 240 градусов 05 м/с."}},
       {"notices", {"Пропущена группа времени\rили неверный порядок групп."}},
       {"error", nullptr}},
  };

  const Result r = decode({"--json"}, input);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1) << "the report with a CR stops with an error";
  std::istringstream lines(r.out);
  std::string line;
  // The trace names the report in a failure message. A missing or unreadable line ends the test at
  // once, since the objects after it would have nothing sound to be compared with.
  for (const Json& want : expected) {
    SCOPED_TRACE(want["report"].get<std::string>());
    ASSERT_TRUE(std::getline(lines, line));
    // The arguments mean no callback and no exceptions: text that does not parse gives a discarded
    // value, so the check below can print the offending line instead of the test ending in an
    // exception.
    const Json got = Json::parse(line, nullptr, false);
    ASSERT_FALSE(got.is_discarded()) << line;
    // Equal bytes after a round trip pin the written form too: no spaces between tokens, UTF-8
    // left unescaped, and the escapes that the library itself would choose. It works because
    // ordered_json keeps the members in the order they were read, where the default type would
    // sort them.
    EXPECT_EQ(got.dump(), line);
    // `expected` lists report, entries, notices and error. The copy drops the other two members so
    // that the final comparison covers just these four; `got` itself stays unchanged.
    Json without_values = got;
    without_values.erase("values");
    EXPECT_EQ(without_values["aerodrome"], nullptr) << "ABCD is no aerodrome";
    without_values.erase("aerodrome");
    EXPECT_EQ(without_values, want);
  }
  EXPECT_FALSE(std::getline(lines, line)) << "one line per report";
}

// A group of 1.5 MiB sits in the middle of a report, so the line can't arrive in one small read
// and its parts have to be joined without loss. The second report has no line end after it and
// must be decoded all the same.
TEST_F(CliTest, AReportLongerThanTheReadBlockComesOutWhole) {
  // 3 << 19 is 1,572,864 bytes, three halves of a mebibyte.
  const std::string group(3 << 19, 'X');  // past one block of standard input
  const Result r = decode({}, "METAR ABCD 301230Z " + group + "\nSPECI EFGH 301200Z");
  // EXPECT_TRUE on a comparison, not EXPECT_EQ, so that a failure prints the size of the output
  // and not two texts of over a million characters.
  EXPECT_TRUE(r.out == "Регулярное сообщение.\nПогода ABCD\n12:30GMT\n" + group +
                           "\n\nСпециальное сообщение.\nПогода EFGH\n12:00GMT\n")
      << "the output has " << r.out.size() << " bytes";
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// One command line that must be refused. `why` is used as the trace, so a failure inside the loop
// tells which case it was.
struct UsageCase {
  const char* why;
  std::vector<std::string> args;
  const char* message;  // the whole of standard error; nullptr: only the status is pinned
};

// Status 2 is kept apart from status 1, which tells of a report that stopped or a station that was
// not found. A refused command must leave standard output empty, so that a script reading it gets
// no partial result.
TEST_F(CliTest, UsageErrorsExitWithStatus2AndWriteNothingToStandardOutput) {
  // A real, readable bulletin, so that the cases naming it are refused for the combination of
  // options and not because a file is missing.
  const fs::path bulletin = write("bulletin.txt", "ABCD 301230Z\n");
  // Where a command breaks a rule at its boundary, the case stands just past it: 361 hours against
  // fifteen days of 24 hours (360), 0 hours, and 29 February in 2026, which is no leap year. Some
  // cases also pin which message is given when several options are involved: --station-info with
  // --hours must still complain that --hours needs --fetch.
  const UsageCase cases[] = {
      {"an unknown option", {"--bogus"}, nullptr},
      {"a separator of two characters",
       {"--decimal-separator", ",,", "ABCD"},
       "vorlaks-decode: --decimal-separator takes one character that is not a digit, sign, "
       "space or E (see --help)\n"},
      {"a digit as separator",
       {"--decimal-separator", "5", "ABCD"},
       "vorlaks-decode: --decimal-separator takes one character that is not a digit, sign, "
       "space or E (see --help)\n"},
      {"--station without --file",
       {"--station", "ABCD"},
       "vorlaks-decode: --station needs --file (see --help)\n"},
      {"reports beside --file",
       {"--file", bulletin.string(), "METAR ABCD 301230Z"},
       "vorlaks-decode: --file takes no reports (see --help)\n"},
      {"reports beside --file and --station",
       {"--file", bulletin.string(), "--station", "ABCD", "METAR ABCD 301230Z"},
       "vorlaks-decode: --file takes no reports (see --help)\n"},
      {"--file without its path", {"--file"}, nullptr},
      {"--hours without --fetch",
       {"--hours", "24"},
       "vorlaks-decode: --hours needs --fetch (see --help)\n"},
      {"--source without --fetch",
       {"--source", "http://127.0.0.1/", "ABCD"},
       "vorlaks-decode: --source needs --fetch (see --help)\n"},
      {"reports beside --fetch",
       {"--fetch", "ABCD", "METAR ABCD 301230Z"},
       "vorlaks-decode: --fetch takes no reports and no --file (see --help)\n"},
      {"no hours", {"--fetch", "ABCD", "--hours", "0"}, nullptr},
      {"more than fifteen days of hours", {"--fetch", "ABCD", "--hours", "361"}, nullptr},
      {"no time to answer", {"--fetch", "ABCD", "--timeout", "0"}, nullptr},
      // Codes and the source are checked before any request.
      {"a comma list inside one --fetch",
       {"--fetch", "UUEE,UHHH"},
       "vorlaks-decode: Код «UUEE,UHHH» не годится: нужен код ИКАО из четырёх латинских букв или "
       "цифр или код ИАТА из трёх латинских букв.\n"},
      {"an IATA code that the aerodrome directory does not know",
       {"--fetch", "UUEE", "--fetch", "XYZ"},
       "vorlaks-decode: Код «XYZ» не годится: справочник аэродромов не знает такого кода ИАТА.\n"},
      {"a source that is not http or https",
       {"--fetch", "UUEE", "--source", "file:///etc/"},
       "vorlaks-decode: Источник «file:///etc/» не годится: нужен адрес http:// или https:// без "
       "«?» и «#».\n"},
      {"--csv with --json",
       {"--csv", "--json", "ABCD"},
       "vorlaks-decode: --csv and --json exclude each other (see --help)\n"},
      {"a date the calendar does not have",
       {"--date", "2026-02-29", "ABCD"},
       "vorlaks-decode: --date takes a date written YYYY-MM-DD (see --help)\n"},
      {"a date without its leading zeros",
       {"--date", "2026-1-5", "ABCD"},
       "vorlaks-decode: --date takes a date written YYYY-MM-DD (see --help)\n"},
      {"a date in another order",
       {"--date", "15.01.2026", "ABCD"},
       "vorlaks-decode: --date takes a date written YYYY-MM-DD (see --help)\n"},
      {"--date without its date", {"--date"}, nullptr},
      // --station-info reads the directory, no reports.
      {"reports beside --station-info",
       {"--station-info", "UUEE", "METAR UUEE 301230Z"},
       "vorlaks-decode: --station-info takes no reports, no --file and no --fetch (see --help)\n"},
      {"--file beside --station-info",
       {"--station-info", "UUEE", "--file", bulletin.string()},
       "vorlaks-decode: --station-info takes no reports, no --file and no --fetch (see --help)\n"},
      {"--fetch beside --station-info",
       {"--fetch", "UUEE", "--station-info", "UUEE"},
       "vorlaks-decode: --station-info takes no reports, no --file and no --fetch (see --help)\n"},
      {"--station-info has no rows of values",
       {"--csv", "--station-info", "UUEE"},
       "vorlaks-decode: --station-info has no CSV form (see --help)\n"},
      {"a date beside --station-info, which tells the offset of now",
       {"--station-info", "UUEE", "--date", "2026-12-15"},
       "vorlaks-decode: --station-info takes no --date: time zones are told as they are now (see "
       "--help)\n"},
      {"--hours beside --station-info still needs --fetch",
       {"--station-info", "UUEE", "--hours", "3"},
       "vorlaks-decode: --hours needs --fetch (see --help)\n"},
      {"--station-info without its code", {"--station-info"}, nullptr},
  };
  // No input is passed, so the program finds an empty standard input. A command that was accepted
  // by mistake would therefore read no reports and fail on the status, not wait for someone to
  // type.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result r = decode(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    if (c.message != nullptr) {
      EXPECT_EQ(r.err, c.message);
    } else {
      // These messages may be reworded freely, but they must still begin with the program's name.
      EXPECT_TRUE(r.err.starts_with("vorlaks-decode: ")) << r.err;
    }
  }
}

// A Windows-1251 bulletin with CR LF line ends: a heading in Cyrillic, then a report that
// continues on the next line.
constexpr std::string_view kBulletin =
    "\xCF\xEE\xE3\xEE\xE4\xE0\r\n"  // "Погода"
    "METAR ABCD 301230Z 24005MPS\r\n"
    "     NOSIG\r\n"
    "METAR EFGH 301200Z\r\n"sv;

// The report's second line, "     NOSIG", is joined to the first with a single space. The JSON and
// the plain run must both start with the same line telling what was found.
TEST_F(CliTest, FileAndStationPrintWhatWasFoundThenTheDecodedReport) {
  const fs::path bulletin = write("bulletin.txt", kBulletin);
  // The offset is not the 8 bytes that stand before METAR in the file. It agrees with the text in
  // UTF-8 with one-byte line ends: the six Cyrillic letters of the heading take 12 bytes there,
  // and the line end makes 13.
  const std::string found =
      R"({"station":"ABCD","found":true,"report":"METAR ABCD 301230Z 24005MPS NOSIG","offset":13})"
      "\n";

  const Result json = decode({"--json", "--file", bulletin.string(), "--station", "ABCD"});
  EXPECT_EQ(
      json.out,
      found +
          R"({"report":"METAR ABCD 301230Z 24005MPS NOSIG","entries":)"
          R"(["Регулярное сообщение.","Погода ABCD","12:30GMT",)"
          R"("Ветер у земли 240 градусов 05 м/с.","Не ожидается значимых изменений погоды."],)"
          R"("notices":[],"error":null)" +
          values_member({{"day", "30"},
                         {"hour", "12"},
                         {"minute", "30"},
                         {"wind_direction", "240"},
                         {"wind_variable", "false"},
                         {"wind_speed", "5.0"}}) +
          "}\n");
  EXPECT_EQ(json.err, "");
  EXPECT_EQ(json.status, 0);

  // The line about the find is JSON even in plain output; the choice of form affects just the
  // decoded report after it.
  const Result plain = decode({"--file", bulletin.string(), "--station", "ABCD"});
  EXPECT_EQ(plain.out,
            found +
                "Регулярное сообщение.\nПогода ABCD\n12:30GMT\n"
                "Ветер у земли 240 градусов 05 м/с.\nНе ожидается значимых изменений погоды.\n");
  EXPECT_EQ(plain.status, 0);
}

// The look-up's output on real bulletins, byte for byte: the found report keeps its "=",
// continuation lines are joined, and notices and errors go where they always went.
TEST_F(CliTest, FileAndStationOutputOnRealBulletinsStaysAsItIs) {
  // VORLAKS_CORPUS_DIR is a string literal set by the build, joined to the path by the compiler.
  // The expected text depends on the content of that file, its offset included.
  const Result uhhh = decode({"--json", "--file",
                              VORLAKS_CORPUS_DIR "/bulletins/assembled_russia_cis_cp1251_crlf.txt",
                              "--station", "UHHH"});
  // "values" and "entries" round differently: BKN033 is 3300 ft, 1005.84 m, which is 1006 in
  // "values" and 1010 m in the sentence. The groups after TEMPO are decoded as entries but stay
  // out of "values": visibility is 3100, not 300, and weather is BR without FZFG. The raw strings
  // carry the delimiter j because one entry holds a closing parenthesis followed by a quote, which
  // would end a plain raw string.
  EXPECT_EQ(
      uhhh.out,
      R"j({"station":"UHHH","found":true,"report":"UHHH 221900Z 23001MPS 3100 1400NE R23R/P2000U BR )j"
      R"j(SCT001 BKN033CB M00/M01 Q1015 R23R/290045 TEMPO 0300 FZFG RMK QBB040 QFE755/1007=",)j"
      R"j("offset":437})j"
      "\n"
      R"j({"report":"UHHH 221900Z 23001MPS 3100 1400NE R23R/P2000U BR SCT001 BKN033CB M00/M01 )j"
      R"j(Q1015 R23R/290045 TEMPO 0300 FZFG RMK QBB040 QFE755/1007=","entries":["Погода UHHH",)j"
      R"j("19:00GMT","Ветер у земли 230 градусов 01 м/с.","Видимость 3100 м.","1400NE",)j"
      R"j("R23R/P2000U","дымка ","Отдельные облака, нижняя кромка на 30 м.",)j"
      R"j("Рассеянная облачность, нижняя кромка на 1010 м.",)j"
      R"j("Температура воздуха -00 гр.Точка росы -01 гр.","Приведенное давление 1015 мБар.",)j"
      R"j("R23R/290045","Ожидается непродолжительно:","Видимость 0300 м.","переохл. туман ",)j"
      R"j("Примечания: (не раскодируются)","QBB040","QFE755/1007="],"notices":[],"error":null)j"
      R"j(,"values":{"day":22,"hour":19,"minute":0,"wind_direction":230,"wind_variable":false,)j"
      R"j("wind_speed":1.0,"wind_gust":null,"visibility":3100,"visibility_qualifier":null,)j"
      R"j("ceiling":1006,"clouds":[{"amount":"SCT","height":30,"type":null},)j"
      R"j({"amount":"BKN","height":1006,"type":"CB"}],"temperature":0,"dew_point":-1,)j"
      R"j("pressure":1015.0,"weather":["BR"]},"aerodrome":{"icao":"UHHH","iata":"KHV",)j"
      R"j("name":"Khabarovsk-Novy Airport","name_ru":"Хабаровск, Новый","city":"Khabarovsk",)j"
      R"j("country":"RU","country_ru":"Россия","latitude":48.528,"longitude":135.188,)j"
      R"j("elevation":74.4,"time_zone":"Asia/Vladivostok"}})j"
      "\n");
  EXPECT_EQ(uhhh.err, "");
  EXPECT_EQ(uhhh.status, 0);

  // The look-up takes a heading that names the station, as the window does.
  const Result sbfz =
      decode({"--file", VORLAKS_CORPUS_DIR "/bulletins/real_metpy_sao_20200106_00z_part1.txt",
              "--station", "SBFZ"});
  // The heading is decoded like any report: SABZ21 is taken as the station, and the pass stops at
  // SBFZ, whose "SB" is no number. The find itself succeeded, so "found" is true although the
  // status is 1.
  EXPECT_EQ(sbfz.out,
            R"({"station":"SBFZ","found":true,"report":"SABZ21 SBFZ 060000","offset":8071})"
            "\n"
            "Погода SABZ21\nSBFZ\n060000\n");
  EXPECT_EQ(sbfz.err, "'SB' is not a valid integer value.\n");
  EXPECT_EQ(sbfz.status, 1);
}

// A bulletin file with what real ones hold: a heading, a type line, a report continued on
// the next line, a NIL report, a report that stops, and a bulletin of forecasts.
constexpr std::string_view kWholeBulletin =
    "SAXX31 XXXX 121030\n"
    "METAR\n"
    "ABCD 121030Z\n"
    "     24005MPS=\n"
    "EFGH NIL=\n"
    "IJKL 1210A0Z=\n"
    "FTXX31 XXXX 121100\n"
    "TAF MNOP 121100Z 1212/1312 24005MPS=\n"
    "TAF QRST 121100Z 1212/1312 24005MPS=\n"sv;

// One run takes the bulletin and standard input as two files, and further runs read the bulletin
// in plain and in full mode. The type line METAR is put in front of each observation below it, and
// the closing "=" is dropped from the report's text.
TEST_F(CliTest, FileAloneDecodesEveryReportOfTheBulletinInFileOrder) {
  const fs::path bulletin = write("bulletin.txt", kWholeBulletin);
  const std::string file = bulletin.string();
  const std::string taf_notice =
      "vorlaks-decode: " + file + ":8: TAF bulletin skipped (forecasts are not decoded)\n";

  const Result json = decode({"--json", "--file", file, "--file", "-"}, "METAR UVWX 121030Z=");
  EXPECT_EQ(json.out,
            R"({"report":"METAR ABCD 121030Z 24005MPS","entries":["Регулярное сообщение.",)"
            R"("Погода ABCD","10:30GMT","Ветер у земли 240 градусов 05 м/с."],"notices":[],)"
            R"("error":null)" +
                values_member({{"day", "12"},
                               {"hour", "10"},
                               {"minute", "30"},
                               {"wind_direction", "240"},
                               {"wind_variable", "false"},
                               {"wind_speed", "5.0"}}) +
                R"(,"station":"ABCD","file":")" + file +
                R"(","line":3,"offset":25})"
                "\n"
                R"({"report":"METAR EFGH NIL","entries":[],"notices":[],"error":null)" +
                kNoValues + R"(,"station":"EFGH","file":")" + file +
                R"(","line":5,"offset":53,"nil":true})"
                "\n"
                R"({"report":"METAR IJKL 1210A0Z","entries":["Регулярное сообщение.",)"
                R"("Погода IJKL","1210A0Z"],"notices":[],)"
                R"("error":"'A0' is not a valid integer value.")" +
                values_member({{"day", "12"}, {"hour", "10"}}) + R"(,"station":"IJKL","file":")" +
                file +
                R"(","line":6,"offset":63})"
                "\n"
                R"({"report":"METAR UVWX 121030Z","entries":["Регулярное сообщение.",)"
                R"("Погода UVWX","10:30GMT"],"notices":[],"error":null)" +
                values_member({{"day", "12"}, {"hour", "10"}, {"minute", "30"}}) +
                R"(,"station":"UVWX",)"
                R"("file":"-","line":1,"offset":0})"
                "\n");
  // The skipped bulletin is told on standard error even in the JSON form, since it has no report
  // object to carry the notice.
  EXPECT_EQ(json.err, taf_notice) << "one notice for the bulletin of two forecasts";
  EXPECT_EQ(json.status, 1) << "one report stopped";

  // In plain output the NIL report leaves no trace, not even a second blank line between its
  // neighbours.
  const Result plain = decode({"--file", file});
  EXPECT_EQ(plain.out,
            "Регулярное сообщение.\nПогода ABCD\n10:30GMT\nВетер у земли 240 градусов 05 м/с.\n"
            "\n"
            "Регулярное сообщение.\nПогода IJKL\n1210A0Z\n")
      << "the NIL report has no lines";
  EXPECT_EQ(plain.err, "'A0' is not a valid integer value.\n" + taf_notice);
  EXPECT_EQ(plain.status, 1);

  // The two forecasts differ only in their station, so the lines after the heading are shared.
  const std::string forecast_lines =
      "Срок действия с 12 числа 12:00 до 13 числа 12:00.\nВетер у земли 240 градусов 05 м/с.\n";
  // The full mode adds the line with the time of observation to the ABCD report and decodes both
  // forecasts, so the notice of the skipped bulletin is gone from standard error. Status 1 still
  // comes from IJKL.
  const Result full = decode({"--file", file, "--full"});
  EXPECT_EQ(full.out,
            "Регулярное сообщение.\nПогода ABCD\n10:30GMT\nСрок наблюдения 10:30 UTC.\n"
            "Ветер у земли 240 градусов 05 м/с.\n"
            "\n"
            "Регулярное сообщение.\nПогода IJKL\n1210A0Z\n"
            "\n"
            "Прогноз погоды по аэродрому.\nАэродром MNOP.\nВыпущен 12 числа в 11:00 UTC.\n" +
                forecast_lines +
                "\n"
                "Прогноз погоды по аэродрому.\nАэродром QRST.\nВыпущен 12 числа в 11:00 UTC.\n" +
                forecast_lines)
      << "the full mode reads the forecasts";
  EXPECT_EQ(full.err, "'A0' is not a valid integer value.\n");
  EXPECT_EQ(full.status, 1);

  // The first three bytes are the UTF-8 byte order mark. If it stayed in the text it would stick
  // to the word METAR, so the line for a regular report shows that it was dropped.
  const Result fine = decode({"--file", "-"}, "\xEF\xBB\xBFMETAR ABCD 121030Z=\r\n");
  EXPECT_EQ(fine.out, "Регулярное сообщение.\nПогода ABCD\n10:30GMT\n");
  EXPECT_EQ(fine.err, "");
  EXPECT_EQ(fine.status, 0);
}

// In plain output a blank line stands before each line of what was found but the first.
TEST_F(CliTest, EachFileIsSearchedForEachStationInTurn) {
  // EFGH stands second in the first file and alone in the second, so its two finds differ in time
  // and offset: the line before it takes 12 characters and a line end, hence 13, against 0.
  const fs::path first = write("first.txt", "ABCD 121030Z\nEFGH 121030Z\n");
  const fs::path second = write("second.txt", "EFGH 121100Z\n");
  const fs::path missing = dir_ / "missing.txt";
  // The missing file stands between two good ones to show that the search goes on after it.
  // Stations are given as EFGH then ABCD, against their order in the first file.
  const Result r = decode({"--file", first.string(), "--file", missing.string(), "--file",
                           second.string(), "--station", "EFGH", "--station", "ABCD"});
  // Files make the outer loop and stations the inner one, both in the order of the command line.
  // The unreadable file gives no line here, while a station that is missing from a file that was
  // read gives one with nulls.
  EXPECT_EQ(r.out, R"({"station":"EFGH","found":true,"report":"EFGH 121030Z","offset":13})"
                   "\nПогода EFGH\n10:30GMT\n\n"
                   R"({"station":"ABCD","found":true,"report":"ABCD 121030Z","offset":0})"
                   "\nПогода ABCD\n10:30GMT\n\n"
                   R"({"station":"EFGH","found":true,"report":"EFGH 121100Z","offset":0})"
                   "\nПогода EFGH\n11:00GMT\n\n"
                   R"({"station":"ABCD","found":false,"report":null,"offset":null})"
                   "\n");
  // Told once for the file, not once for each of the two stations.
  EXPECT_EQ(r.err, "Cannot open file " + missing.string() + ".\n");
  // The unreadable file's status 2 outranks the 1 of the missing station.
  EXPECT_EQ(r.status, 2) << "a file could not be read, and a station was missing";
}

// The file holds ABCD but is asked for "abcd": the look-up minds the case and echoes the code as
// it was typed. The line with "found":false is the whole answer, with nothing on standard error,
// so the status or that line tells a script of the miss.
TEST_F(CliTest, AStationNotInTheFileExitsWithStatus1) {
  const fs::path bulletin = write("bulletin.txt", kBulletin);
  const Result r = decode({"--json", "--file", bulletin.string(), "--station", "abcd"});
  EXPECT_EQ(r.out, R"({"station":"abcd","found":false,"report":null,"offset":null})"
                   "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
}

// Three ways to fail: a missing file with a station, the same file read whole, and a directory in
// place of a file. Each must give the same wording and status 2, which sets it apart from the
// status 1 of a station that is not there.
TEST_F(CliTest, AFileThatCannotBeReadExitsWithStatus2AndTheErrorBoxText) {
  const fs::path missing = dir_ / "missing.txt";
  const Result r = decode({"--json", "--file", missing.string(), "--station", "ABCD"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cannot open file " + missing.string() + ".\n");
  EXPECT_EQ(r.status, 2);

  // Without --station the file goes through the decoding of whole bulletins, which must report the
  // failure just as the look-up does.
  const Result whole = decode({"--json", "--file", missing.string()});
  EXPECT_EQ(whole.out, "");
  EXPECT_EQ(whole.err, "Cannot open file " + missing.string() + ".\n");
  EXPECT_EQ(whole.status, 2);

  // On POSIX systems a directory can be opened for reading and fails at the first read, so this
  // covers a failure that comes later than that of a missing file.
  const Result folder = decode({"--file", dir_.string(), "--station", "ABCD"});
  EXPECT_EQ(folder.err, "Cannot open file " + dir_.string() + ".\n");
  EXPECT_EQ(folder.status, 2);
}

// A report and the CSV row it must give, for the two tests that check rows. The row is written out
// in full, so the quoting is pinned along with the values.
struct RowCase {
  const char* why;
  const char* report;
  const char* row;  // without its CR LF; nullptr: the report has no row
};

// Real reports from every region, one per line of standard input, with the reference date
// 2026-01-15: the day of the month gives the date in January, or in December before it.
TEST_F(CliTest, CsvRowsOfRealReportsFromEveryRegionCarryTheirValues) {
  // The first row worked through: 10 kt is 10 * 1.852 / 3.6 = 5.1 m/s and the gust of 17 kt 8.7;
  // 10SM is 16093 m; BKN065, the lowest broken layer, is 6500 * 0.3048 = 1981 m, and the scattered
  // layer below it is no ceiling; A2979 is 1008.8 hPa. Among the others, 9999 and CAVOK give 10000
  // with "more", M1/4SM gives 402 with "less", calm and variable winds leave the direction empty,
  // and a vertical visibility is no ceiling.
  const RowCase cases[] = {
      // North America: knots (1.852 km/h), statute miles (1609.344 m), feet (0.3048 m) and
      // inches of mercury.
      {"USA: gusts, ten miles, a ceiling in feet, A pressure",
       "KABE 031851Z 19010G17KT 10SM SCT043 BKN065 BKN085 32/22 A2979 RMK AO2 LTG DSNT N AND NW "
       "SLP084 T03220217 $",
       "KABE,2026-01-03T18:51Z,,190,false,5.1,8.7,16093,,1981,32,22,1008.8,,KABE 031851Z 19010G17KT "
       "10SM SCT043 BKN065 BKN085 32/22 A2979 RMK AO2 LTG DSNT N AND NW SLP084 T03220217 $"},
      {"USA: SPECI, calm, less than a quarter of a mile, the day after the 15th is December's",
       "SPECI K0S9 231035Z AUTO 00000KT M1/4SM FG BKN001 BKN035 OVC049 02/02 A2996 RMK AO2",
       "K0S9,2025-12-23T10:35Z,SPECI,,false,0.0,,402,less,30,2,2,1014.6,FG,SPECI K0S9 231035Z AUTO "
       "00000KT M1/4SM FG BKN001 BKN035 OVC049 02/02 A2996 RMK AO2"},
      {"USA: a corrected SPECI, a layer that is no ceiling",
       "SPECI KBTV 262054Z COR 01005KT 10SM FEW150 26/12 A3019 RMK AO2 SLP222 T02560122 56015",
       "KBTV,2025-12-26T20:54Z,SPECI,10,false,2.6,,16093,,,26,12,1022.4,,SPECI KBTV 262054Z COR "
       "01005KT 10SM FEW150 26/12 A3019 RMK AO2 SLP222 T02560122 56015"},
      {"Canada: eight miles, rain",
       "CYYZ 010400Z 27014KT 8SM -RA BKN060 OVC120 04/01 A2927 RMK SC6AC2 SLP918",
       "CYYZ,2026-01-01T04:00Z,,270,false,7.2,,12875,,1829,4,1,991.2,-RA,CYYZ 010400Z 27014KT 8SM "
       "-RA BKN060 OVC120 04/01 A2927 RMK SC6AC2 SLP918"},
      {"Canada: an automatic station without visibility, dew point or pressure",
       "CWBY 180700Z AUTO 06009KT M02/ RMK AO1 SOG 00 6022 SLP116 T1023",
       "CWBY,2025-12-18T07:00Z,,60,false,4.6,,,,,-2,,,,CWBY 180700Z AUTO 06009KT M02/ RMK AO1 SOG 00 "
       "6022 SLP116 T1023"},
      {"Central America: a ceiling above a CB layer",
       "MMMX 010345Z 28010KT 10SM SCT015CB BKN080 BKN220 19/07 A3031 NOSIG RMK 8/963 HZY DSNT "
       "LTGICCG W",
       "MMMX,2026-01-01T03:45Z,,280,false,5.1,,16093,,2438,19,7,1026.4,,MMMX 010345Z 28010KT 10SM "
       "SCT015CB BKN080 BKN220 19/07 A3031 NOSIG RMK 8/963 HZY DSNT LTGICCG W"},
      // Metric reports.
      {"South America: CAVOK is ten kilometres or more, and no ceiling",
       "SBGR 020000Z 13001KT CAVOK 19/17 Q1021",
       "SBGR,2026-01-02T00:00Z,,130,false,0.5,,10000,more,,19,17,1021.0,,SBGR 020000Z 13001KT CAVOK "
       "19/17 Q1021"},
      {"Europe: a variable wind in metres per second, fog, a vertical visibility",
       "LBGO 180700Z VRB01MPS 0150 0100W R09/0150N FG VV001 02/02 Q1016 R88/19//95 NOSIG",
       "LBGO,2025-12-18T07:00Z,,,true,1.0,,150,,,2,2,1016.0,FG,LBGO 180700Z VRB01MPS 0150 0100W "
       "R09/0150N FG VV001 02/02 Q1016 R88/19//95 NOSIG"},
      {"Africa", "DABB 180730Z 29012KT 8000 -RA FEW020 FEW026CB SCT033 12/11 Q1020",
       "DABB,2025-12-18T07:30Z,,290,false,6.2,,8000,,,12,11,1020.0,-RA,DABB 180730Z 29012KT 8000 -RA "
       "FEW020 FEW026CB SCT033 12/11 Q1020"},
      {"Asia: the trend's groups are not the observation's",
       "WSSS 010430Z 22004KT 180V260 6000 SHRA FEW015 SCT017TCU FEW018CB BKN300 29/25 Q1010 BECMG "
       "TL0500 NSW",
       "WSSS,2026-01-01T04:30Z,,220,false,2.1,,6000,,9144,29,25,1010.0,SHRA,WSSS 010430Z 22004KT "
       "180V260 6000 SHRA FEW015 SCT017TCU FEW018CB BKN300 29/25 Q1010 BECMG TL0500 NSW"},
      {"Russia: 9999 is more than ten kilometres",
       "UUEE 010430Z 09005MPS 9999 -RA SCT044 05/04 Q1009 R06R/290151 R06C/290151 NOSIG",
       "UUEE,2026-01-01T04:30Z,,90,false,5.0,,10000,more,,5,4,1009.0,-RA,UUEE 010430Z 09005MPS 9999 "
       "-RA SCT044 05/04 Q1009 R06R/290151 R06C/290151 NOSIG"},
      {"Russia: minus zero degrees, remarks",
       "UHHH 221900Z 23001MPS 3100 1400NE R23R/P2000U BR SCT001 BKN033CB M00/M01 Q1015 R23R/290045 "
       "TEMPO 0300 FZFG RMK QBB040 QFE755/1007",
       "UHHH,2025-12-22T19:00Z,,230,false,1.0,,3100,,1006,0,-1,1015.0,BR,UHHH 221900Z 23001MPS 3100 "
       "1400NE R23R/P2000U BR SCT001 BKN033CB M00/M01 Q1015 R23R/290045 TEMPO 0300 FZFG RMK QBB040 "
       "QFE755/1007"},
      {"Ukraine: an overcast ceiling of 300 feet",
       "UKBB 180730Z 23003MPS 2500 BR OVC003 M01/M01 Q1015 86290050 36350130 TEMPO 0400 FZFG VV002",
       "UKBB,2025-12-18T07:30Z,,230,false,3.0,,2500,,91,-1,-1,1015.0,BR,UKBB 180730Z 23003MPS 2500 BR "
       "OVC003 M01/M01 Q1015 86290050 36350130 TEMPO 0400 FZFG VV002"},
      {"other CIS", "UAAA 031700Z VRB01MPS 9999 FEW100 SCT200 24/12 Q1007 NOSIG",
       "UAAA,2026-01-03T17:00Z,,,true,1.0,,10000,more,,24,12,1007.0,,UAAA 031700Z VRB01MPS 9999 "
       "FEW100 SCT200 24/12 Q1007 NOSIG"},
      {"China: no significant cloud", "ZBAA 010400Z VRB01MPS 4000 HZ NSC 13/M01 Q1014 NOSIG",
       "ZBAA,2026-01-01T04:00Z,,,true,1.0,,4000,,,13,-1,1014.0,HZ,ZBAA 010400Z VRB01MPS 4000 HZ NSC "
       "13/M01 Q1014 NOSIG"},
      {"Australia", "YSSY 010400Z 20024KT 9999 SCT032 SCT045 BKN060 21/14 Q1013",
       "YSSY,2026-01-01T04:00Z,,200,false,12.3,,10000,more,1829,21,14,1013.0,,YSSY 010400Z 20024KT "
       "9999 SCT032 SCT045 BKN060 21/14 Q1013"},
      {"New Zealand: a layer whose type was not observed",
       "NZAA 010400Z AUTO 23010KT 9999 BKN070/// 24/17 Q1021",
       "NZAA,2026-01-01T04:00Z,,230,false,5.1,,10000,more,2134,24,17,1021.0,,NZAA 010400Z AUTO "
       "23010KT 9999 BKN070/// 24/17 Q1021"},
      {"Greenland", "BGGH 080150Z AUTO 24005KT 1900 BR VV002 04/04 Q0998",
       "BGGH,2026-01-08T01:50Z,,240,false,2.6,,1900,,,4,4,998.0,BR,BGGH 080150Z AUTO 24005KT 1900 BR "
       "VV002 04/04 Q0998"},
      // A report that stops, and reports without a row.
      {"Africa: a time group that stops the pass keeps its row, the text quoted for its comma",
       "FMSD 231100Z,Z 10021KT 9999 FEW020 30/20 Q1014",
       "FMSD,,,,,,,,,,,,,,\"FMSD 231100Z,Z 10021KT 9999 FEW020 30/20 Q1014\""},
      {"Pacific: a NIL report has no row", "METAR AYMO NIL=", nullptr},
      {"a forecast has no row", "TAF UUBW 220457Z 2206/2306 28005MPS 8000 BKN012=", nullptr},
  };
  std::string input;
  // The cases that give a row, so that rows[i] belongs to the i-th output line although the NIL
  // report and the forecast write none. The pointers refer to `cases`, which outlives them.
  std::vector<const RowCase*> rows;
  for (const RowCase& c : cases) {
    input += c.report;
    input += '\n';
    if (c.row != nullptr) rows.push_back(&c);
  }

  // With the reference on 15 January, day 10 falls in January 2026, whereas day 18, still to come
  // in that month, falls in December 2025.
  const Result r = decode({"--csv", "--date", "2026-01-15"}, input);
  // FMSD is the one report that stops. It still gets a row, with its station and text and every
  // field between them empty.
  EXPECT_EQ(r.err, "'Z,' is not a valid integer value.\n");
  EXPECT_EQ(r.status, 1) << "one report stopped";
  // Has to stop the test on failure: the next line cuts the header off by its length, which makes
  // sense only when the header is there.
  ASSERT_TRUE(r.out.starts_with(kCsvHeader));
  const std::vector<std::string> lines = csv_lines(r.out.substr(kCsvHeader.size()));
  // One more than the rows, because csv_lines ends with the empty text after the last CR LF. The
  // loop indexes `lines` by the count of rows, so a wrong size must end the test here.
  ASSERT_EQ(lines.size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]->why);
    EXPECT_EQ(lines[i], rows[i]->row);
  }
  EXPECT_EQ(lines.back(), "") << "the last row ends with CR LF too";

  // The second check goes through a real CSV reader and takes the output whole, header included,
  // so record 0 is the header and record i belongs to rows[i - 1]. It shows that the quoted comma
  // in the FMSD report comes back as part of one field.
  const auto records = parse_csv(r.out);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), rows.size() + 1);
  for (std::size_t i = 0; i < records->size(); ++i) {
    EXPECT_EQ((*records)[i].size(), 15u) << "record " << i;
    if (i > 0) {
      EXPECT_EQ((*records)[i].back(), rows[i - 1]->report);
    }
  }
}

// A field is quoted only when it holds a comma, a quote or a line end, and its quotes are
// doubled; the reader takes each text back whole.
TEST_F(CliTest, CsvQuotesAFieldOnlyWhenItMust) {
  // These reports hold nothing but a station, a time and at most a remark, so twelve empty fields
  // stand between the time and the report, which makes thirteen commas in a row.
  const RowCase cases[] = {
      {"nothing to quote", "ABCD 121030Z", "ABCD,2026-01-12T10:30Z,,,,,,,,,,,,,ABCD 121030Z"},
      {"a quote is doubled", "ABCD 121030Z RMK \"A\"",
       "ABCD,2026-01-12T10:30Z,,,,,,,,,,,,,\"ABCD 121030Z RMK \"\"A\"\"\""},
      {"a line end", "ABCD 121030Z RMK A\nB",
       "ABCD,2026-01-12T10:30Z,,,,,,,,,,,,,\"ABCD 121030Z RMK A\nB\""},
      {"a comma in the station", "AB,C 121030Z",
       "\"AB,C\",2026-01-12T10:30Z,,,,,,,,,,,,,\"AB,C 121030Z\""},
      {"Cyrillic is UTF-8", "УУЕЕ 121030Z", "УУЕЕ,2026-01-12T10:30Z,,,,,,,,,,,,,УУЕЕ 121030Z"},
  };
  // The reports go in as arguments, not on standard input, because the one with a line end inside
  // would be split into two reports there.
  std::vector<std::string> args{"--csv", "--date", "2026-01-15"};
  std::string expected(kCsvHeader);
  for (const RowCase& c : cases) {
    args.emplace_back(c.report);
    expected += c.row;
    expected += "\r\n";
  }
  const Result r = decode(args);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);

  const auto records = parse_csv(r.out);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), std::size(cases) + 1);
  // Offset by one for the header. The text that went in must equal the text read back, so doubled
  // quotes and the inner line feed have to survive both ways.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].why);
    EXPECT_EQ((*records)[i + 1].size(), 15u);
    EXPECT_EQ((*records)[i + 1].back(), cases[i].report);
  }
}

// Every way in gives its reports' rows alike: arguments, standard input, a bulletin file, and
// the look-up of a station in it, which writes the found report's row and no line of its own.
TEST_F(CliTest, CsvGivesTheSameRowsForEveryWayOfInput) {
  // The row from the arguments serves as the reference, and the other ways are compared with its
  // whole output. The bulletin holds the same two reports, ABCD and IJKL, among others that give
  // no row.
  const fs::path bulletin = write("bulletin.txt", kWholeBulletin);
  const std::string file = bulletin.string();
  const std::vector<std::string> csv{"--csv", "--date", "2026-01-15"};
  // Takes the arguments by value and puts the shared ones in front of that copy, so `csv` stays as
  // it is for the next call.
  const auto with = [&csv](std::vector<std::string> more) {
    more.insert(more.begin(), csv.begin(), csv.end());
    return more;
  };
  const std::string abcd =
      "ABCD,2026-01-12T10:30Z,METAR,240,false,5.0,,,,,,,,,METAR ABCD 121030Z 24005MPS\r\n";
  // The stop's row: the time group gave its day and hour, but no time without the minutes.
  const std::string ijkl = "IJKL,,METAR,,,,,,,,,,,,METAR IJKL 1210A0Z\r\n";
  const std::string stop = "'A0' is not a valid integer value.\n";

  // Written with the word METAR and without "=", which is the form the reports of the bulletin
  // file have once they are read, so the rows can be equal byte for byte.
  const Result arguments = decode(with({"METAR ABCD 121030Z 24005MPS", "METAR IJKL 1210A0Z"}));
  EXPECT_EQ(arguments.out, std::string(kCsvHeader) + abcd + ijkl);
  EXPECT_EQ(arguments.err, stop);
  EXPECT_EQ(arguments.status, 1);

  const Result input = decode(csv, "METAR ABCD 121030Z 24005MPS\nMETAR IJKL 1210A0Z\n");
  EXPECT_EQ(input.out, arguments.out);
  EXPECT_EQ(input.err, stop);
  EXPECT_EQ(input.status, 1);

  // The NIL report has no row; the bulletin of forecasts is skipped as in the other forms, and
  // read as forecasts, without rows, in the full mode.
  const Result whole = decode(with({"--file", file}));
  // The same two rows and the same header, written once, although the file holds three
  // observations and two forecasts.
  EXPECT_EQ(whole.out, arguments.out);
  EXPECT_EQ(whole.err, stop + "vorlaks-decode: " + file +
                           ":8: TAF bulletin skipped (forecasts are not decoded)\n");
  EXPECT_EQ(whole.status, 1);
  const Result full = decode(with({"--full", "--file", file}));
  EXPECT_EQ(full.out, arguments.out);
  EXPECT_EQ(full.err, stop);
  EXPECT_EQ(full.status, 1);

  // The look-up's report is the one the window finds: its lines joined, with its "=" and
  // without the type line's word.
  const std::string found_abcd =
      "ABCD,2026-01-12T10:30Z,,240,false,5.0,,,,,,,,,ABCD 121030Z 24005MPS=\r\n";
  // The type column is empty here, as the found text lacks the word METAR, and the "=" is part of
  // the report field. That is why this row differs from `abcd`, which comes from the same lines of
  // the file.
  const Result found = decode(with({"--file", file, "--station", "ABCD"}));
  EXPECT_EQ(found.out, std::string(kCsvHeader) + found_abcd);
  EXPECT_EQ(found.err, "");
  EXPECT_EQ(found.status, 0);

  // In CSV a miss has no place among the rows, so it is told on standard error and not as a
  // "found":false line. The station asked for after it still gets its row, and the status is 1.
  const Result missing = decode(with({"--file", file, "--station", "ZZZZ", "--station", "ABCD"}));
  EXPECT_EQ(missing.out, std::string(kCsvHeader) + found_abcd);
  EXPECT_EQ(missing.err, "vorlaks-decode: ZZZZ not found in " + file + "\n");
  EXPECT_EQ(missing.status, 1);
}

// The day of the month is placed by --date, a leap day included, or else by today in UTC.
TEST_F(CliTest, CsvDatesComeFromTheReferenceDate) {
  // Day 29 is later than the reference's day 1, so it goes to the month before, February 2024,
  // which has a 29th. Day 1 equals the reference day and stays on it.
  const Result leap = decode({"--csv", "--date", "2024-03-01", "ABCD 291200Z", "ABCD 011200Z"});
  EXPECT_EQ(leap.out, std::string(kCsvHeader) +
                          "ABCD,2024-02-29T12:00Z,,,,,,,,,,,,,ABCD 291200Z\r\n"
                          "ABCD,2024-03-01T12:00Z,,,,,,,,,,,,,ABCD 011200Z\r\n");
  EXPECT_EQ(leap.status, 0);

  // Taken twice, so that a run across midnight still finds the day it ran on.
  const auto today = [] {
    // system_clock counts from the Unix epoch, so rounding down to whole days gives the date in
    // UTC, whatever the time zone of the machine.
    return std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  };
  const std::chrono::year_month_day before = today();
  char group[16];
  // The group is midnight of the current day: on the 7th it reads "070000Z". The leading zero
  // matters, as the day takes two digits.
  std::snprintf(group, sizeof group, "%02u0000Z", static_cast<unsigned>(before.day()));
  const Result now = decode({"--csv", std::string("ABCD ") + group});
  const std::chrono::year_month_day after = today();
  std::vector<std::string> possible;
  // The row is built for the date before the run and for the date after it, and either one passes.
  // On nearly every run the two are the same.
  for (const auto& day : {before, after}) {
    char time[32];
    std::snprintf(time, sizeof time, "%04d-%02u-%02uT00:00Z", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    possible.push_back(std::string(kCsvHeader) + "ABCD," + time + ",,,,,,,,,,,,,ABCD " + group +
                       "\r\n");
  }
  EXPECT_TRUE(now.out == possible[0] || now.out == possible[1]) << now.out;
}

// The directory's entry of each code, an IATA code by its one aerodrome; a closed runway, one
// without a heading and a helipad of one end, as the data has them.
TEST_F(CliTest, StationInfoTellsTheEntryAndTheRunwaysTrueHeadingsOfEachCode) {
  // "svo" shows that a code may be typed in lower case here. The unknown ZZZZ stands second, so
  // the entries printed after it prove that one miss doesn't end the run.
  const Result r = decode({"--station-info", "svo", "--station-info", "ZZZZ", "--station-info",
                           "UUDD", "--station-info", "UUBW", "--station-info", "UUMO"});
  // The numbers are rounded for reading: 55.9726 degrees is 55°58′, an elevation of 189.6 m is 190
  // m, and a heading of 145.7 is 146°. ZZZZ leaves no gap between its neighbours' blank lines. The
  // offset is that of the moment of the run; the expected UTC+3 holds on any date because Moscow
  // keeps one offset all year.
  EXPECT_EQ(
      r.out,
      "Аэродром Москва, Шереметьево (Россия), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.\n"
      "Код ИКАО UUEE, код ИАТА SVO.\n"
      "Часовой пояс Europe/Moscow, сейчас UTC+3.\n"
      "ВПП 06C/24C: истинный курс 75°/255°.\n"
      "ВПП 06L/24R: истинный курс 75°/255°.\n"
      "ВПП 06R/24L: истинный курс 75°/255°.\n"
      "\n"
      "Аэродром Москва, Домодедово (Россия), 55°25′ с. ш., 37°54′ в. д., превышение 179 м.\n"
      "Код ИКАО UUDD, код ИАТА DME.\n"
      "Часовой пояс Europe/Moscow, сейчас UTC+3.\n"
      "ВПП 13C/31C: истинный курс 146°/326°.\n"
      "ВПП 13L/33R: истинный курс 146°/326°, закрыта.\n"
      "ВПП 13R/31L: истинный курс 146°/326°.\n"
      "\n"
      "Аэродром Жуковский, Раменское (Россия), 55°33′ с. ш., 38°09′ в. д., превышение 115 м.\n"
      "Код ИКАО UUBW, код ИАТА ZIA.\n"
      "Часовой пояс Europe/Moscow, сейчас UTC+3.\n"
      "ВПП 12/30: истинный курс неизвестен.\n"
      "\n"
      "Аэродром Москва, Остафьево (Россия), 55°31′ с. ш., 37°30′ в. д., превышение 173 м.\n"
      "Код ИКАО UUMO, код ИАТА OSF.\n"
      "Часовой пояс Europe/Moscow, сейчас UTC+3.\n"
      "ВПП 07/25: истинный курс 85°/265°.\n"
      "ВПП H: истинный курс неизвестен.\n");
  EXPECT_EQ(r.err, "Аэродрома ZZZZ нет в справочнике.\n") << "the other codes are printed";
  EXPECT_EQ(r.status, 1);
}

TEST_F(CliTest, StationInfoJsonIsTheReportsAerodromeObjectWithTheRunways) {
  // XYZ has three letters and so is taken as an IATA code, which gives another message than the
  // unknown four-letter ZZZZ above. Here it costs status 1 and the rest is printed, while the same
  // code given to --fetch refuses the whole command with status 2.
  const Result r = decode({"--json", "--station-info", "UUEE", "--station-info", "XYZ",
                           "--station-info", "UUDD", "--station-info", "UUBW"});
  EXPECT_EQ(r.err, "Код «XYZ» не годится: справочник аэродромов не знает такого кода ИАТА.\n");
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::string uuee;
  ASSERT_TRUE(std::getline(lines, uuee));
  // The first line is pinned byte for byte, the order of members and the one decimal of the
  // headings included. The lines after it are parsed, and just the parts that differ in kind are
  // checked.
  EXPECT_EQ(
      uuee,
      R"({"aerodrome":{"icao":"UUEE","iata":"SVO","name":"Sheremetyevo International Airport",)"
      R"("name_ru":"Москва, Шереметьево","city":"Moscow","country":"RU","country_ru":"Россия",)"
      R"("latitude":55.9726,"longitude":37.4146,"elevation":189.6,"time_zone":"Europe/Moscow"},)"
      R"("runways":[{"ends":[{"identifier":"06C","true_heading":75.1},)"
      R"({"identifier":"24C","true_heading":255.1}],"closed":false},)"
      R"({"ends":[{"identifier":"06L","true_heading":75.0},)"
      R"({"identifier":"24R","true_heading":255.1}],"closed":false},)"
      R"({"ends":[{"identifier":"06R","true_heading":75.0},)"
      R"({"identifier":"24L","true_heading":255.0}],"closed":false}]})");
  // A second run, on a report of the same station. It overwrites the files that held the first
  // run's output, but `r` and `uuee` have their own copies of the text by then.
  const nlohmann::json report = nlohmann::json::parse(decode({"--json", "METAR UUEE 301230Z"}).out);
  EXPECT_EQ(nlohmann::json::parse(uuee)["aerodrome"], report["aerodrome"])
      << "the same object as a report's";

  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  const nlohmann::json uudd = nlohmann::json::parse(line);
  EXPECT_EQ(uudd["aerodrome"]["icao"], "UUDD");
  // Index 1 is 13L/33R, the closed runway, which the plain output lists second as well. Its
  // headings come with one decimal, where the plain text rounds them to 146° and 326°.
  EXPECT_EQ(uudd["runways"][1],
            nlohmann::json::parse(R"({"ends":[{"identifier":"13L",)"
                                  R"("true_heading":145.7},)"
                                  R"({"identifier":"33R","true_heading":325.7}],)"
                                  R"("closed":true})"));
  ASSERT_TRUE(std::getline(lines, line));
  // An unknown heading is null for each end, and the runway is listed all the same.
  EXPECT_EQ(nlohmann::json::parse(line)["runways"],
            nlohmann::json::parse(R"([{"ends":[{"identifier":"12","true_heading":null},)"
                                  R"({"identifier":"30","true_heading":null}],"closed":false}])"));
  EXPECT_FALSE(std::getline(lines, line)) << "one line per aerodrome found";
}

// Missing data is a failure of the set-up, so it gives status 2 and names the file, unlike a code
// that the directory does not know, which gives status 1.
TEST_F(CliTest, StationInfoWithoutTheDirectorysDataExitsWithStatus2) {
  // `nowhere` is not created, so no file can be found under it. The variable goes into this test's
  // own environment, which decode() hands to the program; GoogleTest builds a new fixture for each
  // test, so the others do not see it.
  set_variable("VORLAKS_DATA_DIR", (dir_ / "nowhere").string());
  const Result r = decode({"--station-info", "UUEE"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vorlaks-decode: Cannot open file " +
                       (dir_ / "nowhere" / "stations" / "airports.csv").string() + "\n");
  EXPECT_EQ(r.status, 2);
}

}  // namespace
