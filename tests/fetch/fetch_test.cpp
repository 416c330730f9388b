// Fetching from a real server on 127.0.0.1: what comes back, every way a request fails
// within its limits, and the saved copies.
#include "fetch/fetch.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>  // mkdtemp, setenv, unsetenv
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "fetch/age.h"
#include "local_server.h"
#include "reports/bulletin.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/report_text.h"
#include "vorlaks/version.h"

namespace vorlaks::fetch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::closed_port;
using testing::LocalServer;
using testing::SilentServer;

// The time the fixture's clock starts at, fixed so that the dates and ages in the expected notices
// can be written out: this one appears as "15.12 12:00 UTC".
constexpr std::chrono::sys_seconds kNoon =
    std::chrono::sys_days(std::chrono::year(2026) / 12 / 15) + 12h;

// 1048576 bytes, the unit in which the limit of 16 MB is tested to the byte. It is a size_t, so
// the products below are computed in that type.
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Gives a test its own server, temporary folder and clock, joined through options_: serve() sets
// the source, SetUp() the folder and the clock. The handlers run on the server's threads, so what
// they record is guarded by mutex_.
class FetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The requests go straight to the local server, whatever the machine's proxy.
    for (const char* proxy :
         {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
      ::unsetenv(proxy);
    }
    // mkdtemp() replaces the six X in place and creates the folder, so it needs a writable buffer
    // and not a literal. The string holds the real name only after the call, which is why dir_ is
    // set below it.
    std::string pattern = (fs::temp_directory_path() / "vorlaks-fetch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Named but not created. The folder appears with the first copy saved, and the test of failed
    // requests relies on its absence.
    options_.saved_copies = dir_ / "cache";
    // Reads now_ at the moment of the call, so a test moves time by assigning to now_ and does not
    // have to wait.
    options_.clock = [this] { return now_; };
  }
  // Runs after a failed test as well. Some tests have stopped the server themselves and others did
  // not start it, so stop() has to accept both.
  void TearDown() override {
    server_.stop();
    std::error_code ignored;
    // The overload with an error_code does not throw when a file cannot be removed, so leftovers
    // do not turn a passed test into a failed one.
    fs::remove_all(dir_, ignored);
  }

  // Answers /metar and /taf with `respond`, counting the requests and keeping the last.
  void serve(const std::function<void(const httplib::Request&, httplib::Response&)>& respond) {
    // Copies respond, because the parameter is a reference that ends with this call while the
    // route lives on. What respond itself captured by reference must live in the test as long as
    // requests may come.
    const auto handler = [this, respond](const httplib::Request& request,
                                         httplib::Response& response) {
      {
        // The lock covers the counters alone and is released before the answer is made, so a long
        // answer does not hold up requests().
        const std::lock_guard lock(mutex_);
        ++requests_;
        target_ = request.target;
        agent_ = request.get_header_value("User-Agent");
      }
      respond(request, response);
    };
    server_.routes().Get("/metar", handler);
    server_.routes().Get("/taf", handler);
    server_.start();
    // Set after the start, when the server has its address. The address ends in a slash, and the
    // paths of the requests are appended to it.
    options_.source = server_.url();
  }

  // By default the latest report of UUEE. Repeated calls are the same query, so within a minute
  // they are answered from a saved copy unless the test moves now_ or goes without copies.
  Fetched fetch_reports(std::vector<std::string> codes = {"UUEE"}, int hours = 0) {
    return fetch({Product::kReports, std::move(codes), hours}, options_);
  }

  int requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  // Declared first and so destroyed last, after the mutex and the strings its handlers use. That
  // is why TearDown() stops it before the members go.
  LocalServer server_;
  fs::path dir_;
  FetchOptions options_;
  std::chrono::sys_seconds now_ = kNoon;
  // Guards the three members below, which the server's threads write.
  std::mutex mutex_;
  int requests_ = 0;
  std::string target_;  // path and query of the last request
  std::string agent_;
};

