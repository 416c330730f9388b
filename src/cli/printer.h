// The report printer: decodes reports one at a time and writes them to standard output in
// the chosen form, with notices and errors on standard error.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "decoder/group_list.h"
#include "decoder/pass.h"
#include "reports/bulletin.h"
#include "reports/station_search.h"

namespace vorlaks::cli {

enum class Form { kPlain, kJson, kCsv };

// Plain: the entries of each report, one per line, a blank line between reports; notices
// and the error on standard error once the report's lines are out. JSON: one object per
// report and line, {"report":…,"entries":[…],"notices":[…],"error":null|"…","values":{…},
// "aerodrome":{…}}, the error as the error box shows it, the values null for a forecast and a
// NIL report, the aerodrome the directory's entry for the station (null when it has none).
// The full mode's lines of where and when come from the same directory.
// CSV: the header row, then one row per observation (see csv.h), also for a report whose
// pass stopped (the values read before the stop); a NIL report and a forecast have none.
// Notices and the error of a row go to standard error as in plain output. One group list
// and its buffers serve every report.
class Printer {
 public:
  // The reference date of the rows' dates is today in UTC until `set_reference_date`.
  Printer(Form form, char32_t decimal_separator, Mode mode);
  Printer(const Printer&) = delete;  // the notice handler points at this printer
  Printer& operator=(const Printer&) = delete;

  // Decodes and prints one report; false when its pass stopped with an error.
  bool print(TextView report);

  // The bulletin file whose reports come next, by the name that JSON output gives it.
  void start_file(TextView file);

  // Decodes and prints one report of that file; in JSON its object also tells "station",
  // "file", "line" and "offset", and a NIL report is an object with no entries and
  // "nil":true, which plain output leaves out. A forecast is read as one in the full mode,
  // whatever its first groups. False when its pass stopped.
  bool print(const BulletinReport& report);

  // The answer of a source whose reports come next: their JSON objects name its URL as
  // "file", and also tell "fetched" (`fetched`, the time of the answer), "cached" (from the
  // saved copy) and "age_minutes".
  void start_answer(TextView url, std::string_view fetched, bool cached);

  // Decodes and prints one report of that answer as `print(report)` does, its JSON object
  // telling `age_minutes` too (null when nothing). False when its pass stopped.
  bool print(const BulletinReport& report, std::optional<long long> age_minutes);

  [[nodiscard]] Mode mode() const { return options_.mode; }
  [[nodiscard]] Form form() const { return form_; }

  // The day the reports that follow were received: a report gives only the day of the month,
  // and its date is the latest one with that day that is not after this one.
  void set_reference_date(std::chrono::sys_days date) {
    reference_date_ = date;
    options_.reference_date = date;
  }

  // A line of its own, ahead of the report that follows: what --station found,
  // {"station":…,"found":true|false,"report":…|null,"offset":…|null}, where `offset` is
  // the characters before the found code in the file's text. CSV has no such line: a station
  // not found is told on standard error with the file's name that `start_file` gave.
  void print_found(TextView station, const std::optional<FoundReport>& found, std::size_t offset);

  // One line on standard error, after what standard output has so far.
  void tell(std::string_view line);

  void flush();

 private:
  std::span<const Text> notices() const;
  PassOutcome run(TextView report);
  // The entries, then the notices and the error on standard error; false when there is an
  // error.
  bool print_plain(const std::optional<Text>& error);
  // The row of an observation, `station` as the bulletin splitter read it or else as the pass
  // did, then the notices and the error on standard error; false when there is an error. No
  // row for a text that the full mode reads as a forecast.
  bool print_csv(TextView report, std::optional<TextView> station);
  // The notices and the error on standard error, after what standard output has so far;
  // false when there is an error.
  bool tell_outcome(const std::optional<Text>& error);
  // The object without its closing brace, so that more keys can follow; `values` null
  // when the text has none.
  void print_json_keys(TextView report, const std::optional<Text>& error,
                       const ReportValues* values);
  // The "aerodrome" key: the directory's entry for `station`, or null.
  void put_aerodrome(TextView station);
  // A report of a bulletin or an answer, whose JSON object ends with `more_keys`.
  bool print_report(const BulletinReport& report, std::string_view more_keys);

  Form form_;
  bool printed_any_ = false;
  Output out_;
  GroupList groups_;
  ReportValues values_;
  PassOptions options_;
  std::vector<Text> notices_;  // the first `notice_count_` are this report's
  std::size_t notice_count_ = 0;
  std::string err_;
  std::string file_json_;    // the file's name as a JSON string, written once for all reports
  std::string file_name_;    // the same in UTF-8, for what standard error tells of it
  std::string answer_keys_;  // "fetched" and "cached" of the answer, written once for all
  std::string more_keys_;    // the keys after "offset" of one report of an answer
  std::chrono::sys_days reference_date_;
};

}  // namespace vorlaks::cli
