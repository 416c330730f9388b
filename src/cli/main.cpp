// vorlaks-decode: the decoding pass for scripts and batch work.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/help.h"
#include "decoder/failure.h"
#include "decoder/group_list.h"
#include "decoder/pass.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/station_search.h"
#include "vorlaks/version.h"

namespace {

using vorlaks::Text;
using vorlaks::TextView;

constexpr int kUsageError = 2;

struct Options {
  bool json = false;
  std::string decimal_separator;
  std::vector<std::string> reports;
  std::string file;  // with `station`: the bulletin file to search
  std::string station;
};

// Writes all of `bytes` to `fd`, going on after interrupted and short writes. A stream
// that cannot be written to is given up silently, as a closed standard output is.
void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ::ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

// Standard output through one large buffer, written out in large blocks.
class Output {
 public:
  Output() : buffer_(kBlock, '\0') {}

  // Room for `n` bytes after what is buffered: write them there, then `commit` their end.
  char* room(std::size_t n) {
    if (buffer_.size() - used_ < n) {
      flush();
      if (buffer_.size() < n) buffer_.resize(n);
    }
    return buffer_.data() + used_;
  }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  void put(std::string_view bytes) {
    char* dest = room(bytes.size());
    std::memcpy(dest, bytes.data(), bytes.size());
    commit(dest + bytes.size());
  }

  // One line of UTF-8.
  void put_line(TextView text) {
    char* dest = vorlaks::put_utf8(room(4 * text.size() + 1), text);
    *dest++ = '\n';
    commit(dest);
  }

  // `text` as a quoted JSON string. The quote, the backslash and the control characters
  // are escaped: the short forms \b \f \n \r \t where JSON has them, else \u00XX in
  // lower-case hex. Everything else, DEL included, is written as UTF-8.
  void put_json(TextView text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    char* dest = room(6 * text.size() + 2);  // \u00XX is the longest form of a character
    *dest++ = '"';
    for (const char32_t c : text) {
      if (c >= 0x20 && c != U'"' && c != U'\\') {
        dest = vorlaks::put_utf8(dest, c);
        continue;
      }
      *dest++ = '\\';
      switch (c) {
        case U'"':
          *dest++ = '"';
          break;
        case U'\\':
          *dest++ = '\\';
          break;
        case U'\b':
          *dest++ = 'b';
          break;
        case U'\f':
          *dest++ = 'f';
          break;
        case U'\n':
          *dest++ = 'n';
          break;
        case U'\r':
          *dest++ = 'r';
          break;
        case U'\t':
          *dest++ = 't';
          break;
        default:
          *dest++ = 'u';
          *dest++ = '0';
          *dest++ = '0';
          *dest++ = kHex[c >> 4];
          *dest++ = kHex[c & 0xF];
      }
    }
    *dest++ = '"';
    commit(dest);
  }

  void flush() {
    write_all(STDOUT_FILENO, {buffer_.data(), used_});
    used_ = 0;
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
  std::string buffer_;  // its size is the room; [0, used_) waits to be written
  std::size_t used_ = 0;
};

// Decodes reports one at a time and writes them to standard output in the chosen form,
// reusing one group list and its buffers for every report.
class Printer {
 public:
  Printer(bool json, char32_t decimal_separator) : json_(json) {
    options_.decimal_separator = decimal_separator;
    options_.on_notice = [this](const vorlaks::GroupList&, TextView notice) {
      if (notice_count_ < notices_.size()) {
        notices_[notice_count_].assign(notice);
      } else {
        notices_.emplace_back(notice);
      }
      ++notice_count_;
    };
  }
  Printer(const Printer&) = delete;  // the notice handler points at this printer
  Printer& operator=(const Printer&) = delete;

  // Decodes and prints one report; returns false when its pass stopped with an error.
  bool print(TextView report) {
    notice_count_ = 0;
    const std::optional<Text> error = vorlaks::run_pass(groups_, report, options_);
    if (json_) {
      print_json(report, error);
    } else {
      print_plain();
      tell(error);
    }
    return !error;
  }

  // A line of its own, ahead of the reports that follow: what --station found.
  void print_found(TextView station, const std::optional<vorlaks::FoundReport>& found) {
    out_.put(R"({"station":)");
    out_.put_json(station);
    out_.put(found ? R"(,"found":true,"report":)" : R"(,"found":false,"report":)");
    if (found) {
      out_.put_json(found->report);
      out_.put(R"(,"offset":)");
      std::array<char, 16> digits{};
      const auto written =
          std::to_chars(digits.data(), digits.data() + digits.size(), found->offset);
      out_.put({digits.data(), written.ptr});
      out_.put("}\n");
    } else {
      out_.put("null,\"offset\":null}\n");
    }
  }