TEST_F(FetchTest, OneRequestAsksForEveryCodeAndTheAnswerComesAsSent) {
  struct Case {
    const char* why;
    Query query;
    std::string target;  // what the server is asked
  };
  const Case kCases[] = {
      {"one code, its latest report",
       {Product::kReports, {"UUEE"}, 0},
       "/metar?ids=UUEE&format=raw"},
      {"several codes in one request",
       {Product::kReports, {"UUEE", "UHHH", "K1G4"}, 0},
       "/metar?ids=UUEE,UHHH,K1G4&format=raw"},
      {"every report of the last hours",
       {Product::kReports, {"UUEE"}, 24},
       "/metar?ids=UUEE&format=raw&hours=24"},
      {"forecasts", {Product::kForecasts, {"UUEE", "UHHH"}, 0}, "/taf?ids=UUEE,UHHH&format=raw"},
  };
  // Windows-1251 bytes, not UTF-8: the library hands over bytes, the reader decides.
  const std::string body = "METAR UUEE 151130Z 24005MPS 9999 RMK \xcf\xee\xe3\xee\xe4\xe0\n";
  // The same body serves the four queries, since this test is about the request sent and the bytes
  // handed back.
  serve([&body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "text/plain");
  });
  // The clock stands still in this test, but the rows are different queries, so no copy answers
  // for another row and the count must rise by exactly one each time.
  int asked = 0;
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.why);
    const Fetched fetched = fetch(row.query, options_);
    // Fatal, because the lines below dereference the answer.
    ASSERT_TRUE(fetched.answer) << fetched.failure;
    EXPECT_EQ(requests(), ++asked);
    EXPECT_EQ(target_, row.target);
    EXPECT_EQ(agent_, std::string("Vorlaks/") + kVersion);
    EXPECT_EQ(fetched.failure, "");
    EXPECT_EQ(fetched.answer->bytes, body);
    // The address ends in a slash and the target starts with one; substr(1) drops the second.
    EXPECT_EQ(fetched.answer->url, server_.url() + row.target.substr(1));
    EXPECT_EQ(fetched.answer->status, 200);
    EXPECT_EQ(fetched.answer->fetched, kNoon);
    EXPECT_FALSE(fetched.answer->saved_copy);
    EXPECT_EQ(saved_copy_notice(fetched, row.query.product), "");
  }
}

TEST_F(FetchTest, NoContentIsAnAnswerWithoutReports) {
  // 204 is a success without a body. It has to come back as an answer with empty bytes, so that
  // "no reports" can be told from a failed request.
  serve([](const httplib::Request&, httplib::Response& response) { response.status = 204; });
  const Fetched fetched = fetch_reports();
  ASSERT_TRUE(fetched.answer) << fetched.failure;
  EXPECT_EQ(fetched.answer->status, 204);
  EXPECT_EQ(fetched.answer->bytes, "");
}

// The text of an answer, read as a bulletin file's bytes are, split as a file is.
std::vector<Text> reports_of(const std::string& bytes) {
  std::vector<Text> reports;
  // The bytes become text, the text is split, and the callback gathers the pieces. Each is copied
  // into a Text of the vector's own, because the text given to the splitter is a temporary that
  // ends with this statement.
  split_bulletin(to_text(report_text_from_bytes(bytes)),
                 [&reports](const BulletinReport& report) { reports.emplace_back(report.text); });
  return reports;
}

// The network is one more way into the text a file gives: the answer goes through the same
// reading of bytes and the same splitter.
TEST_F(FetchTest, AnAnswerReadsAsABulletin) {
  struct Case {
    const char* why;
    std::string body;
    std::vector<Text> reports;
  };
  // An indented line continues the report above it and is joined with one space, so the five-line
  // answer holds two forecasts. The line ends, "\r\n" included, are not part of a report.
  const Case kCases[] = {
      {"lines with the type in front, as the service writes them now",
       "METAR UUEE 151130Z 24005MPS 9999 Q1013\nSPECI UUEE 151145Z 24007MPS 3000 BR\n",
       {U"METAR UUEE 151130Z 24005MPS 9999 Q1013", U"SPECI UUEE 151145Z 24007MPS 3000 BR"}},
      {"lines without it, as it wrote them before",
       "UUEE 151130Z 24005MPS 9999 Q1013\nUHHH 151130Z 00000MPS CAVOK\n",
       {U"UUEE 151130Z 24005MPS 9999 Q1013", U"UHHH 151130Z 00000MPS CAVOK"}},
      {"a forecast whose continuation lines are indented",
       "TAF UUEE 151055Z 1512/1618 24005MPS 9999 BKN020\n  TEMPO 1512/1516 3000 -SN\n"
       "  BECMG 1520/1522 VRB02MPS\nTAF UHHH 151100Z 1512/1612 00000MPS CAVOK\n",
       {U"TAF UUEE 151055Z 1512/1618 24005MPS 9999 BKN020 TEMPO 1512/1516 3000 -SN BECMG "
        U"1520/1522 VRB02MPS",
        U"TAF UHHH 151100Z 1512/1612 00000MPS CAVOK"}},
      {"bytes that are not UTF-8 are Windows-1251, as in a file",
       "UUEE 151130Z RMK \xcf\xee\xe3\xee\xe4\xe0\r\n",
       {U"UUEE 151130Z RMK Погода"}},
  };
  // The handler reads this by reference, so the loop changes the answer by assigning to it and the
  // route is set up once.
  std::string body;
  serve([&body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "text/plain");
  });
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.why);
    body = row.body;
    // The query is the same in each row: without this step the second row would get the first
    // row's bytes from the saved copy.
    now_ += kRepeatInterval;  // each row asks the source again
    const Fetched fetched = fetch_reports();
    ASSERT_TRUE(fetched.answer) << fetched.failure;
    EXPECT_EQ(reports_of(fetched.answer->bytes), row.reports);
  }
}

