// vorlaks-decode --fetch: the latest reports (and, in the full mode, forecasts) of stations
// from a source, decoded as the reports of a bulletin file are.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cli/printer.h"
#include "fetch/fetch.h"

namespace vorlaks::cli {

struct StationFetch {
  std::vector<std::string> codes;  // ICAO codes, as vorlaks::station_code gives them
  int hours = 0;                   // every report of the last `hours` hours; 0: the latest
  fetch::FetchOptions options;     // the source checked
  // The day that dates the reports (--date); nothing: the day of each answer. Ages are counted
  // from the answer either way.
  std::optional<std::chrono::sys_days> date;
};

// Fetches the reports of every code in one request (and, in the full mode, their forecasts
// in another), reads each answer as a bulletin and prints its reports: for each code in
// turn, oldest first, then the reports of stations that were not asked for. Standard error
// tells why a request failed, that a saved copy is shown and how old it is, each code
// without a report and, in plain output, each report's age; the latest report of a code
// that is older than fetch::kOldReport is called out in either form. Returns kAllDecoded;
// kStopped when a code has no report, a pass stopped, or the forecasts could not be
// fetched; kCannotRun when the reports could not be fetched and there is no saved copy.
[[nodiscard]] int fetch_stations(Printer& printer, const StationFetch& run);

}  // namespace vorlaks::cli
