// What may reach a URL, and the words that tell a report's age: no server needed.
#include "fetch/source.h"

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, unsetenv

#include <chrono>
#include <optional>
#include <string>

#include "fetch/age.h"

namespace vorlaks::fetch {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;

// A source on this machine asked with a user name and password, which a URL carries before its
// host: with_user("https", "127.0.0.1/") is the URL of 127.0.0.1 with the user "me".
std::string with_user(const char* scheme, const char* host_and_path) {
  return std::string(scheme) + "://" + "me" + ":" + "secret" + "@" + host_and_path;
}

TEST(Source, IsAnHttpOrHttpsAddressThatQueriesCanFollow) {
  struct Case {
    const char* why;
    std::string url;
    // The exact text to get back, or nullopt where the address is refused. Nothing but the closing
    // slash may change: "HTTPS" keeps its capitals, and the user name and password stay.
    std::optional<std::string> checked;
  };
  const Case kCases[] = {
      {"the default", kDefaultSource.data(), std::string(kDefaultSource)},
      {"a slash is added", "http://127.0.0.1:8080/api", "http://127.0.0.1:8080/api/"},
      {"the scheme in capitals", "HTTPS://127.0.0.1", "HTTPS://127.0.0.1/"},
      {"credentials stay for the request", with_user("https", "127.0.0.1/"),
       with_user("https", "127.0.0.1/")},
      {"a file is no source", "file:///etc/", std::nullopt},
      {"nor is ftp", "ftp://127.0.0.1/", std::nullopt},
      {"no host", "http:///data/", std::nullopt},
      {"a query would swallow the paths after it", "http://127.0.0.1/?a=1", std::nullopt},
      {"a fragment too", "http://127.0.0.1/#a", std::nullopt},
      {"a space", "http://127.0.0.1/a b/", std::nullopt},
      {"a line end", "http://127.0.0.1/\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(checked_source(row.url), row.checked);
  }
  // The refused address had a user name and password, and the message must quote it without them.
  EXPECT_EQ(refused_source_message(with_user("ftp", "127.0.0.1/")),
            "Источник «ftp://127.0.0.1/» не годится: нужен адрес http:// или https:// без «?» и "
            "«#».");
}

TEST(Source, ShowsNoCredentials) {
  // Only what stands between "://" and the host goes, "@" included; port, path and query stay.
  EXPECT_EQ(without_credentials(with_user("https", "127.0.0.1:8443/api/metar?ids=UUEE")),
            "https://127.0.0.1:8443/api/metar?ids=UUEE");
  EXPECT_EQ(without_credentials("http://127.0.0.1:80/"), "http://127.0.0.1:80/");
  // The host keeps its port and ends at the first slash, or at the end of the URL where there is
  // none.
  EXPECT_EQ(host_of(with_user("https", "127.0.0.1:8443/api/")), "127.0.0.1:8443");
  EXPECT_EQ(host_of("https://127.0.0.1"), "127.0.0.1");
}

TEST(Source, TheCommandLineThenTheEnvironmentThenTheSettingChoose) {
  ::unsetenv(kSourceVariable);
  // The variable is removed first, since one set in the shell that runs the tests would win over
  // the setting.
  EXPECT_EQ(pick_source("", ""), kDefaultSource);
  EXPECT_EQ(pick_source("", "http://127.0.0.1:9/setting/"), "http://127.0.0.1:9/setting/");
  EXPECT_EQ(pick_source("http://127.0.0.1:9/option/", "http://127.0.0.1:9/setting/"),
            "http://127.0.0.1:9/option/");
  ::setenv(kSourceVariable, "http://127.0.0.1:9/variable/", 1);
  EXPECT_EQ(pick_source("", "http://127.0.0.1:9/setting/"), "http://127.0.0.1:9/variable/");
  EXPECT_EQ(pick_source("http://127.0.0.1:9/option/", "http://127.0.0.1:9/setting/"),
            "http://127.0.0.1:9/option/");
  ::setenv(kSourceVariable, "", 1);
  // The variable now exists with an empty value, so testing only whether it exists would pick an
  // empty source here.
  EXPECT_EQ(pick_source("", "http://127.0.0.1:9/setting/"), "http://127.0.0.1:9/setting/")
      << "an empty variable is unset";
  ::unsetenv(kSourceVariable);
}

TEST(Source, OneRequestAsksForEveryCode) {
  const std::string source = "http://127.0.0.1:8080/api/";
  // The last field is the number of hours to look back; 0 leaves `hours` out of the query.
  EXPECT_EQ(query_url(source, {Product::kReports, {"UUEE"}, 0}),
            "http://127.0.0.1:8080/api/metar?ids=UUEE&format=raw");
  EXPECT_EQ(query_url(source, {Product::kReports, {"UUEE", "UHHH"}, 24}),
            "http://127.0.0.1:8080/api/metar?ids=UUEE,UHHH&format=raw&hours=24");
  // Forecasts are asked for without `hours`, even though the query carries 24.
  EXPECT_EQ(query_url(source, {Product::kForecasts, {"UUEE", "UHHH"}, 24}),
            "http://127.0.0.1:8080/api/taf?ids=UUEE,UHHH&format=raw");
}

TEST(Age, IsSaidInDaysHoursAndMinutes) {
  EXPECT_EQ(age_text(0min), "0 мин");
  EXPECT_EQ(age_text(-5min), "0 мин") << "a clock ahead of the source's";
  EXPECT_EQ(age_text(40min), "40 мин");
  EXPECT_EQ(age_text(180min), "3 ч");
  // 310 minutes are 5 * 60 + 10. A part that is zero is left out, as in "3 ч" for 180 minutes and
  // in the next line, where 1450 minutes are one day, no hours and 10 minutes.
  EXPECT_EQ(age_text(310min), "5 ч 10 мин");
  EXPECT_EQ(age_text(24h + 10min), "1 сут 10 мин");
  EXPECT_EQ(age_notice("UUEE", 40min), "UUEE: сводка 40 мин назад.");
  EXPECT_EQ(old_report_warning("UUEE", 310min), "Внимание: сводке UUEE 5 ч 10 мин.");
  EXPECT_EQ(no_reports_notice("UUEE", 0), "Нет сводок UUEE.");
  EXPECT_EQ(no_reports_notice("UUEE", 24), "Нет сводок UUEE за последние 24 ч.");
  // The date is year / month / day, so 5 December; fields of one digit are padded with a zero.
  EXPECT_EQ(iso_8601(sys_days(2026y / 12 / 5) + 8h + 2min + 5s), "2026-12-05T08:02:05Z");
}

}  // namespace
}  // namespace vorlaks::fetch
