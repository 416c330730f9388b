// The command-line contract that scripts rely on: what vorlaks-decode writes to standard
// output and standard error, and its exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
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
// lists empty: values_member({{"day", "30"}, {"hour", "12"}}).
std::string values_member(const std::map<std::string, std::string>& read) {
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
  std::string out = R"(,"values":{)";
  for (const auto& [name, none] : kMembers) {
    if (out.back() != '{') out += ',';
    const auto given = read.find(name);
    out += '"';
    out += name;
    out += "\":";
    out += given == read.end() ? none : given->second;
  }
  return out + "}";
}

const std::string kNoValues = R"(,"values":null)";

TEST_F(CliTest, JsonShowsTheListAsTheFailingStepLeftIt) {
  const Result r = decode({"--json", "METAR ABCD 3012A0Z 24005MPS"});
  EXPECT_EQ(r.out, R"({"report":"METAR ABCD 3012A0Z 24005MPS","entries":["Регулярное сообщение.",)"
                   R"("Погода ABCD","3012A0Z","24005MPS"],"notices":[],)"
                   R"("error":"'A0' is not a valid integer value.")" +
                       values_member({{"day", "30"}, {"hour", "12"}}) + "}\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
}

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
  const Result json = decode({"--full", "--json", "TAF ABCD 151100Z 1512/1618 ?RA="});
  EXPECT_EQ(json.out,
            R"({"report":"TAF ABCD 151100Z 1512/1618 ?RA=","entries":["Прогноз погоды по )"
            R"(аэродрому.","Аэродром ABCD.","Выпущен 15 числа в 11:00 UTC.","Срок действия с )"
            R"(15 числа 12:00 до 16 числа 18:00.","?RA"],)"
            R"("notices":["Не раскодированы группы прогноза: ?RA"],"error":null)" +
                kNoValues + "}\n");
  EXPECT_EQ(json.err, "");
  EXPECT_EQ(json.status, 0);

  const Result plain = decode({"--full", "TAF ABCD 151100Z NIL="});
  EXPECT_EQ(plain.out,
            "Прогноз погоды по аэродрому.\nАэродром ABCD.\nВыпущен 15 числа в 11:00 UTC.\n"
            "Прогноза нет.\n");
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(plain.status, 0);
}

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

  const Result none = decode({"--json"}, "");
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.status, 0);
}

TEST_F(CliTest, PlainOutputSeparatesReportsWithABlankLineAndTellsFailuresOnStandardError) {
  const Result r = decode({"METAR ABCD 24005MPS", "ABCD 3012A0Z", "METAR EFGH 301230Z"});
  EXPECT_EQ(r.out,
            "Регулярное сообщение.\nПогода ABCD\nВетер у земли 240 градусов 05 м/с.\n"
            "\n"
            "Погода ABCD\n3012A0Z\n"
            "\n"
            "Регулярное сообщение.\nПогода EFGH\n12:30GMT\n");
  EXPECT_EQ(r.err,
            "Пропущена группа времени\nили неверный порядок групп.\n"
            "'A0' is not a valid integer value.\n");
  EXPECT_EQ(r.status, 1) << "one pass stopped with an error";
}

TEST_F(CliTest, DecimalSeparatorIsChosenOnTheCommandLine) {
  // 3280.84 ft is 1000 m.
  const Result comma = decode({"--json", "--decimal-separator", ",", "ABCD 301230Z R06/3280,84FT"});
  EXPECT_EQ(comma.out,
            R"({"report":"ABCD 301230Z R06/3280,84FT","entries":["Погода ABCD","12:30GMT",)"
            R"("Видимость на ВПП06 1000 м."],"notices":[],"error":null)" +
                values_member({{"day", "30"}, {"hour", "12"}, {"minute", "30"}}) + "}\n");
  EXPECT_EQ(comma.status, 0);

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
  const std::string input =
      "METAR AB\"C\\D 301230Z\n"
      "METAR ABCD 301230Z \t\x01\x1f\x7f/\n"                           // control characters and DEL
      "METAR ABCD 301230Z \xd0\x9f\xd0\xbe\xd0\xb3\xf0\x9f\x98\x80\n"  // UTF-8: "Пог" and U+1F600
      "METAR ABCD 301230Z \xcf\xee\xe3\r\n"                            // Windows-1251: "Пог"
      "METAR ABCD 3012\rA0Z\n"                                         // a CR inside the report
      "ABCD 24005MPS\n";                                               // a notice with its CR
  const Json kRegular = "Регулярное сообщение.";
  const Json kTime = "12:30GMT";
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
  for (const Json& want : expected) {
    SCOPED_TRACE(want["report"].get<std::string>());
    ASSERT_TRUE(std::getline(lines, line));
    const Json got = Json::parse(line, nullptr, false);
    ASSERT_FALSE(got.is_discarded()) << line;
    EXPECT_EQ(got.dump(), line);
    Json without_values = got;
    without_values.erase("values");
    EXPECT_EQ(without_values, want);
  }
  EXPECT_FALSE(std::getline(lines, line)) << "one line per report";
}

