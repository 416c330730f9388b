// vorlaks-decode: the decoding pass for scripts and batch work. The options and the choice
// of what to run; the work is in the command line's library.
#include <CLI/CLI.hpp>
#include <chrono>
#include <clocale>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/fetch_runner.h"
#include "cli/help.h"
#include "cli/printer.h"
#include "cli/runner.h"
#include "cli/station_info.h"
#include "fetch/source.h"
#include "reports/encoding.h"
#include "stations/program_directory.h"
#include "stations/station_code.h"
#include "vorlaks/version.h"

namespace {

using vorlaks::Text;
using vorlaks::TextView;
using vorlaks::cli::kCannotRun;

struct Options {
  bool json = false;
  bool csv = false;
  std::string date;
  bool full = false;
  std::string decimal_separator;
  std::vector<std::string> reports;
  std::vector<std::string> files;
  std::vector<std::string> stations;
  std::vector<std::string> fetch;
  std::vector<std::string> station_info;
  int hours = 0;
  std::string source;
  int timeout = 0;
};

// The decimal separator of the user's locale (LC_NUMERIC), "." when it has none.
char32_t locale_decimal_separator() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return U'.';
  const Text point = vorlaks::decode_text(std::localeconv()->decimal_point);
  std::setlocale(LC_NUMERIC, "C");
  return point.size() == 1 ? point.front() : U'.';
}

// A date written YYYY-MM-DD that the calendar has: "2026-12-15"; nothing for anything else.
std::optional<std::chrono::sys_days> read_date(std::string_view text) {
  const auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = digits(0, 4);
  const std::optional<int> month = digits(5, 2);
  const std::optional<int> day = digits(8, 2);
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date);
}

int usage_error(const std::string& message) {
  std::cerr << "vorlaks-decode: " << message << " (see --help)\n";
  return kCannotRun;
}

// --fetch: every code and the source are checked before any request; an IATA code is asked
// for by the ICAO code the directory maps it to.
int fetch_stations(vorlaks::cli::Printer& printer, const Options& options) {
  namespace fetch = vorlaks::fetch;
  vorlaks::cli::StationFetch run;
  for (const std::string& typed : options.fetch) {
    vorlaks::StationCode code = vorlaks::station_code(vorlaks::program_directory(), typed);
    if (!code.icao) {
      std::cerr << "vorlaks-decode: " << code.refusal << '\n';
      return kCannotRun;
    }
    run.codes.push_back(std::move(*code.icao));
  }
  const std::string source = fetch::pick_source(options.source, "");
  const std::optional<std::string> checked = fetch::checked_source(source);
  if (!checked) {
    std::cerr << "vorlaks-decode: " << fetch::refused_source_message(source) << '\n';
    return kCannotRun;
  }
  run.options.source = *checked;
  if (options.timeout > 0) run.options.timeout = std::chrono::seconds(options.timeout);
  run.hours = options.hours;
  run.date = read_date(options.date);
  return vorlaks::cli::fetch_stations(printer, run);
}

int run(int argc, char** argv) {
  CLI::App app{"vorlaks-decode"};
  app.set_help_flag();  // our own --help text
  Options options;
  bool help = false;
  bool version = false;
  app.add_flag("--help", help);
  app.add_flag("--version", version);
  app.add_flag("--json", options.json);
  app.add_flag("--csv", options.csv);
  app.add_option("--date", options.date);
  app.add_flag("--full", options.full);
  app.add_option("--decimal-separator", options.decimal_separator);
  // One value each time the option is given, so that reports after it stay reports.
  app.add_option("--file", options.files)->allow_extra_args(false);
  app.add_option("--station", options.stations)->allow_extra_args(false);
  app.add_option("--fetch", options.fetch)->allow_extra_args(false);
  app.add_option("--station-info", options.station_info)->allow_extra_args(false);
  app.add_option("--hours", options.hours)->check(CLI::Range(1, vorlaks::fetch::kMaxHours));
  app.add_option("--source", options.source);
  app.add_option("--timeout", options.timeout)->check(CLI::Range(1, 3600));
  app.add_option("reports", options.reports);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return usage_error(e.what());
  }
  if (help) {
    std::cout << vorlaks::cli::kHelp;
    return 0;
  }
  if (version) {
    std::cout << "vorlaks-decode " << vorlaks::kVersion << '\n';
    return 0;
  }

  char32_t separator = locale_decimal_separator();
  if (app.count("--decimal-separator") != 0) {
    const Text chosen = vorlaks::decode_text(options.decimal_separator);
    if (chosen.size() != 1 || (chosen[0] >= U'0' && chosen[0] <= U'9') ||
        TextView(U" +-eE").find(chosen[0]) != TextView::npos) {
      return usage_error(
          "--decimal-separator takes one character that is not a digit, sign, space or E");
    }
    separator = chosen[0];
  }
  if (options.csv && options.json) return usage_error("--csv and --json exclude each other");
  if (!options.station_info.empty()) {
    // What the directory holds of aerodromes: no reports to read, dated or decoded.
    if (!options.reports.empty() || !options.files.empty() || !options.fetch.empty()) {
      return usage_error("--station-info takes no reports, no --file and no --fetch");
    }
    if (options.csv) return usage_error("--station-info has no CSV form");
    if (app.count("--date") != 0) {
      return usage_error("--station-info takes no --date: time zones are told as they are now");
    }
  }
  const std::optional<std::chrono::sys_days> date = read_date(options.date);
  if (app.count("--date") != 0 && !date) {
    return usage_error("--date takes a date written YYYY-MM-DD");
  }
  if (!options.stations.empty() && options.files.empty()) {
    return usage_error("--station needs --file");
  }
  if (!options.files.empty() && !options.reports.empty()) {
    return usage_error("--file takes no reports");
  }
  if (options.fetch.empty()) {
    for (const char* needs_fetch : {"--hours", "--source", "--timeout"}) {
      if (app.count(needs_fetch) != 0)
        return usage_error(std::string(needs_fetch) + " needs --fetch");
    }
  } else if (!options.files.empty() || !options.reports.empty()) {
    return usage_error("--fetch takes no reports and no --file");
  }
  if (!options.station_info.empty()) {
    return vorlaks::cli::print_station_info(vorlaks::program_directory(), options.station_info,
                                            options.json);
  }

  using vorlaks::cli::Form;
  vorlaks::cli::Printer printer(options.json  ? Form::kJson
                                : options.csv ? Form::kCsv
                                              : Form::kPlain,
                                separator,
                                options.full ? vorlaks::Mode::kFull : vorlaks::Mode::kDefault);
  if (date) printer.set_reference_date(*date);
  if (!options.fetch.empty()) return fetch_stations(printer, options);
  if (!options.stations.empty()) {
    return vorlaks::cli::look_up_stations(printer, options.files, options.stations);
  }
  if (!options.files.empty()) return vorlaks::cli::decode_bulletins(printer, options.files);
  if (!options.reports.empty()) return vorlaks::cli::decode_reports(printer, options.reports);
  return vorlaks::cli::decode_standard_input(printer);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "vorlaks-decode: " << e.what() << '\n';
    return kCannotRun;
  }
}
