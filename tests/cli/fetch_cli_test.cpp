// vorlaks-decode --fetch against a real server on 127.0.0.1: the reports of the answer
// decoded as a file's are, the keys of fetched reports, their age, saved copies, and the
// exit statuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iomanip>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_process.h"
#include "fetch/saved_copy.h"
#include "local_server.h"
#include "vorlaks/version.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::sys_seconds;
using vorlaks::testing::CliTest;
using vorlaks::testing::closed_port;
using vorlaks::testing::LocalServer;
using vorlaks::testing::Result;
using vorlaks::testing::SilentServer;
using Json = nlohmann::json;

// Whole seconds, the precision of the "fetched" value, so the two can be compared directly. A time
// with its fraction kept could come out later than an answer stamped in the same second.
sys_seconds now() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// `time` as strftime writes it with `format`, in UTC.
std::string utc(sys_seconds time, const char* format) {
  // The formatting goes through gmtime_r, so the machine's own time zone has no part in the
  // expected texts.
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  ::gmtime_r(&t, &parts);
  char text[64];
  // The braces build the string from the buffer and the count that strftime returns. A text that
  // did not fit the 64 bytes would count 0 and give an empty string; the longest format used here
  // writes 20 characters.
  return {text, std::strftime(text, sizeof text, format, &parts)};
}

// The time group of a report observed at `time`, to the minute: "151830Z".
std::string time_group(sys_seconds time) { return utc(time, "%d%H%MZ"); }

// The time of an ISO 8601 "fetched" value.
sys_seconds from_iso(const std::string& text) {
  // Zeroed first, since get_time fills in just the fields that the format names.
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%SZ");
  // timegm reads the fields as UTC, as the closing Z says; mktime would shift them by the local
  // zone.
  return sys_seconds(std::chrono::seconds(::timegm(&parts)));
}

// Ages are counted to the minute from the time of the answer; a run that starts late in a
// minute waits for the next one, so that the minute cannot turn between the answer that the
// test prepares and the one the program gets.
void start_early_in_a_minute() {
  // The system clock counts from the start of a UTC minute, so the remainder is the time past the
  // current minute. At 52 s the wait is 8 s and a further 100 ms, which lands just inside the next
  // minute; at 50 s or less there is no wait and 10 s or more are left for the run.
  const auto into_minute = std::chrono::system_clock::now().time_since_epoch() % 1min;
  if (into_minute > 50s) std::this_thread::sleep_for(1min - into_minute + 100ms);
}

