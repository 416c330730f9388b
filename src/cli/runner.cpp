#include "runner.h"

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "decoder/failure.h"
#include "reports/encoding.h"
#include "reports/line_reader.h"
#include "reports/report_file.h"

namespace vorlaks::cli {

namespace {

// The text of a file as the look-up searches it; standard input is read whole.
LoadedFile load(const std::string& file) {
  if (file != kStandardInput) return load_report_file(file);
  LoadedFile loaded;
  read_stream_lines(STDIN_FILENO, [&](TextView line) {
    loaded.text += to_file_text(line);
    loaded.text += u'\n';
  });
  return loaded;
}

// The bulletin runner of one file: hands each report to the printer; in the default mode it
// tells once per bulletin of forecasts that they are skipped.
class BulletinRun {
 public:
  BulletinRun(Printer& printer, const std::string& file) : printer_(printer), file_(file) {
    printer_.start_file(decode_text(file));
  }

  void take(const BulletinReport& report) {
    // Forecasts are read in the full mode only; the default mode reads reports alone.
    if (report.kind == ReportKind::kForecast && printer_.mode() == Mode::kDefault) {
      if (told_bulletin_ != report.bulletin) {
        told_bulletin_ = report.bulletin;
        printer_.tell("vorlaks-decode: " + file_ + ":" + std::to_string(report.line) +
                      ": TAF bulletin skipped (forecasts are not decoded)");
      }
      return;
    }
    if (!printer_.print(report)) status_ = kStopped;
  }

  [[nodiscard]] int status() const { return status_; }

 private:
  Printer& printer_;
  const std::string& file_;
  std::size_t told_bulletin_ = std::numeric_limits<std::size_t>::max();
  int status_ = kAllDecoded;
};

}  // namespace

int decode_reports(Printer& printer, std::span<const std::string> reports) {
  int status = kAllDecoded;
  for (const std::string& report : reports) {
    if (!printer.print(decode_text(report))) status = kStopped;
  }
  printer.flush();
  return status;
}

int decode_standard_input(Printer& printer) {
  Text report;
  int status = kAllDecoded;
  (void)read_lines(STDIN_FILENO, ZeroByte::kIsText, ByteOrderMark::kIsText,
                   [&](std::string_view line) {
                     if (line.ends_with('\r')) line.remove_suffix(1);
                     decode_text_into(line, report);
                     if (!printer.print(report)) status = kStopped;
                     return true;
                   });
  printer.flush();
  return status;
}

int look_up_stations(Printer& printer, std::span<const std::string> files,
                     std::span<const std::string> stations) {
  int status = kAllDecoded;
  for (const std::string& file : files) {
    printer.start_file(decode_text(file));
    const LoadedFile loaded = load(file);
    if (loaded.error) {
      printer.tell(to_utf8(error_box_text(*loaded.error)));
      status = kCannotRun;
      continue;
    }
    for (const std::string& code : stations) {
      const Text station = decode_text(code);
      const std::optional<FoundReport> found = find_station(loaded.text, to_file_text(station));
      const FileTextView before = FileTextView(loaded.text).substr(0, found ? found->position : 0);
      printer.print_found(station, found, characters_in(before));
      if (!found || !printer.print(found->report)) status = std::max(status, kStopped);
    }
  }
  printer.flush();
  return status;
}

int decode_bulletins(Printer& printer, std::span<const std::string> files) {
  int status = kAllDecoded;
  for (const std::string& file : files) {
    BulletinRun run(printer, file);
    BulletinSplitter splitter([&run](const BulletinReport& report) { run.take(report); });
    const auto take_line = [&splitter](TextView line) { splitter.take_line(line); };
    std::optional<Text> error;
    if (file == kStandardInput) {
      read_stream_lines(STDIN_FILENO, take_line);
    } else {
      error = read_report_file_lines(file, take_line);
    }
    splitter.finish();
    status = std::max(status, run.status());
    if (error) {
      printer.tell(to_utf8(error_box_text(*error)));
      status = kCannotRun;
    }
  }
  printer.flush();
  return status;
}

}  // namespace vorlaks::cli
