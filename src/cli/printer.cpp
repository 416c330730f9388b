#include "printer.h"

#include <unistd.h>

#include <algorithm>

#include "cli/csv.h"
#include "cli/values_json.h"
#include "decoder/failure.h"
#include "reports/encoding.h"
#include "stations/program_directory.h"

namespace vorlaks::cli {

Printer::Printer(Form form, char32_t decimal_separator, Mode mode)
    : form_(form),
      out_(STDOUT_FILENO),
      reference_date_(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())) {
  options_.decimal_separator = decimal_separator;
  options_.mode = mode;
  // The full mode says where and when a report was observed; the directory is read only when
  // a report first asks it.
  if (mode == Mode::kFull) options_.aerodromes = &program_aerodrome_facts();
  options_.reference_date = reference_date_;
  options_.on_notice = [this](const GroupList&, TextView notice) {
    if (notice_count_ < notices_.size()) {
      notices_[notice_count_].assign(notice);
    } else {
      notices_.emplace_back(notice);
    }
    ++notice_count_;
  };
  if (form_ == Form::kCsv) out_.put(kCsvHeader);
}

bool Printer::print(TextView report) {
  if (form_ == Form::kCsv) {
    const ReportOpening opening = read_opening(report);
    if (opening.forecast || opening.nil) return true;
    return print_csv(report, std::nullopt);
  }
  const PassOutcome outcome = run(report);
  if (form_ == Form::kPlain) return print_plain(outcome.error);
  print_json_keys(report, outcome.error, outcome.forecast ? nullptr : &values_);
  put_aerodrome(outcome.forecast ? TextView() : values_.station);
  out_.put("}\n");
  return !outcome.error;
}

void Printer::start_file(TextView file) {
  file_name_ = to_utf8(file);
  file_json_.resize(json_string_room(file.size()));
  file_json_.resize(
      static_cast<std::size_t>(put_json_string(file_json_.data(), file) - file_json_.data()));
}

bool Printer::print(const BulletinReport& report) { return print_report(report, {}); }

void Printer::start_answer(TextView url, std::string_view fetched, bool cached) {
  start_file(url);
  answer_keys_ = R"(,"fetched":")";
  answer_keys_ += fetched;
  answer_keys_ += cached ? R"(","cached":true)" : R"(","cached":false)";
}

bool Printer::print(const BulletinReport& report, std::optional<long long> age_minutes) {
  more_keys_ = answer_keys_;
  more_keys_ += R"(,"age_minutes":)";
  more_keys_ += age_minutes ? std::to_string(*age_minutes) : "null";
  return print_report(report, more_keys_);
}

bool Printer::print_report(const BulletinReport& report, std::string_view more_keys) {
  if (form_ == Form::kCsv) {
    if (report.nil || report.kind == ReportKind::kForecast) return true;
    return print_csv(report.text, report.station);
  }
  if (report.nil && form_ == Form::kPlain) return true;  // it has no entries to print
  PassOutcome outcome;
  if (report.nil) {
    groups_.clear();
    notice_count_ = 0;
  } else {
    options_.forecast = report.kind == ReportKind::kForecast;
    outcome = run(report.text);
    options_.forecast = false;
  }
  const std::optional<Text>& error = outcome.error;
  if (form_ == Form::kPlain) return print_plain(error);
  print_json_keys(report.text, error, report.nil || outcome.forecast ? nullptr : &values_);
  put_aerodrome(report.station);
  out_.put(R"(,"station":)");
  out_.put_json(report.station);
  out_.put(R"(,"file":)");
  out_.put(file_json_);
  out_.put(R"(,"line":)");
  out_.put_number(report.line);
  out_.put(R"(,"offset":)");
  out_.put_number(report.offset);
  if (!more_keys.empty()) out_.put(more_keys);  // a view of nothing may have no bytes at all
  out_.put(report.nil ? ",\"nil\":true}\n" : "}\n");
  return !error;
}

void Printer::put_aerodrome(TextView station) {
  out_.put(R"(,"aerodrome":)");
  put_aerodrome_json(out_, station.empty() ? nullptr : program_directory().find(station));
}

void Printer::print_found(TextView station, const std::optional<FoundReport>& found,
                          std::size_t offset) {
  if (form_ == Form::kCsv) {
    if (!found) tell("vorlaks-decode: " + to_utf8(station) + " not found in " + file_name_);
    return;
  }
  // In plain output the blank line between reports goes before this line, which heads the
  // report after it.
  if (form_ == Form::kPlain && printed_any_) out_.put("\n");
  printed_any_ = false;
  out_.put(R"({"station":)");
  out_.put_json(station);
  if (!found) {
    out_.put(R"(,"found":false,"report":null,"offset":null})"
             "\n");
    return;
  }
  out_.put(R"(,"found":true,"report":)");
  out_.put_json(found->report);
  out_.put(R"(,"offset":)");
  out_.put_number(offset);
  out_.put("}\n");
}

void Printer::tell(std::string_view line) {
  out_.flush();
  err_.assign(line);
  err_ += '\n';
  write_all(STDERR_FILENO, err_);
}

void Printer::flush() { out_.flush(); }

std::span<const Text> Printer::notices() const { return {notices_.data(), notice_count_}; }

PassOutcome Printer::run(TextView report) {
  notice_count_ = 0;
  return run_pass(groups_, values_, report, options_);
}

bool Printer::print_plain(const std::optional<Text>& error) {
  if (printed_any_) out_.put("\n");
  printed_any_ = true;
  for (int i = 0; i < groups_.size(); ++i) out_.put_line(groups_.read(i));
  return tell_outcome(error);
}

bool Printer::print_csv(TextView report, std::optional<TextView> station) {
  const PassOutcome outcome = run(report);
  if (outcome.forecast) return true;
  put_csv_row(out_, station.value_or(values_.station), values_, report, reference_date_);
  return tell_outcome(outcome.error);
}

bool Printer::tell_outcome(const std::optional<Text>& error) {
  if (notice_count_ == 0 && !error) return true;
  out_.flush();
  err_.clear();
  for (const Text& notice : notices()) {
    const std::size_t start = err_.size();
    append_utf8(err_, notice);
    // The message box shows a CR as a line break.
    std::replace(err_.begin() + static_cast<std::ptrdiff_t>(start), err_.end(), '\r', '\n');
    err_ += '\n';
  }
  if (error) {
    append_utf8(err_, error_box_text(*error));
    err_ += '\n';
  }
  write_all(STDERR_FILENO, err_);
  return !error;
}

void Printer::print_json_keys(TextView report, const std::optional<Text>& error,
                              const ReportValues* values) {
  out_.put(R"({"report":)");
  out_.put_json(report);
  out_.put(R"(,"entries":[)");
  for (int i = 0; i < groups_.size(); ++i) {
    if (i > 0) out_.put(",");
    out_.put_json(groups_.read(i));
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
    out_.put_json(error_box_text(*error));
  } else {
    out_.put("null");
  }
  out_.put(R"(,"values":)");
  if (values != nullptr) {
    put_values_json(out_, *values);
  } else {
    out_.put("null");
  }
}

}  // namespace vorlaks::cli