TEST_F(FetchTest, RedirectsAreFollowedThreeTimesToHttpOnly) {
  struct Case {
    const char* why;
    std::string location;  // where /metar sends the request
    std::string failure;   // %s stands for the server's host; empty: the answer comes
  };
  serve([](const httplib::Request& request, httplib::Response& response) {
    // The code carries the instruction: "HOP2" leads to "/hop/2". From there it goes to /hop/1 and
    // /hop/0, which makes three redirects and an answer; "HOP3" needs a fourth.
    response.set_redirect(request.get_param_value("ids") == "FILE"
                              ? "file:///etc/hostname"
                              : "/hop/" + request.get_param_value("ids").substr(3));
  });
  // Not at /metar: the server is already listening, and routes are read per request.
  server_.routes().Get(R"(/hop/(\d))",
                       [](const httplib::Request& request, httplib::Response& response) {
                         // The route matches a single digit, so stoi() gets a valid number, and it
                         // counts down to 0, where the report is sent.
                         const int left = std::stoi(request.matches[1]);
                         if (left == 0) {
                           response.set_content("UUEE 151130Z 24005MPS\n", "text/plain");
                         } else {
                           response.set_redirect("/hop/" + std::to_string(left - 1));
                         }
                       });
  const Case kCases[] = {
      {"three redirects are followed", "HOP2", ""},
      {"a fourth is refused", "HOP3",
       "Источник %s перенаправляет запрос больше 3 раз: ответ отвергнут."},
      {"a redirect to a file is refused", "FILE",
       "Источник %s перенаправил запрос на адрес не http и не https: ответ отвергнут."},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.why);
    // The codes are checked by the callers; the test names its routes with them.
    const Fetched fetched = fetch_reports({row.location});
    std::string failure = row.failure;
    // The row that succeeds has an empty text without a placeholder; calling replace() with npos
    // would throw.
    if (const std::size_t at = failure.find("%s"); at != std::string::npos) {
      failure.replace(at, 2, server_.host());
    }
    EXPECT_EQ(fetched.failure, failure);
    // An answer is there exactly when no failure is expected. The rows are different queries, so
    // the copy saved by the first cannot stand in for the refused ones.
    EXPECT_EQ(fetched.answer.has_value(), failure.empty());
    if (fetched.answer) {
      EXPECT_EQ(fetched.answer->bytes, "UUEE 151130Z 24005MPS\n");
    }
  }
}

