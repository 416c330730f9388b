// vorlaks-decode: the decoding pass for scripts and batch work.
#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/help.h"
#include "decoder/failure.h"
#include "decoder/pass.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/station_search.h"
#include "vorlaks/version.h"

namespace {

using vorlaks::Text;
using vorlaks::TextView;
using Json = nlohmann::ordered_json;  // keys in the documented order

constexpr int kUsageError = 2;

struct Options {
  bool json = false;
  std::string decimal_separator;
  std::vector<std::string> reports;
  std::string file;  // with `station`: the bulletin file to search
  std::string station;
};

// Writes decoded reports to standard output in the chosen form.
class Printer {
 public:
  explicit Printer(bool json) : json_(json) {}

  // Prints one report; returns false when its pass stopped with an error.
  bool print(TextView report, const vorlaks::Decoded& decoded) {
    if (json_) {
      print_json(report, decoded);
    } else {
      print_plain(decoded);
      tell(decoded);
    }
    return !decoded.error;
  }

 private:
  // Notices and the error go to standard error, after the report's lines are out.
  void tell(const vorlaks::Decoded& decoded) {
    if (decoded.notices.empty() && !decoded.error) return;
    flush();
    for (const Text& notice : decoded.notices) {
      Text shown = notice;
      for (char32_t& c : shown) {
        if (c == U'\r') c = U'\n';  // the message box shows it as two lines
      }
      std::cerr << vorlaks::to_utf8(shown) << '\n';
    }
    if (decoded.error) std::cerr << vorlaks::to_utf8(vorlaks::error_box_text(*decoded.error)) << '\n';
  }

  void print_plain(const vorlaks::Decoded& decoded) {
    if (printed_any_) out_ += '\n';
    printed_any_ = true;
    for (const Text& entry : decoded.entries) {
      vorlaks::append_utf8(out_, entry);
      out_ += '\n';
    }
    flush_if_large();
  }

  void print_json(TextView report, const vorlaks::Decoded& decoded) {
    Json object;
    object["report"] = vorlaks::to_utf8(report);
    auto& entries = object["entries"] = Json::array();
    for (const Text& e : decoded.entries) entries.push_back(vorlaks::to_utf8(e));
    auto& notices = object["notices"] = Json::array();
    for (const Text& n : decoded.notices) notices.push_back(vorlaks::to_utf8(n));
    object["error"] = decoded.error ? Json(vorlaks::to_utf8(vorlaks::error_box_text(*decoded.error)))
                                    : Json(nullptr);
    out_ += object.dump();
    out_ += '\n';
    flush_if_large();
  }

  void flush_if_large() {
    if (out_.size() > (1u << 16)) flush();
  }

 public:
  // A line of its own, ahead of the reports that follow.
  void print_line(const Json& object) {
    out_ += object.dump();
    out_ += '\n';
  }

  void flush() {
    std::fwrite(out_.data(), 1, out_.size(), stdout);
    std::fflush(stdout);
    out_.clear();
  }

 private:
  bool json_;
  bool printed_any_ = false;
  std::string out_;
};

// The decimal separator of the user's locale (LC_NUMERIC), "." when it has none.
char32_t locale_decimal_separator() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return U'.';
  const Text point = vorlaks::decode_text(std::localeconv()->decimal_point);
  std::setlocale(LC_NUMERIC, "C");
  return point.size() == 1 ? point.front() : U'.';
}

// Reports from standard input: one per line, a trailing CR dropped, a final line end
// starting no report.
std::vector<Text> read_stdin_reports() {
  const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  std::vector<Text> reports;
  std::string_view rest = input;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    reports.push_back(vorlaks::decode_text(line));
  }
  return reports;
}

int usage_error(const std::string& message) {
  std::cerr << "vorlaks-decode: " << message << " (see --help)\n";
  return kUsageError;
}

// Finds the station's report in the file, tells what was found in one JSON line, and
// decodes the report when there is one.
int decode_station_report(const Options& options, char32_t separator) {
  const vorlaks::LoadedFile loaded = vorlaks::load_report_file(options.file);
  if (loaded.error) {
    std::cerr << vorlaks::to_utf8(vorlaks::error_box_text(*loaded.error)) << '\n';
    return kUsageError;
  }
  const Text station = vorlaks::decode_text(options.station);
  const std::optional<vorlaks::FoundReport> found = vorlaks::find_station(loaded.text, station);

  Json summary;
  summary["station"] = vorlaks::to_utf8(station);
  summary["found"] = found.has_value();
  summary["report"] = found ? Json(vorlaks::to_utf8(found->report)) : Json(nullptr);
  summary["offset"] = found ? Json(found->offset) : Json(nullptr);
  Printer printer(options.json);
  printer.print_line(summary);
  if (!found) {
    printer.flush();
    return 1;
  }
  const bool decoded = printer.print(found->report, vorlaks::decode(found->report, separator));
  printer.flush();
  return decoded ? 0 : 1;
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
  app.add_option("--decimal-separator", options.decimal_separator);
  app.add_option("--file", options.file);
  app.add_option("--station", options.station);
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
      return usage_error("--decimal-separator takes one character that is not a digit, sign, space or E");
    }
    separator = chosen[0];
  }

  const bool has_file = app.count("--file") != 0;
  const bool has_station = app.count("--station") != 0;
  if (has_file || has_station) {
    if (!has_file || !has_station) return usage_error("--file and --station go together");
    if (!options.reports.empty()) return usage_error("--file and --station take no reports");
    return decode_station_report(options, separator);
  }

  std::vector<Text> reports;
  if (!options.reports.empty()) {
    for (const std::string& r : options.reports) reports.push_back(vorlaks::decode_text(r));
  } else {
    reports = read_stdin_reports();
  }

  Printer printer(options.json);
  bool all_decoded = true;
  for (const Text& report : reports) {
    all_decoded &= printer.print(report, vorlaks::decode(report, separator));
  }
  printer.flush();
  return all_decoded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "vorlaks-decode: " << e.what() << '\n';
    return kUsageError;
  }
}
