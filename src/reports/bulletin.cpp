#include "bulletin.h"

#include <utility>

#include "fields.h"

namespace vorlaks {

namespace {

constexpr TextView kMetar = U"METAR";
constexpr TextView kSpeci = U"SPECI";
constexpr TextView kTaf = U"TAF";
constexpr TextView kTafAmended = U"TAF AMD";
constexpr TextView kTafCorrected = U"TAF COR";
constexpr TextView kNil = U"NIL";

bool is_capital(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool all_digits(TextView t) {
  for (const char32_t c : t) {
    if (!is_digit(c)) return false;
  }
  return true;
}

bool is_type_word(TextView field) { return field == kMetar || field == kSpeci || field == kTaf; }

// A location indicator: UUEE, K7W4, KI43.
bool is_station_code(TextView field) {
  if (field.size() != 4 || !is_capital(field[0])) return false;
  for (const char32_t c : field.substr(1)) {
    if (!is_capital(c) && !is_digit(c)) return false;
  }
  return true;
}

// ddhhmmZ, as far as its shape goes.
bool is_time_group(TextView field) {
  return field.size() == 7 && field[6] == U'Z' && all_digits(field.substr(0, 6));
}

// The second field of `line`, which has a space after its first; "" when there is none.
TextView second_field(TextView line) {
  const FieldSplit first = split_field(line);
  return first.rest ? split_field(*first.rest).field : TextView{};
}

// TTAAii CCCC YYGGgg, then perhaps BBB: SAUS70 KWBC 060000, SPZZ40 KAWN 060015 RRB.
bool is_heading(TextView line) {
  const FieldSplit designator = split_field(line);
  const TextView tt = designator.field;
  if (tt.size() != 6 || !is_capital(tt[0]) || !is_capital(tt[1]) || !is_capital(tt[2]) ||
      !is_capital(tt[3]) || !is_digit(tt[4]) || !is_digit(tt[5]) || !designator.rest) {
    return false;
  }
  const FieldSplit centre = split_field(*designator.rest);
  if (!is_station_code(centre.field) || !centre.rest) return false;
  const FieldSplit time = split_field(*centre.rest);
  if (time.field.size() != 6 || !all_digits(time.field)) return false;
  if (!time.rest) return true;
  const TextView bbb = *time.rest;
  return bbb.size() == 3 && is_capital(bbb[0]) && is_capital(bbb[1]) && is_capital(bbb[2]);
}

// A heading of forecasts: TTAAii FT.... (long-period TAF) or FC.... (short-period TAF).
bool heads_forecasts(TextView heading) {
  return heading.starts_with(U"FT") || heading.starts_with(U"FC");
}

// A line the transmission adds: a sequence number such as 410, or ZCZC / NNNN, which open
// and close a message.
bool is_channel_line(TextView line) {
  if (line.size() == 3 && all_digits(line)) return true;
  const TextView first = split_field(line).field;
  return first == U"ZCZC" || first == U"NNNN";
}

// The word a type line gives the reports after it; empty when `line` is no type line.
TextView type_line_word(TextView line) {
  for (const TextView word : {kMetar, kSpeci, kTaf, kTafAmended, kTafCorrected}) {
    if (line == word) return word;
  }
  return {};
}

// Whether a line ends the open report before it by starting one of its own: a type word
// first, or a station code and then a time group or NIL. Continuation lines that are not
// indented begin with groups such as A2965=, NOSIG= or RERA NOSIG=, never with these.
bool opens_report(TextView line) {
  const TextView first = split_field(line).field;
  if (is_type_word(first)) return true;
  if (!is_station_code(first)) return false;
  TextView second = second_field(line);
  second = second.substr(0, second.find(U'='));
  return is_time_group(second) || second == kNil;
}

// Whether a line with no report open before it starts one: its first field is a type word
// or a station code. Anything else is free text (a title, a stray group).
bool begins_report(TextView line) {
  const TextView first = split_field(line).field;
  return is_type_word(first) || is_station_code(first);
}

TextView trimmed_end(TextView t) {
  while (!t.empty() && t.back() <= U' ') t.remove_suffix(1);
  return t;
}

bool is_opening_word(TextView field) {
  return is_type_word(field) || field == U"COR" || field == U"AMD";
}

}  // namespace

BulletinSplitter::BulletinSplitter(BulletinReportHandler on_report)
    : on_report_(std::move(on_report)) {}

void BulletinSplitter::take_line(TextView line) {
  ++line_;
  const std::size_t offset = next_offset_;
  next_offset_ += line.size() + 1;
  take_piece(line, offset);
}

void BulletinSplitter::finish() { end_report(); }

void BulletinSplitter::take_piece(TextView piece, std::size_t offset) {
  // A line, and then what follows each "=" in it, until a piece closes no report.
  for (;;) {
    const TextView content = trimmed(piece);
    if (content.empty()) return;
    const std::size_t content_offset =
        offset + static_cast<std::size_t>(content.data() - piece.data());
    if (is_heading(content)) {
      end_report();
      ++bulletin_;
      type_word_ = {};
      forecasts_ = heads_forecasts(content);
      return;
    }
    if (is_channel_line(content)) {
      end_report();
      return;
    }
    if (const TextView word = type_line_word(content); !word.empty()) {
      end_report();
      type_word_ = word;
      forecasts_ = word.starts_with(kTaf);
      return;
    }
    const bool indented = piece.front() <= U' ';
    const std::size_t close = content.find(U'=');
    const TextView before_close = content.substr(0, close);
    if (open_ && (indented || !opens_report(content))) {
      continue_report(before_close);
    } else {
      end_report();
      // Its first field, a type word or a station code, holds no "=".
      if (!begins_report(content)) return;
      start_report(before_close, content_offset);
    }
    if (close == TextView::npos) return;
    end_report();
    piece = content.substr(close + 1);
    offset = content_offset + close + 1;
  }
}

void BulletinSplitter::start_report(TextView part, std::size_t offset) {
  open_ = true;
  report_line_ = line_;
  report_offset_ = offset;
  text_.clear();
  const TextView first = split_field(part).field;
  if (is_type_word(first)) {
    kind_ = first == kTaf ? ReportKind::kForecast : ReportKind::kObservation;
  } else {
    kind_ = forecasts_ ? ReportKind::kForecast : ReportKind::kObservation;
    if (!type_word_.empty()) {
      text_ = type_word_;
      text_ += U' ';
    }
  }
  text_ += part;
}

void BulletinSplitter::continue_report(TextView part) {
  if (trimmed(part).empty()) return;
  // One space at the join, whatever the line before ended with.
  text_.resize(trimmed_end(text_).size());
  join_continuation(text_, part);
}

void BulletinSplitter::end_report() {
  if (!open_) return;
  open_ = false;
  BulletinReport report;
  report.text = trimmed_end(text_);
  report.kind = kind_;
  report.line = report_line_;
  report.offset = report_offset_;
  report.bulletin = bulletin_;

  FieldSplit split = split_field(report.text);
  while (is_opening_word(split.field) && split.rest) split = split_field(*split.rest);
  report.station = split.field;
  // The station, perhaps one group (the time), then NIL and nothing else.
  if (split.rest) {
    const FieldSplit after = split_field(*split.rest);
    if (!after.rest) {
      report.nil = after.field == kNil;
    } else {
      const FieldSplit last = split_field(*after.rest);
      report.nil = !last.rest && last.field == kNil;
    }
  }
  on_report_(report);
}

void split_bulletin(TextView text, const BulletinReportHandler& on_report) {
  BulletinSplitter splitter(on_report);
  while (!text.empty()) {
    const std::size_t end = text.find(U'\n');
    splitter.take_line(text.substr(0, end));
    if (end == TextView::npos) break;
    text.remove_prefix(end + 1);
  }
  splitter.finish();
}

}  // namespace vorlaks