TEST_F(FetchTest, AFailedRequestIsOneRussianLineAndNoAnswer) {
  struct Case {
    const char* why;
    std::function<void(const httplib::Request&, httplib::Response&)> respond;
    std::string failure;  // %s stands for the server's host
  };
  const Case kCases[] = {
      {"not found",
       [](const httplib::Request&, httplib::Response& response) { response.status = 404; },
       "Источник %s ответил HTTP 404 (не найдено)."},
      {"too many requests",
       [](const httplib::Request&, httplib::Response& response) { response.status = 429; },
       "Источник %s ответил HTTP 429 (слишком много запросов, повторите позже)."},
      {"a server error, its page not taken for reports",
       [](const httplib::Request&, httplib::Response& response) {
         // The body is a valid report on purpose: it is the status that decides, and the page must
         // not be handed on as an answer.
         response.status = 500;
         response.set_content("UUEE 151130Z 24005MPS\n", "text/plain");
       },
       "Источник %s ответил HTTP 500 (ошибка сервера)."},
      {"an answer cut in the middle",
       [](const httplib::Request&, httplib::Response& response) {
         // The length of 1000 is announced first. That is how the receiver can tell that 500 bytes
         // and a closed connection are not the whole answer.
         response.set_content_provider(
             1000, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
               if (offset > 0) return false;  // the connection closes after 500 bytes
               const std::string half(500, 'A');
               sink.write(half.data(), half.size());
               return true;
             });
       },
       "Ответ %s оборван на середине."},
  };
  // Shared with the handler by reference: moving it on makes the one route answer as the next
  // case, so the server is not set up again for each row.
  std::size_t row = 0;
  serve([&](const httplib::Request& request, httplib::Response& response) {
    kCases[row].respond(request, response);
  });
  for (; row < std::size(kCases); ++row) {
    SCOPED_TRACE(kCases[row].why);
    // The same query at the same time in each row, yet each one reaches the server, because a
    // failure leaves no copy to answer from.
    const Fetched fetched = fetch_reports();
    std::string failure = kCases[row].failure;
    // Needs no check for npos, as the four texts of this table contain the placeholder.
    failure.replace(failure.find("%s"), 2, server_.host());
    EXPECT_EQ(fetched.failure, failure);
    EXPECT_FALSE(fetched.answer);
    // The time of asking is filled in although nothing came back.
    EXPECT_EQ(fetched.asked, kNoon);
  }
  EXPECT_FALSE(fs::exists(options_.saved_copies)) << "a failure is never saved";
}

TEST_F(FetchTest, AServerThatIsDownOrNeverAnswersIsNoConnection) {
  options_.source = "http://127.0.0.1:" + std::to_string(closed_port()) + "/";
  EXPECT_EQ(fetch_reports().failure, "Нет связи с " +
                                         options_.source.substr(7, options_.source.size() - 8) +
                                         ": соединение не установлено.");

  // Unlike the closed port above, this is a port where the connection succeeds and no answer
  // follows, so the message speaks of the time limit and not of the connection.
  const SilentServer silent;
  options_.source = "http://127.0.0.1:" + std::to_string(silent.port()) + "/";
  options_.timeout = 300ms;  // the whole answer's limit, 30 s unless the caller says
  const Fetched fetched = fetch_reports();
  // The 300 ms appear as "0,3 с", in seconds with a decimal comma.
  EXPECT_EQ(fetched.failure,
            "Нет связи с 127.0.0.1:" + std::to_string(silent.port()) + ": ответа нет за 0,3 с.");
  EXPECT_FALSE(fetched.answer);
}

