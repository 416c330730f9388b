// Where the reports and forecasts of a station are asked for, and what is asked: a source
// that answers like the US Aviation Weather Center's data API, and its queries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlaks::fetch {

// The US Aviation Weather Center's data API, asked when the user names no other source.
inline constexpr std::string_view kDefaultSource = "https://aviationweather.gov/api/data/";

// The environment variable that names another source, for the window and the command line.
inline constexpr const char* kSourceVariable = "VORLAKS_SOURCE";

// The source to ask: `chosen` (the command line's --source) when it is not empty, else the
// environment's VORLAKS_SOURCE when it is set and not empty, else `remembered` (the window's
// setting) when it is not empty, else the default. Only that source is asked.
[[nodiscard]] std::string pick_source(std::string_view chosen, std::string_view remembered);

// `url` as requests use it, when it can be a source: http or https (in any case), a host,
// and a path that the queries' names can follow, so no "?" or "#", no space and no control
// character; a "/" is added at its end when missing. Nothing otherwise.
// checked_source("HTTP://127.0.0.1:8080/api") is "HTTP://127.0.0.1:8080/api/";
// checked_source("file:///etc/") is nothing.
[[nodiscard]] std::optional<std::string> checked_source(std::string_view url);

// The line that tells why `url` was refused as a source.
[[nodiscard]] std::string refused_source_message(std::string_view url);

// `url` without the user name and password that may stand before its host, so that it can
// be shown: "https://me:secret@example.org/api/" gives "https://example.org/api/".
[[nodiscard]] std::string without_credentials(std::string_view url);

// The host of `url`, with its port when it has one, as messages name it:
// "https://me:secret@example.org:8443/api/" gives "example.org:8443".
[[nodiscard]] std::string host_of(std::string_view url);

enum class Product {
  kReports,    // METAR and SPECI
  kForecasts,  // TAF
};

// Reports of the last hours that may be asked for at most: fifteen days.
inline constexpr int kMaxHours = 360;

struct Query {
  Product product = Product::kReports;
  // ICAO codes, four Latin capitals or digits each: what a user types is checked, and an IATA
  // code mapped, before it is asked for (vorlaks::station_code), so nothing else reaches a URL.
  std::vector<std::string> codes;
  // Reports: every report of the last `hours` hours (1 to kMaxHours); 0 for the latest
  // report of each station. Forecasts ignore it.
  int hours = 0;
};

// The URL of `query` at `source` (as `checked_source` gives it), one request for all its
// codes: "metar?ids=UUEE,UHHH&format=raw&hours=24", "taf?ids=UUEE&format=raw".
[[nodiscard]] std::string query_url(std::string_view source, const Query& query);

}  // namespace vorlaks::fetch