TEST_F(CliTest, AReportLongerThanTheReadBlockComesOutWhole) {
  const std::string group(3 << 19, 'X');  // past one block of standard input
  const Result r = decode({}, "METAR ABCD 301230Z " + group + "\nSPECI EFGH 301200Z");
  EXPECT_TRUE(r.out == "Регулярное сообщение.\nПогода ABCD\n12:30GMT\n" + group +
                           "\n\nСпециальное сообщение.\nПогода EFGH\n12:00GMT\n")
      << "the output has " << r.out.size() << " bytes";
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

struct UsageCase {
  const char* why;
  std::vector<std::string> args;
  const char* message;  // the whole of standard error; nullptr: only the status is pinned
};

TEST_F(CliTest, UsageErrorsExitWithStatus2AndWriteNothingToStandardOutput) {
  const fs::path bulletin = write("bulletin.txt", "ABCD 301230Z\n");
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
       "цифр.\n"},
      {"an IATA code, until the aerodrome directory maps it",
       {"--fetch", "UUEE", "--fetch", "SVO"},
       "vorlaks-decode: Код «SVO» не годится: нужен код ИКАО из четырёх латинских букв или цифр.\n"},
      {"a source that is not http or https",
       {"--fetch", "UUEE", "--source", "file:///etc/"},
       "vorlaks-decode: Источник «file:///etc/» не годится: нужен адрес http:// или https:// без "
       "«?» и «#».\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result r = decode(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    if (c.message != nullptr) {
      EXPECT_EQ(r.err, c.message);
    } else {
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

TEST_F(CliTest, FileAndStationPrintWhatWasFoundThenTheDecodedReport) {
  const fs::path bulletin = write("bulletin.txt", kBulletin);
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
  const Result uhhh = decode({"--json", "--file",
                              VORLAKS_CORPUS_DIR "/bulletins/assembled_russia_cis_cp1251_crlf.txt",
                              "--station", "UHHH"});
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
      R"j("pressure":1015.0,"weather":["BR"]}})j"
      "\n");
  EXPECT_EQ(uhhh.err, "");
  EXPECT_EQ(uhhh.status, 0);

  // The look-up takes a heading that names the station, as the window does.
  const Result sbfz =
      decode({"--file", VORLAKS_CORPUS_DIR "/bulletins/real_metpy_sao_20200106_00z_part1.txt",
              "--station", "SBFZ"});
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
  EXPECT_EQ(json.err, taf_notice) << "one notice for the bulletin of two forecasts";
  EXPECT_EQ(json.status, 1) << "one report stopped";

  const Result plain = decode({"--file", file});
  EXPECT_EQ(plain.out,
            "Регулярное сообщение.\nПогода ABCD\n10:30GMT\nВетер у земли 240 градусов 05 м/с.\n"
            "\n"
            "Регулярное сообщение.\nПогода IJKL\n1210A0Z\n")
      << "the NIL report has no lines";
  EXPECT_EQ(plain.err, "'A0' is not a valid integer value.\n" + taf_notice);
  EXPECT_EQ(plain.status, 1);

  const std::string forecast_lines =
      "Срок действия с 12 числа 12:00 до 13 числа 12:00.\nВетер у земли 240 градусов 05 м/с.\n";
  const Result full = decode({"--file", file, "--full"});
  EXPECT_EQ(full.out,
            "Регулярное сообщение.\nПогода ABCD\n10:30GMT\nВетер у земли 240 градусов 05 м/с.\n"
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

  const Result fine = decode({"--file", "-"}, "\xEF\xBB\xBFMETAR ABCD 121030Z=\r\n");
  EXPECT_EQ(fine.out, "Регулярное сообщение.\nПогода ABCD\n10:30GMT\n");
  EXPECT_EQ(fine.err, "");
  EXPECT_EQ(fine.status, 0);
}

// In plain output a blank line stands before each line of what was found but the first.
TEST_F(CliTest, EachFileIsSearchedForEachStationInTurn) {
  const fs::path first = write("first.txt", "ABCD 121030Z\nEFGH 121030Z\n");
  const fs::path second = write("second.txt", "EFGH 121100Z\n");
  const fs::path missing = dir_ / "missing.txt";
  const Result r = decode({"--file", first.string(), "--file", missing.string(), "--file",
                           second.string(), "--station", "EFGH", "--station", "ABCD"});
  EXPECT_EQ(r.out, R"({"station":"EFGH","found":true,"report":"EFGH 121030Z","offset":13})"
                   "\nПогода EFGH\n10:30GMT\n\n"
                   R"({"station":"ABCD","found":true,"report":"ABCD 121030Z","offset":0})"
                   "\nПогода ABCD\n10:30GMT\n\n"
                   R"({"station":"EFGH","found":true,"report":"EFGH 121100Z","offset":0})"
                   "\nПогода EFGH\n11:00GMT\n\n"
                   R"({"station":"ABCD","found":false,"report":null,"offset":null})"
                   "\n");
  EXPECT_EQ(r.err, "Cannot open file " + missing.string() + ".\n");
  EXPECT_EQ(r.status, 2) << "a file could not be read, and a station was missing";
}

TEST_F(CliTest, AStationNotInTheFileExitsWithStatus1) {
  const fs::path bulletin = write("bulletin.txt", kBulletin);
  const Result r = decode({"--json", "--file", bulletin.string(), "--station", "abcd"});
  EXPECT_EQ(r.out, R"({"station":"abcd","found":false,"report":null,"offset":null})"
                   "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
}

TEST_F(CliTest, AFileThatCannotBeReadExitsWithStatus2AndTheErrorBoxText) {
  const fs::path missing = dir_ / "missing.txt";
  const Result r = decode({"--json", "--file", missing.string(), "--station", "ABCD"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cannot open file " + missing.string() + ".\n");
  EXPECT_EQ(r.status, 2);

  const Result whole = decode({"--json", "--file", missing.string()});
  EXPECT_EQ(whole.out, "");
  EXPECT_EQ(whole.err, "Cannot open file " + missing.string() + ".\n");
  EXPECT_EQ(whole.status, 2);

  const Result folder = decode({"--file", dir_.string(), "--station", "ABCD"});
  EXPECT_EQ(folder.err, "Cannot open file " + dir_.string() + ".\n");
  EXPECT_EQ(folder.status, 2);
}

}  // namespace