// One object per line of output. The newline at the end adds no empty element, and a line that is
// not JSON makes parse throw, which fails the test. Empty output gives an empty vector, so tests
// check the size or use at() before they read an element.
std::vector<Json> json_lines(const std::string& out) {
  std::vector<Json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

using Respond = std::function<void(const httplib::Request&, httplib::Response&)>;

// Runs the program against a server in the test's own process. A test sets an answer, calls
// fetch() and then compares output, status and targets(). The answer can be changed between runs
// while the server keeps going, because the handler looks it up anew for each request.
class FetchCliTest : public CliTest {
 protected:
  void SetUp() override {
    // The base goes first: dir_ and set_variable, used right after, belong to it.
    CliTest::SetUp();
    cache_ = dir_ / "cache";
    // Saved copies of the program land under the test's directory, where a test can also place one
    // before the run.
    set_variable("XDG_CACHE_HOME", cache_.string());
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      // The answer is copied out under the lock and called after it is released, so the lock is
      // held just for the bookkeeping and a test can swap the answer at any moment.
      Respond respond;
      {
        const std::lock_guard lock(mutex_);
        // The target keeps the query, while the choice of answer below looks at the path alone.
        // The same answer therefore goes out whatever codes are asked for, and picking out the
        // right station is left to the program.
        targets_.push_back(request.target);
        respond = request.path == "/taf" ? forecasts_ : reports_;
      }
      respond(request, response);
    };
    // Both paths share one handler, so targets_ holds the requests for reports and forecasts in
    // the order they came.
    server_.routes().Get("/metar", handler);
    server_.routes().Get("/taf", handler);
    server_.start();
  }

  // The body is captured by value, since the answer is sent after this call has returned. It stays
  // in force for later requests until it is replaced.
  void answer_reports(const std::string& body) {
    const std::lock_guard lock(mutex_);
    reports_ = [body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "text/plain");
    };
  }
  void answer_forecasts(const std::string& body) {
    const std::lock_guard lock(mutex_);
    forecasts_ = [body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "text/plain");
    };
  }
  // Replaces the answer for reports, not the one for forecasts, and sends no body.
  void answer_status(int status) {
    const std::lock_guard lock(mutex_);
    reports_ = [status](const httplib::Request&, httplib::Response& response) {
      response.status = status;
    };
  }

  // Returns a copy taken under the lock, because the handler may add to the list from the server's
  // thread.
  std::vector<std::string> targets() {
    const std::lock_guard lock(mutex_);
    return targets_;
  }

  // vorlaks-decode --fetch with `args` and --source at the local server.
  Result fetch(std::vector<std::string> args) {
    args.push_back("--source");
    args.push_back(server_.url());
    return decode(args);
  }

  LocalServer server_;
  fs::path cache_;
  // Guards reports_, forecasts_ and targets_, which the test and the server's handler both use.
  std::mutex mutex_;
  // Empty until a test sets it, and calling an empty std::function throws; a test has to set the
  // answer before its first request. The same holds for forecasts_.
  Respond reports_;
  Respond forecasts_;
  std::vector<std::string> targets_;  // path and query of each request
};

