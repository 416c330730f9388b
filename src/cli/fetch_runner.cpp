#include "fetch_runner.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "decoder/pass.h"
#include "decoder/values.h"
#include "fetch/age.h"
#include "reports/encoding.h"
#include "reports/report_file.h"
#include "reports/report_text.h"
#include "runner.h"

namespace vorlaks::cli {

namespace {

using fetch::Product;

// A report of an answer, kept until the whole answer is read so that it can be put in order;
// in UTF-8, a quarter of the room of the decoder's text for the Latin letters of reports.
struct Kept {
  std::string text;
  std::string station;
  ReportKind kind = ReportKind::kObservation;
  bool nil = false;
  std::size_t line = 0;
  std::size_t offset = 0;
  std::optional<std::chrono::sys_seconds> observed;
  std::size_t code = 0;  // the index of its code among those asked; past them when not asked
};

// When the report `text` was observed, as the pass reads its time group: the latest date
// with its day of the month that is not after `reference`.
std::optional<std::chrono::sys_seconds> observed_at(TextView text, std::chrono::sys_days reference,
                                                    GroupList& groups, ReportValues& values) {
  (void)run_pass(groups, values, text, PassOptions{});
  return observation_time(values.time, reference);
}

// The reports of an answer, read as a bulletin file's bytes are: for each code in the order
// asked, oldest first; the reports of stations not asked for after them, in answer order.
std::vector<Kept> reports_of(const fetch::Answer& answer, Product product,
                             const std::vector<std::string>& codes) {
  std::vector<Kept> kept;
  GroupList groups;  // for the time of each report, before any is printed
  ReportValues values;
  const std::chrono::sys_days reference = std::chrono::floor<std::chrono::days>(answer.fetched);
  // The text in the box's form is let go before the splitter runs.
  const Text text = to_text(report_text_from_bytes(answer.bytes));
  split_bulletin(text, [&](const BulletinReport& report) {
    Kept one{to_utf8(report.text), to_utf8(report.station), report.kind,  report.nil,
             report.line,          report.offset,           std::nullopt, codes.size()};
    // What a query for forecasts answers is forecasts, whatever their first groups.
    if (product == Product::kForecasts) one.kind = ReportKind::kForecast;
    if (!one.nil && one.kind == ReportKind::kObservation) {
      one.observed = observed_at(report.text, reference, groups, values);
    }
    one.code = static_cast<std::size_t>(std::find(codes.begin(), codes.end(), one.station) -
                                        codes.begin());
    kept.push_back(std::move(one));
  });
  // A report without a time comes first among its code's; those not asked for keep their order.
  const auto order = [unasked = codes.size()](const Kept& report) {
    const auto time = report.code == unasked
                          ? std::chrono::sys_seconds::min()
                          : report.observed.value_or(std::chrono::sys_seconds::min());
    return std::pair(report.code, time);
  };
  std::stable_sort(kept.begin(), kept.end(),
                   [&order](const Kept& a, const Kept& b) { return order(a) < order(b); });
  return kept;
}

// `kept` as the printer takes it; its texts are written into `text` and `station`.
BulletinReport as_bulletin_report(const Kept& kept, Text& text, Text& station) {
  decode_text_into(kept.text, CodePage::kUtf8, text);
  decode_text_into(kept.station, CodePage::kUtf8, station);
  BulletinReport report;
  report.text = text;
  report.station = station;
  report.kind = kept.kind;
  report.nil = kept.nil;
  report.line = kept.line;
  report.offset = kept.offset;
  return report;
}

// Fetches and prints one product; returns the exit status of what it did.
int fetch_product(Printer& printer, const StationFetch& run, Product product) {
  const fetch::Fetched fetched =
      fetch::fetch({product, run.codes, product == Product::kReports ? run.hours : 0}, run.options);
  if (!fetched.failure.empty()) printer.tell(fetched.failure);
  if (!fetched.answer) return product == Product::kReports ? kCannotRun : kStopped;
  if (const std::string notice = fetch::saved_copy_notice(fetched, product); !notice.empty()) {
    printer.tell(notice);
  }
  const fetch::Answer& answer = *fetched.answer;
  printer.start_answer(decode_text(answer.url), fetch::iso_8601(answer.fetched), answer.saved_copy);
  // A report gives only its day of the month: the answer's day dates it, unless --date does.
  printer.set_reference_date(
      run.date.value_or(std::chrono::floor<std::chrono::days>(answer.fetched)));

  int status = kAllDecoded;
  const std::vector<Kept> reports = reports_of(answer, product, run.codes);
  std::vector<bool> answered(run.codes.size(), false);
  Text text;
  Text station_text;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const Kept& report = reports[i];
    if (report.code < answered.size() && !report.nil) answered[report.code] = true;
    const bool observation = report.kind == ReportKind::kObservation && !report.nil;
    std::optional<std::chrono::minutes> age;
    if (observation && report.observed) age = fetch::report_age(fetched, *report.observed);
    if (!printer.print(as_bulletin_report(report, text, station_text),
                       age ? std::optional<long long>(age->count()) : std::nullopt)) {
      status = kStopped;
    }
    if (!age) continue;
    const std::string& station = report.station;
    const bool latest = i + 1 == reports.size() || reports[i + 1].code != report.code ||
                        report.code == run.codes.size();
    if (latest && *age > fetch::kOldReport) {
      printer.tell(fetch::old_report_warning(station, *age));
    } else if (printer.form() == Form::kPlain) {
      printer.tell(fetch::age_notice(station, *age));
    }
  }
  for (std::size_t code = 0; code < run.codes.size(); ++code) {
    if (answered[code]) continue;
    if (product == Product::kForecasts) {
      printer.tell("Нет прогноза " + run.codes[code] + ".");
      continue;
    }
    printer.tell(fetch::no_reports_notice(run.codes[code], run.hours));
    status = kStopped;
  }
  return status;
}

}  // namespace

int fetch_stations(Printer& printer, const StationFetch& run) {
  int status = fetch_product(printer, run, Product::kReports);
  if (printer.mode() == Mode::kFull) {
    status = std::max(status, fetch_product(printer, run, Product::kForecasts));
  }
  printer.flush();
  return status;
}

}  // namespace vorlaks::cli