// Memory never holds more than 16 MB of an answer: the transfer stops there, whether the
// source announces its length or not.
TEST_F(FetchTest, AnAnswerLargerThanSixteenMegabytesIsRefused) {
  struct Case {
    const char* why;
    std::size_t size;
    bool announced;  // with a Content-Length
  };
  // The pair at exactly 16 MB and the row one byte above it fix the limit as inclusive. Both ways
  // of sending are covered: a Content-Length can be refused at once, while a chunked answer has to
  // be counted as it arrives.
  const Case kCases[] = {
      {"16 MB are taken", 16 * kMegabyte, true},
      {"16 MB without a length are taken", 16 * kMegabyte, false},
      {"a byte more is refused", 16 * kMegabyte + 1, false},
      {"100 MB announced are refused before they come", 100 * kMegabyte, true},
      {"100 MB sent without a length stop after 16", 100 * kMegabyte, false},
  };
  // It also keeps the rows apart: they ask the same query at the same time, so a copy of the first
  // answer would be served for the second.
  options_.saved_copies.clear();  // no copy stands in for a refused answer
  std::size_t row = 0;
  // Atomic, because the server's thread adds to it while the test resets and reads it.
  std::atomic<std::size_t> sent{0};
  serve([&](const httplib::Request&, httplib::Response& response) {
    const std::size_t size = kCases[row].size;
    const auto provide = [size, &sent](std::size_t offset, httplib::DataSink& sink) {
      // At most 64 KB, or what is left: for 16 MB + 1 the last block is a single byte.
      const std::string block(std::min<std::size_t>(64 * 1024, size - offset), 'A');
      // A failed write means the client has closed the connection. Returning false ends the
      // sending, and the block is not counted, so sent shows how far the transfer got.
      if (!sink.write(block.data(), block.size())) return false;
      sent += block.size();
      return true;
    };
    // With a known size the library stops by itself once it has been sent. The chunked form has no
    // such end and goes on calling until done() is called.
    if (kCases[row].announced) {
      response.set_content_provider(
          size, "text/plain", [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            return provide(offset, sink);
          });
    } else {
      response.set_chunked_content_provider(
          "text/plain", [size, provide](std::size_t offset, httplib::DataSink& sink) {
            if (!provide(offset, sink)) return false;
            // Works out the length of the block just sent once more: offset plus that length
            // equals size at the last block alone. Without done() the answer would not end.
            if (offset + std::min<std::size_t>(64 * 1024, size - offset) == size) sink.done();
            return true;
          });
    }
  });
  for (; row < std::size(kCases); ++row) {
    SCOPED_TRACE(kCases[row].why);
    sent = 0;
    const Fetched fetched = fetch_reports();
    // The accepted sizes are checked for completeness and leave the loop body here; the lines
    // below are for the refused ones.
    if (kCases[row].size <= 16 * kMegabyte) {
      ASSERT_TRUE(fetched.answer) << fetched.failure;
      EXPECT_EQ(fetched.answer->bytes.size(), kCases[row].size);
      continue;
    }
    EXPECT_EQ(fetched.failure, "Ответ " + server_.host() + " больше 16 МБ: отвергнут.");
    EXPECT_FALSE(fetched.answer);
    // What the socket buffers hold beyond the limit, and no more.
    EXPECT_LT(sent.load(), 24 * kMegabyte);
  }
}