  void flush() { out_.flush(); }

 private:
  std::span<const Text> notices() const { return {notices_.data(), notice_count_}; }

  // Notices and the error go to standard error, after the report's lines are out.
  void tell(const std::optional<Text>& error) {
    if (notice_count_ == 0 && !error) return;
    out_.flush();
    err_.clear();
    for (const Text& notice : notices()) {
      const std::size_t start = err_.size();
      vorlaks::append_utf8(err_, notice);
      // The message box shows a CR as a line break.
      std::replace(err_.begin() + static_cast<std::ptrdiff_t>(start), err_.end(), '\r', '\n');
      err_ += '\n';
    }
    if (error) {
      vorlaks::append_utf8(err_, vorlaks::error_box_text(*error));
      err_ += '\n';
    }
    write_all(STDERR_FILENO, err_);
  }

  void print_plain() {
    if (printed_any_) out_.put("\n");
    printed_any_ = true;
    for (int i = 0; i < groups_.size(); ++i) {
      const TextView entry = groups_.read(i);
      out_.put_line(entry);
    }
  }

  void print_json(TextView report, const std::optional<Text>& error) {
    out_.put(R"({"report":)");
    out_.put_json(report);
    out_.put(R"(,"entries":[)");
    for (int i = 0; i < groups_.size(); ++i) {
      const TextView entry = groups_.read(i);
      if (i > 0) out_.put(",");
      out_.put_json(entry);
    }
    out_.put(R"(],"notices":[)");
    bool first = true;
    for (const Text& notice : notices()) {
      if (!first) out_.put(",");
      first = false;
      out_.put_json(notice);
    }
    out_.put(R"(],"error":)");
    if (error) {
      out_.put_json(vorlaks::error_box_text(*error));
    } else {
      out_.put("null");
    }
    out_.put("}\n");
  }

  bool json_;
  bool printed_any_ = false;
  Output out_;
  vorlaks::GroupList groups_;
  vorlaks::PassOptions options_;
  std::vector<Text> notices_;  // the first `notice_count_` are this report's
  std::size_t notice_count_ = 0;
  std::string err_;
};

// The decimal separator of the user's locale (LC_NUMERIC), "." when it has none.
char32_t locale_decimal_separator() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return U'.';
  const Text point = vorlaks::decode_text(std::localeconv()->decimal_point);
  std::setlocale(LC_NUMERIC, "C");
  return point.size() == 1 ? point.front() : U'.';
}

// Decodes and prints the reports of standard input, one per line: a trailing CR is
// dropped and a final line end starts no report. The input is read in large blocks and
// each report printed as soon as its line is complete. Returns false when a pass stopped
// with an error.
bool print_stdin_reports(Printer& printer) {
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  std::string input(kBlock, '\0');
  std::size_t begin = 0;     // the first byte not yet taken into a report
  std::size_t searched = 0;  // where the search for the next line end goes on
  std::size_t end = 0;       // the end of what was read
  Text report;
  bool all_decoded = true;
  const auto print_line = [&](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    vorlaks::decode_text_into(line, report);
    all_decoded &= printer.print(report);
  };
  while (true) {
    if (end == input.size()) {
      // Move the unfinished line to the front, and make room when it fills the buffer.
      input.erase(0, begin);
      searched -= begin;
      end -= begin;
      begin = 0;
      input.resize(std::max(kBlock, 2 * end));
    }
    const ::ssize_t got = ::read(STDIN_FILENO, input.data() + end, input.size() - end);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the end, or input that cannot be read: no more reports
    end += static_cast<std::size_t>(got);
    while (const void* found = std::memchr(input.data() + searched, '\n', end - searched)) {
      const std::size_t line_end =
          static_cast<std::size_t>(static_cast<const char*>(found) - input.data());
      print_line(std::string_view(input).substr(begin, line_end - begin));
      begin = searched = line_end + 1;
    }
    searched = end;
  }
  if (begin < end) print_line(std::string_view(input).substr(begin, end - begin));
  return all_decoded;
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

  Printer printer(options.json, separator);
  printer.print_found(station, found);
  if (!found) {
    printer.flush();
    return 1;
  }
  const bool decoded = printer.print(found->report);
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
      return usage_error(
          "--decimal-separator takes one character that is not a digit, sign, space or E");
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

  Printer printer(options.json, separator);
  bool all_decoded = true;
  if (!options.reports.empty()) {
    for (const std::string& r : options.reports) {
      all_decoded &= printer.print(vorlaks::decode_text(r));
    }
  } else {
    all_decoded = print_stdin_reports(printer);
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