TEST_F(FetchCliTest, EachCodeDecodesAsInAFileAndItsAgeIsToldOnStandardError) {
  start_early_in_a_minute();
  // The time group drops the seconds, so the age is 40 minutes and some seconds, told as 40. Had
  // the minute turned before the answer, it would be 41.
  const std::string fresh = "METAR UUEE " + time_group(now() - 40min) + " 24005MPS 9999 Q1013";
  const std::string old = "UHHH " + time_group(now() - 5h - 10min) + " 00000MPS CAVOK";
  answer_reports(fresh + "\n" + old + "\n");

  // One code is given in lower case; the request, the output and the messages have it in capitals.
  const Result r = fetch({"--fetch", "uuee", "--fetch", "UHHH"});
  EXPECT_EQ(targets(), std::vector<std::string>{"/metar?ids=UUEE,UHHH&format=raw"})
      << "one request for both codes";
  EXPECT_EQ(r.out, decode({fresh, old}).out) << "the lines of the reports' text, as for a file";
  // The latest report of a station that stopped reporting must not look current.
  EXPECT_EQ(r.err, "UUEE: сводка 40 мин назад.\nВнимание: сводке UHHH 5 ч 10 мин.\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(FetchCliTest, JsonTellsWhereEachReportCameFromAndHowOldItIs) {
  const sys_seconds start = now();
  // Cut to the minute, as a time group is, so that the observed times expected below equal what
  // the program can read from the report.
  const sys_seconds newest = std::chrono::floor<std::chrono::minutes>(start) - 10min;
  // Newest first, as the service lists them; one without its type word, one whose remark
  // is in Windows-1251, as a file may have it.
  const std::string answer = "METAR UHHH " + time_group(newest) + " 00000MPS CAVOK\n" +
                             "METAR UUEE " + time_group(newest - 10min) + " 24005MPS\n" + "UUEE " +
                             time_group(newest - 40min) +
                             " 24004MPS RMK \xcf\xee\xe3\xee\xe4\xe0\n" + "METAR UHHH " +
                             time_group(newest - 60min) + " 00000MPS CAVOK\n";
  answer_reports(answer);

  const Result r = fetch({"--json", "--fetch", "UUEE", "--fetch", "UHHH", "--hours", "3"});
  // The hours go into the query after the codes; without --hours the query ends at the format.
  EXPECT_EQ(targets(), std::vector<std::string>{"/metar?ids=UUEE,UHHH&format=raw&hours=3"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  const std::vector<Json> objects = json_lines(r.out);
  ASSERT_EQ(objects.size(), 4U);
  struct Expected {
    std::string report;
    int line;
    int offset;
    sys_seconds observed;
  };
  // Lines and offsets below refer to the answer as received, lines from 1 and offsets in bytes
  // from 0. The first line takes 33 characters and a newline, so the second starts at 34; that one
  // takes 28 and the third starts at 62. The third takes 33 with its six Windows-1251 letters as
  // one byte each, so the fourth starts at 95. Counted after conversion to UTF-8 the letters would
  // take twelve bytes and the last offset would be 101.
  const std::string second = "METAR UUEE " + time_group(newest - 10min) + " 24005MPS";
  // For each code in the order asked, oldest first.
  const Expected expected[] = {
      {"UUEE " + time_group(newest - 40min) + " 24004MPS RMK Погода", 3, 62, newest - 40min},
      {second, 2, 34, newest - 10min},
      {"METAR UHHH " + time_group(newest - 60min) + " 00000MPS CAVOK", 4, 95, newest - 60min},
      {"METAR UHHH " + time_group(newest) + " 00000MPS CAVOK", 1, 0, newest},
  };
  // The size was asserted above, so element 0 exists. Both bounds are in whole seconds, and the
  // time of the answer must lie between the start of the test and this moment.
  const sys_seconds fetched = from_iso(objects[0]["fetched"]);
  EXPECT_GE(fetched, start);
  EXPECT_LE(fetched, now());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(expected[i].report);
    const Json& object = objects[i];
    EXPECT_EQ(object["report"], expected[i].report);
    // Finds the station whether or not the type word is there: METAR has no U, so the first U of
    // the text starts the code, at 0 in "UUEE ..." and at 6 in "METAR UHHH ...".
    EXPECT_EQ(object["station"], expected[i].report.substr(expected[i].report.find('U'), 4));
    EXPECT_EQ(object["file"], server_.url() + "metar?ids=UUEE,UHHH&format=raw&hours=3");
    EXPECT_EQ(object["line"], expected[i].line);
    EXPECT_EQ(object["offset"], expected[i].offset);
    // All four reports come from one answer, so they share its time.
    EXPECT_EQ(object["fetched"], objects[0]["fetched"]);
    EXPECT_EQ(object["cached"], false);
    // Computed from the program's own "fetched" time, so this test needs no early start in a
    // minute. Fetched at 18:40:25 and observed at 18:30:00 gives 10.
    EXPECT_EQ(object["age_minutes"],
              std::chrono::floor<std::chrono::minutes>(fetched - expected[i].observed).count());
    // The same text given as an argument must decode to the same entries; the expected report is
    // already in UTF-8.
    EXPECT_EQ(object["entries"],
              json_lines(decode({"--json", expected[i].report}).out)[0]["entries"]);
  }
}

TEST_F(FetchCliTest, CsvHasARowPerFetchedReportDatedByTheAnswer) {
  const sys_seconds newest = std::chrono::floor<std::chrono::minutes>(now()) - 10min;
  const sys_seconds older = newest - 30min;
  // The newer report is listed first and must come out second. The older one fills the gust,
  // temperature and dew point columns, which the newer one leaves empty; 9999 in the newer one
  // becomes 10000 with the qualifier "more".
  answer_reports("METAR UUEE " + time_group(newest) + " 24005MPS 9999 Q1013\n" + "SPECI UUEE " +
                 time_group(older) + " 24008G13MPS 0800 FG 02/02 Q1012\n");

  const Result r = fetch({"--csv", "--fetch", "UUEE", "--hours", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // Oldest first; a report's day of the month becomes a whole date by the answer's.
  EXPECT_EQ(r.out,
            "station,time,type,wind_direction,wind_variable,wind_speed,wind_gust,visibility,"
            "visibility_qualifier,ceiling,temperature,dew_point,pressure,weather,report\r\n"
            "UUEE," +
                utc(older, "%Y-%m-%dT%H:%MZ") +
                ",SPECI,240,false,8.0,13.0,800,,,2,2,1012.0,"
                "FG,SPECI UUEE " +
                time_group(older) +
                " 24008G13MPS 0800 FG 02/02 Q1012\r\n"
                "UUEE," +
                utc(newest, "%Y-%m-%dT%H:%MZ") +
                ",METAR,240,false,5.0,,10000,more,,,,1013.0,,"
                "METAR UUEE " +
                time_group(newest) + " 24005MPS 9999 Q1013\r\n");
}

TEST_F(FetchCliTest, DateDatesFetchedReportsAndAgesStayTheAnswers) {
  start_early_in_a_minute();
  const sys_seconds newest = std::chrono::floor<std::chrono::minutes>(now()) - 10min;
  answer_reports("METAR UUEE " + time_group(newest) + " 24005MPS 9999 Q1013\n");
  // A January long past, which has every day of the month: the row is dated in it, the age is
  // still counted from the answer.
  const Result r = fetch({"--csv", "--date", "2020-01-31", "--fetch", "UUEE"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\r\nUUEE,2020-01-" + utc(newest, "%dT%H:%MZ") + ","), std::string::npos)
      << r.out;
  // This repeats the query of the first run, so it may be answered from that run's saved copy. The
  // age is 10 either way, and would be years if --date were taken for the current time.
  const Result json = fetch({"--json", "--date", "2020-01-31", "--fetch", "UUEE"});
  EXPECT_EQ(json_lines(json.out).at(0)["age_minutes"], 10);
}

TEST_F(FetchCliTest, TheFullModeAlsoFetchesAndDecodesTheForecasts) {
  const std::string report = "METAR UUEE " + time_group(now() - 20min) + " 24005MPS 9999 Q1013";
  answer_reports(report + "\n");
  // Continuation lines indented, as the service writes long forecasts.
  answer_forecasts(
      "TAF UUEE 151055Z 1512/1618 24005MPS 9999 BKN020\n  TEMPO 1512/1516 3000 -SN\n"
      "  BECMG 1520/1522 VRB02MPS\n");

  const Result r = fetch({"--json", "--full", "--fetch", "UUEE"});
  // The extra parentheses keep the comma between the two elements from splitting the macro's
  // arguments. Reports are asked for first, forecasts second, each in a request of its own.
  EXPECT_EQ(targets(),
            (std::vector<std::string>{"/metar?ids=UUEE&format=raw", "/taf?ids=UUEE&format=raw"}));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  const std::vector<Json> objects = json_lines(r.out);
  ASSERT_EQ(objects.size(), 2U);
  EXPECT_EQ(objects[0]["entries"],
            json_lines(decode({"--json", "--full", report}).out)[0]["entries"]);
  // The forecast as one line: each line break and the indent after it become a single space.
  const std::string forecast =
      "TAF UUEE 151055Z 1512/1618 24005MPS 9999 BKN020 TEMPO 1512/1516 3000 -SN BECMG 1520/1522 "
      "VRB02MPS";
  EXPECT_EQ(objects[1]["report"], forecast);
  EXPECT_EQ(objects[1]["entries"],
            json_lines(decode({"--json", "--full", forecast}).out)[0]["entries"]);
  EXPECT_EQ(objects[1]["file"], server_.url() + "taf?ids=UUEE&format=raw");
  // The forecast has its own time of issue, 151055Z, yet no age is given for it; the key is there
  // with null.
  EXPECT_EQ(objects[1]["age_minutes"], nullptr);

  // A station without a forecast is told, and is no failure: many issue none.
  answer_forecasts("");
  // The reports answer still holds the UUEE report, and the program must not take it for one of
  // UHHH. Another code also makes another query, so no copy from the run above can answer it.
  EXPECT_EQ(fetch({"--json", "--full", "--fetch", "UHHH"}).err,
            "Нет сводок UHHH.\nНет прогноза UHHH.\n");
}

TEST_F(FetchCliTest, TheExitStatusSaysWhetherEveryCodeGaveReports) {
  struct Case {
    const char* why;
    std::function<void()> serve;
    std::vector<std::string> args;
    std::string err;  // %s stands for the server's host
    int status;
  };
  // Rows that get this report ask for --json: in the text mode the age of a fresh report would be
  // told on standard error too, beside the message under test.
  const std::string uuee = "METAR UUEE " + time_group(now() - 20min) + " 24005MPS";
  // Status 1 means that an answer came but some code gave no report that decodes in full; status 2
  // means that nothing was fetched. An empty answer and HTTP 204 count as answers, so they give 1,
  // while the HTTP errors give 2.
  const Case kCases[] = {
      {"HTTP 204: the station has nothing",
       [this] { answer_status(204); },
       {"--fetch", "UUEE"},
       "Нет сводок UUEE.\n",
       1},
      {"an empty answer",
       [this] { answer_reports(""); },
       {"--fetch", "UUEE", "--hours", "3"},
       "Нет сводок UUEE за последние 3 ч.\n",
       1},
      {"one code of two has none",
       [&] { answer_reports(uuee + "\n"); },
       {"--json", "--fetch", "UUEE", "--fetch", "UHHH"},
       "Нет сводок UHHH.\n",
       1},
      {"a report that stops",
       [this] { answer_reports("METAR UUEE 3012A0Z 24005MPS\n"); },
       {"--json", "--fetch", "UUEE"},
       "",
       1},
      {"not found, and no saved copy",
       [this] { answer_status(404); },
       {"--fetch", "UUEE"},
       "Источник %s ответил HTTP 404 (не найдено).\n",
       2},
      {"too many requests",
       [this] { answer_status(429); },
       {"--fetch", "UUEE"},
       "Источник %s ответил HTTP 429 (слишком много запросов, повторите позже).\n",
       2},
      {"a server error",
       [this] { answer_status(500); },
       {"--fetch", "UUEE"},
       "Источник %s ответил HTTP 500 (ошибка сервера).\n",
       2},
  };
  int row = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // A cache of its own, so that no row is answered from another's copy.
    set_variable("XDG_CACHE_HOME", (cache_ / std::to_string(row++)).string());
    // Changes the answer of the running server, so it has to come before fetch().
    c.serve();
    const Result r = fetch(c.args);
    std::string err = c.err;
    // The host is known once the server runs, so it is put into the message here; rows without the
    // mark keep their text as it is.
    if (const std::size_t at = err.find("%s"); at != std::string::npos) {
      err.replace(at, 2, server_.host());
    }
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, c.status);
    if (c.status == 2) {
      EXPECT_EQ(r.out, "") << "nothing fetched, nothing decoded";
    }
  }
}

TEST_F(FetchCliTest, NothingFetchedGivesStatus2AndTheReasonInOneLine) {
  // No server listens on this port, so the connection itself fails, unlike the silent server
  // below, where it succeeds and the answer is what is missing.
  const int port = closed_port();
  const Result down =
      decode({"--fetch", "UUEE", "--source", "http://127.0.0.1:" + std::to_string(port)});
  EXPECT_EQ(down.err,
            "Нет связи с 127.0.0.1:" + std::to_string(port) + ": соединение не установлено.\n");
  EXPECT_EQ(down.out, "");
  EXPECT_EQ(down.status, 2);

  // A server that takes the connection and never answers: --timeout gives up on it.
  const SilentServer silent;
  const std::string host = "127.0.0.1:" + std::to_string(silent.port());
  // The limit of 1 s keeps the test short and appears in the message as "за 1 с".
  const Result waited = decode({"--fetch", "UUEE", "--timeout", "1", "--source", "http://" + host});
  EXPECT_EQ(waited.err, "Нет связи с " + host + ": ответа нет за 1 с.\n");
  EXPECT_EQ(waited.status, 2);
}

TEST_F(FetchCliTest, ASavedCopyStandsInWhenTheRequestFailsAndIsSaidToBeOne) {
  start_early_in_a_minute();
  // Two different ages: the copy is 2 h 10 min old, the report in it 2 h 30 min. Each has its own
  // message below, so mixing them up would show.
  const sys_seconds saved = now() - 2h - 10min;
  const std::string report = "METAR UUEE " + time_group(now() - 2h - 30min) + " 24005MPS";
  // The copy's name is made from the URL, so this has to be exactly the one the program builds,
  // down to the order of the query. Otherwise the copy would not be found.
  const std::string url = server_.url() + "metar?ids=UUEE&format=raw";
  vorlaks::fetch::save_copy(cache_ / "vorlaks" / vorlaks::fetch::saved_copy_name(url),
                            {saved, 200, url, report + "\n"});
  // The copy is over a minute old, so the program asks the server first and falls back on the copy
  // after this failure.
  answer_status(500);

  const Result r = fetch({"--json", "--fetch", "UUEE"});
  // The order matters: first why the request failed, then what is shown in its place, then the
  // warning about the report's age.
  EXPECT_EQ(r.err, "Источник " + server_.host() + " ответил HTTP 500 (ошибка сервера).\n" +
                       "Нет связи с источником: показаны сводки, полученные " +
                       utc(saved, "%d.%m %H:%M") + " UTC, 2 ч 10 мин назад.\n" +
                       "Внимание: сводке UUEE 2 ч 30 мин.\n");
  EXPECT_EQ(r.status, 0) << "a saved copy counts, told as one";
  const std::vector<Json> objects = json_lines(r.out);
  ASSERT_EQ(objects.size(), 1U);
  EXPECT_EQ(objects[0]["report"], report);
  EXPECT_EQ(objects[0]["cached"], true);
  EXPECT_EQ(objects[0]["fetched"], utc(saved, "%Y-%m-%dT%H:%M:%SZ"));
  // At the time the copy was saved the report was 20 minutes old; 2 h 10 min later that makes 150.
  EXPECT_EQ(objects[0]["age_minutes"], 150) << "counted now, not when the copy was saved";
}

// The service asks to be polled for the same data at most once a minute.
TEST_F(FetchCliTest, AQueryRepeatedWithinAMinuteIsAnsweredFromItsCopy) {
  start_early_in_a_minute();
  answer_reports("METAR UUEE " + time_group(now() - 20min) + " 24005MPS\n");
  const Result first = fetch({"--json", "--fetch", "UUEE"});
  // Must run within a minute of the first, and within the same clock minute for the message to say
  // 0 minutes.
  const Result second = fetch({"--json", "--fetch", "UUEE"});
  EXPECT_EQ(targets().size(), 1U) << "two runs, one request";
  const Json answer = json_lines(first.out).at(0);
  const Json copy = json_lines(second.out).at(0);
  EXPECT_EQ(answer["cached"], false);
  EXPECT_EQ(copy["cached"], true);
  // The copy keeps the time of the first answer; using the copy does not renew it.
  EXPECT_EQ(copy["fetched"], answer["fetched"]);
  EXPECT_EQ(copy["entries"], answer["entries"]);
  EXPECT_EQ(second.err, "Показаны сводки, полученные " +
                            utc(from_iso(answer["fetched"]), "%d.%m %H:%M") +
                            " UTC, 0 мин назад: источник не спрашивают об одном и том же чаще "
                            "раза в минуту.\n");
  EXPECT_EQ(second.status, 0);
}

TEST_F(FetchCliTest, AnIataCodeIsAskedForByTheIcaoCodeOfItsAerodrome) {
  const std::string report = "METAR UUEE " + time_group(now() - 20min) + " 24005MPS";
  answer_reports(report + "\n");
  // A lower-case IATA code and an ICAO code are mixed; "svo" becomes UUEE before the request, so
  // the query has ICAO codes alone.
  const Result r = fetch({"--json", "--fetch", "svo", "--fetch", "UHHH"});
  EXPECT_EQ(targets(), std::vector<std::string>{"/metar?ids=UUEE,UHHH&format=raw"});
  const std::vector<Json> objects = json_lines(r.out);
  ASSERT_EQ(objects.size(), 1U);
  EXPECT_EQ(objects[0]["station"], "UUEE");
  EXPECT_EQ(objects[0]["aerodrome"]["iata"], "SVO");
  EXPECT_EQ(r.err, "Нет сводок UHHH.\n") << "codes are named as asked for: ICAO";
  EXPECT_EQ(r.status, 1);
}

TEST_F(FetchCliTest, NoRequestIsMadeWhenACodeIsRefused) {
  struct Case {
    const char* why;
    const char* code;
    std::string err;
  };
  // Each code fails for a different reason: its characters, its absence from the directory, and a
  // missing ICAO code. The & in the first would start a new parameter if it went into the query as
  // it is.
  const Case kCases[] = {
      {"a character that would change the query", "UU&EE",
       "Код «UU&EE» не годится: нужен код ИКАО из четырёх латинских букв или цифр или код ИАТА "
       "из трёх латинских букв."},
      {"an IATA code of no aerodrome", "XYZ",
       "Код «XYZ» не годится: справочник аэродромов не знает такого кода ИАТА."},
      {"an IATA code of an aerodrome without an ICAO code", "MLH",
       "Код «MLH» не годится: у аэродрома с этим кодом ИАТА нет кода ИКАО."},
  };
  answer_reports("METAR UUEE 151830Z 24005MPS\n");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // A good code comes first, so a program that fetched code by code would have sent a request
    // before it reached the bad one.
    const Result r = fetch({"--fetch", "UUEE", "--fetch", c.code});
    EXPECT_EQ(r.err, "vorlaks-decode: " + c.err + "\n");
    EXPECT_EQ(r.status, 2);
  }
  // Checked once after all rows, since targets_ gathers requests over the whole test.
  EXPECT_EQ(targets(), std::vector<std::string>{});
}

TEST_F(FetchCliTest, TheEnvironmentNamesTheSourceUnlessTheCommandLineDoes) {
  answer_reports("METAR UUEE " + time_group(now() - 20min) + " 24005MPS\n");
  set_variable("VORLAKS_SOURCE", server_.url());
  // Calls decode() and not fetch(), which would add --source and hide the variable.
  EXPECT_EQ(decode({"--json", "--fetch", "UUEE"}).status, 0);
  EXPECT_EQ(targets().size(), 1U);

  const std::string elsewhere = "http://127.0.0.1:" + std::to_string(closed_port()) + "/";
  // The variable is still set and its server still answers, so a fallback to it would show as
  // status 0 or a second request. The copy saved by the first run belongs to another URL and
  // cannot stand in either.
  const Result r = decode({"--json", "--fetch", "UUEE", "--source", elsewhere});
  EXPECT_EQ(r.status, 2) << "only the source named is asked";
  EXPECT_EQ(targets().size(), 1U);
}

TEST_F(FetchCliTest, TheCredentialsOfASourceAreNeverShown) {
  answer_reports("METAR UUEE " + time_group(now() - 20min) + " 24005MPS\n");
  // The test's own server on 127.0.0.1 (server_.host()), asked with a user name and password,
  // which the URL carries before the host.
  const std::string user = std::string("pilot") + ":" + "secret" + "@";
  const std::string with_credentials = "http://" + user + server_.host() + "/";
  const Result r = decode({"--json", "--fetch", "UUEE", "--source", with_credentials});
  ASSERT_EQ(r.status, 0) << r.err;
  // The "file" value is the URL without the user name and password, the same as when none are
  // given.
  EXPECT_EQ(json_lines(r.out).at(0)["file"], server_.url() + "metar?ids=UUEE&format=raw");

  answer_status(500);
  // UHHH makes a new query, so the copy saved for UUEE does not answer it and the error message,
  // which names the source, is reached.
  const Result failed = decode({"--json", "--fetch", "UHHH", "--source", with_credentials});
  EXPECT_EQ(failed.err, "Источник " + server_.host() + " ответил HTTP 500 (ошибка сервера).\n");
}

}  // namespace