// A certificate that does not verify is an error, never a warning.
TEST_F(FetchTest, AnHttpsServerWithASelfSignedCertificateIsRefused) {
  const std::string key = (dir_ / "key.pem").string();
  const std::string certificate = (dir_ / "certificate.pem").string();
  // The certificate names the address of the server in its subjectAltName and is valid for two
  // days. Name and dates therefore fit, and what is left to refuse is that it is signed by itself.
  std::vector<std::string> args{"openssl",
                                "req",
                                "-x509",
                                "-newkey",
                                "ec",
                                "-pkeyopt",
                                "ec_paramgen_curve:prime256v1",
                                "-nodes",
                                "-keyout",
                                key,
                                "-out",
                                certificate,
                                "-days",
                                "2",
                                "-subj",
                                "/CN=127.0.0.1",
                                "-addext",
                                "subjectAltName=IP:127.0.0.1"};
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which must stay unchanged until the process is
  // started. The list has to end with a null pointer, as for execv().
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Descriptor 2 is the error stream: what openssl prints while making the key stays out of the
  // test output.
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Looks for openssl in PATH and returns an error number directly, not through errno. A start can
  // also fail later, inside the child, which the exit status below catches.
  ASSERT_EQ(posix_spawnp(&pid, "openssl", &quiet, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The wait above must be over before the server is created, since it loads the two files that
  // the child writes.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "openssl made no certificate";

  // A second server with a certificate and key; the server of the fixture is not started in this
  // test.
  LocalServer https(certificate, key);
  std::atomic<int> answered{0};
  https.routes().Get("/metar", [&answered](const httplib::Request&, httplib::Response& response) {
    ++answered;
    response.set_content("UUEE 151130Z 24005MPS\n", "text/plain");
  });
  https.start();
  options_.source = https.url();
  const Fetched fetched = fetch_reports();
  EXPECT_EQ(fetched.failure,
            "Сертификат " + https.host() + " не прошёл проверку: ответ отвергнут.");
  EXPECT_FALSE(fetched.answer);
  // The certificate is checked while the connection is set up, before the request is sent, so the
  // handler must not have run at all.
  EXPECT_EQ(answered.load(), 0) << "the request never reached the server";
}

// The service asks to be polled at most once a minute for the same data.
TEST_F(FetchTest, AQueryAskedAgainWithinAMinuteIsAnsweredFromItsCopy) {
  serve([](const httplib::Request&, httplib::Response& response) {
    response.set_content("UUEE 151130Z 24005MPS\n", "text/plain");
  });
  ASSERT_TRUE(fetch_reports().answer);
  EXPECT_EQ(requests(), 1);

  // One second short of the interval, so the copy must still answer. The fetch at exactly 60 s
  // further down must reach the source, which fixes the limit on both sides.
  now_ = kNoon + 59s;
  const Fetched again = fetch_reports();
  EXPECT_EQ(requests(), 1) << "two fetches, one request";
  ASSERT_TRUE(again.answer);
  EXPECT_TRUE(again.answer->saved_copy);
  EXPECT_EQ(again.answer->bytes, "UUEE 151130Z 24005MPS\n");
  // The time the source answered, not the time the copy was read; the age in the notice is counted
  // from it.
  EXPECT_EQ(again.answer->fetched, kNoon);
  EXPECT_EQ(again.answer->url, server_.url() + "metar?ids=UUEE&format=raw");
  EXPECT_EQ(again.failure, "");
  // 59 seconds are shown as 0 minutes, so the age is cut down to whole minutes and not rounded.
  EXPECT_EQ(saved_copy_notice(again, Product::kReports),
            "Показаны сводки, полученные 15.12 12:00 UTC, 0 мин назад: источник не спрашивают об "
            "одном и том же чаще раза в минуту.");

  // Another query is asked, and so is this one once the minute is over.
  EXPECT_FALSE(fetch_reports({"UHHH"}).answer->saved_copy);
  EXPECT_EQ(requests(), 2);
  // Exactly a minute after the first answer; the UHHH request in between has its own copy and does
  // not move this limit.
  now_ = kNoon + 60s;
  EXPECT_FALSE(fetch_reports().answer->saved_copy);
  EXPECT_EQ(requests(), 3);
}

TEST_F(FetchTest, WhenTheRequestFailsTheSavedCopyIsShownWithItsAge) {
  // Switches the running server from answering to failing, so that both requests go to the same
  // address and are the same query.
  bool down = false;
  serve([&down](const httplib::Request&, httplib::Response& response) {
    if (down) {
      response.status = 500;
      return;
    }
    response.set_content("UUEE 151130Z 24005MPS\n", "text/plain");
  });
  now_ = kNoon + 6min;
  ASSERT_TRUE(fetch_reports().answer);

  down = true;
  // The copy is from 12:06 and this is 14:16, hence the 2 h 10 min of the notice. It is also well
  // past the minute, so the source is asked and gets its chance to fail.
  now_ = kNoon + 2h + 16min;
  const Fetched failed = fetch_reports();
  // Answer and failure are both set here: the copy is shown, and the reason why it is not fresh
  // goes with it.
  ASSERT_TRUE(failed.answer);
  EXPECT_TRUE(failed.answer->saved_copy);
  EXPECT_EQ(failed.answer->bytes, "UUEE 151130Z 24005MPS\n");
  EXPECT_EQ(failed.failure, "Источник " + server_.host() + " ответил HTTP 500 (ошибка сервера).");
  EXPECT_EQ(saved_copy_notice(failed, Product::kReports),
            "Нет связи с источником: показаны сводки, полученные 15.12 12:06 UTC, 2 ч 10 мин "
            "назад.");

  // Taken before the server stops, because the message expected below still has to name its host
  // and port.
  const std::string url = server_.url();
  server_.stop();
  // The age becomes 1 day 2 h 10 min, and the copy is still used: being old does not rule it out,
  // the notice just says so.
  now_ += 24h;
  const Fetched unreachable = fetch_reports();
  ASSERT_TRUE(unreachable.answer);
  EXPECT_EQ(unreachable.failure,
            "Нет связи с " + url.substr(7, url.size() - 8) + ": соединение не установлено.");
  // The product chooses the word alone, forecasts in place of reports; the time and age come from
  // the same copy.
  EXPECT_EQ(saved_copy_notice(unreachable, Product::kForecasts),
            "Нет связи с источником: показаны прогнозы, полученные 15.12 12:06 UTC, 1 сут 2 ч 10 "
            "мин назад.");
}

TEST_F(FetchTest, ACopyIsWrittenWholeOrNotAtAll) {
  serve([](const httplib::Request&, httplib::Response& response) {
    response.set_content("UUEE 151130Z 24005MPS\n", "text/plain");
  });
  ASSERT_TRUE(fetch_reports().answer);
  std::vector<fs::path> files;
  // Lists the folder instead of building a file name, so the test does not depend on how copies
  // are named and would also see a temporary file left behind.
  for (const auto& entry : fs::directory_iterator(options_.saved_copies)) {
    files.push_back(entry.path());
  }
  ASSERT_EQ(files.size(), 1U) << "one file per query, no temporary file left";
  const std::optional<SavedCopy> copy = read_saved_copy(files[0]);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->bytes, "UUEE 151130Z 24005MPS\n");
  EXPECT_EQ(copy->fetched, kNoon);

  // A copy cut short, as a full disk would leave a file that was not renamed, is no copy.
  const auto size = fs::file_size(files[0]);
  // One byte less makes the body shorter than the length the file states, which is how a cut copy
  // is recognised.
  fs::resize_file(files[0], size - 1);
  EXPECT_FALSE(read_saved_copy(files[0]));
  server_.stop();
  // Past the repeat interval, so the stopped source is tried. It fails, the damaged copy is
  // refused, and nothing is left to answer with.
  now_ += 1h;
  EXPECT_FALSE(fetch_reports().answer);
}

TEST(SavedCopies, AFileIsACopyOnlyAsItWasWritten) {
  // The header fields the rows share, up to the length. The length counts the bytes of the body,
  // line end included: "UUEE\n" is 5.
  const std::string head =
      "Vorlaks saved answer 1\nfetched 1797338520\nstatus 200\nurl http://127.0.0.1:9/\n";
  struct Case {
    const char* why;
    std::string bytes;
    bool copy;
  };
  // The length must match exactly: a byte missing and a newline too many are both refused. A
  // length of 0 is valid, since an answer without reports is saved as well. The field missing in
  // the sixth row is refused even though its length fits.
  const Case kCases[] = {
      {"whole", head + "length 5\nUUEE\n", true},
      {"an empty body, as HTTP 204 leaves", head + "length 0\n", true},
      {"cut short", head + "length 5\nUUEE", false},
      {"longer than it says", head + "length 5\nUUEE\n\n", false},
      {"another file", "UUEE 151842Z NIL\n", false},
      {"a field missing", "Vorlaks saved answer 1\nfetched 1797338520\nlength 0\n", false},
      {"a time before 1970",
       "Vorlaks saved answer 1\nfetched -1\nstatus 200\nurl http://127.0.0.1:9/\nlength 0\n",
       false},
      {"a time past the year 9999, whose age would overflow",
       "Vorlaks saved answer 1\nfetched 9223372036854775807\nstatus 200\nurl "
       "http://127.0.0.1:9/\nlength 0\n",
       false},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(parse_saved_copy(row.bytes).has_value(), row.copy);
  }
  // The table tells whether a file is accepted; this checks that the fields of an accepted one
  // come back as they were written.
  const std::optional<SavedCopy> copy = parse_saved_copy(head + "length 5\nUUEE\n");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->fetched.time_since_epoch().count(), 1797338520);
  EXPECT_EQ(copy->status, 200);
  EXPECT_EQ(copy->url, "http://127.0.0.1:9/");
  EXPECT_EQ(copy->bytes, "UUEE\n");
}

TEST(SavedCopies, LiveInTheUsersCacheFolder) {
  ::setenv("HOME", "/home/pilot", 1);
  ::setenv("XDG_CACHE_HOME", "/scratch/cache", 1);
  // An absolute XDG_CACHE_HOME comes before HOME, and the program's own folder is added to it. The
  // steps below take one variable away at a time, so their order matters.
  EXPECT_EQ(default_saved_copies_folder(), fs::path("/scratch/cache/vorlaks"));
  ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(default_saved_copies_folder(), fs::path("/home/pilot/.cache/vorlaks"))
      << "a relative folder is ignored";
  ::unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(default_saved_copies_folder(), fs::path("/home/pilot/.cache/vorlaks"));
  ::unsetenv("HOME");
  // With neither variable there is no place for copies, and the result is the empty path, the same
  // setting with which the test of large answers goes without them.
  EXPECT_EQ(default_saved_copies_folder(), fs::path());
}

}  // namespace
}  // namespace vorlaks::fetch
