#include "bulletin.h"

#include <algorithm>
#include <utility>

#include "fields.h"
#include "unit_scan.h"

namespace vorlaks {

namespace {

// The words the rules know, compared character for character with a line's characters in
// either form the lines come in.
constexpr TextView kMetar = U"METAR";
constexpr TextView kSpeci = U"SPECI";
constexpr TextView kTaf = U"TAF";
constexpr TextView kTafAmended = U"TAF AMD";
constexpr TextView kTafCorrected = U"TAF COR";
constexpr TextView kNil = U"NIL";

bool is_capital(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

template <typename View>
bool is(View field, TextView word) {
  if (field.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (char32_t{field[i]} != word[i]) return false;
  }
  return true;
}

template <typename View>
bool starts_with(View line, TextView word) {
  return line.size() >= word.size() && is(line.substr(0, word.size()), word);
}

// Where the report's closing "=" stands in `t`; the size of `t` when it has none.
template <typename View>
std::size_t find_close(View t) {
  return find_unit(t, 0, [](auto unit) { return char32_t{unit} == U'='; });
}

template <typename View>
bool all_digits(View t) {
  return std::all_of(t.begin(), t.end(), [](auto unit) { return is_digit(unit); });
}

template <typename View>
bool is_type_word(View field) {
  return is(field, kMetar) || is(field, kSpeci) || is(field, kTaf);
}

// A location indicator: UUEE, K7W4, KI43.
template <typename View>
bool is_station_code(View field) {
  if (field.size() != 4 || !is_capital(field[0])) return false;
  const View rest = field.substr(1);
  return std::all_of(rest.begin(), rest.end(),
                     [](auto unit) { return is_capital(unit) || is_digit(unit); });
}

// ddhhmmZ, as far as its shape goes.
template <typename View>
bool is_time_group(View field) {
  return field.size() == 7 && char32_t{field[6]} == U'Z' && all_digits(field.substr(0, 6));
}

// The second field of a line whose first is `first`; "" when there is none.
template <typename View>
View second_field(const FieldSplitOf<View>& first) {
  return first.rest ? split_field(*first.rest).field : View{};
}

// TTAAii CCCC YYGGgg, then perhaps BBB: SAUS70 KWBC 060000, SPZZ40 KAWN 060015 RRB. `first`
// is the line's first field, as split_field gives it.
template <typename View>
bool is_heading(View line, const FieldSplitOf<View>& designator) {
  // 18 characters, or 22 with a BBB: most lines are told by their length alone.
  if (line.size() != 18 && line.size() != 22) return false;
  const View tt = designator.field;
  if (tt.size() != 6 || !is_capital(tt[0]) || !is_capital(tt[1]) || !is_capital(tt[2]) ||
      !is_capital(tt[3]) || !is_digit(tt[4]) || !is_digit(tt[5]) || !designator.rest) {
    return false;
  }
  const auto centre = split_field(*designator.rest);
  if (!is_station_code(centre.field) || !centre.rest) return false;
  const auto time = split_field(*centre.rest);
  if (time.field.size() != 6 || !all_digits(time.field)) return false;
  if (!time.rest) return true;
  const View bbb = *time.rest;
  return bbb.size() == 3 && is_capital(bbb[0]) && is_capital(bbb[1]) && is_capital(bbb[2]);
}

// A heading of forecasts: TTAAii FT.... (long-period TAF) or FC.... (short-period TAF).
template <typename View>
bool heads_forecasts(View heading) {
  return starts_with(heading, U"FT") || starts_with(heading, U"FC");
}

// A line the transmission adds: a sequence number such as 410, or ZCZC / NNNN, which open
// and close a message; `first` is its first field.
template <typename View>
bool is_channel_line(View line, View first) {
  if (line.size() == 3 && all_digits(line)) return true;
  return is(first, U"ZCZC") || is(first, U"NNNN");
}

// The word a type line gives the reports after it; empty when `line` is no type line.
template <typename View>
TextView type_line_word(View line) {
  // METAR, SPECI, TAF and TAF AMD or COR: other lines are told by their length alone.
  if (line.size() != 3 && line.size() != 5 && line.size() != 7) return {};
  for (const TextView word : {kMetar, kSpeci, kTaf, kTafAmended, kTafCorrected}) {
    if (is(line, word)) return word;
  }
  return {};
}

// Whether a line whose first field is `first` ends the open report before it by starting
// one of its own: a type word first, or a station code and then a time group or NIL.
// Continuation lines that are not indented begin with groups such as A2965=, NOSIG= or
// RERA NOSIG=, never with these.
template <typename View>
bool opens_report(const FieldSplitOf<View>& first) {
  if (is_type_word(first.field)) return true;
  if (!is_station_code(first.field)) return false;
  View second = second_field(first);
  second = second.substr(0, find_close(second));
  return is_time_group(second) || is(second, kNil);
}

// Whether a line with no report open before it starts one: its first field is a type word
// or a station code. Anything else is free text (a title, a stray group).
template <typename View>
bool begins_report(View first) {
  return is_type_word(first) || is_station_code(first);
}

template <typename View>
View trimmed_end(View t) {
  while (!t.empty() && char32_t{t.back()} <= U' ') t.remove_suffix(1);
  return t;
}

template <typename View>
bool is_opening_word(View field) {
  return is_type_word(field) || is(field, U"COR") || is(field, U"AMD");
}

// The report's station: its first field after the words METAR, SPECI, TAF, COR and AMD,
// or its last field when it has no other. `alone` tells that it is the last field and one
// of those words, so that a continuation line may still bring the station.
template <typename View>
struct StationField {
  View field;
  std::optional<View> rest;
  bool alone = false;
};

template <typename View>
StationField<View> station_field(View text) {
  auto split = split_field(text);
  while (is_opening_word(split.field) && split.rest) split = split_field(*split.rest);
  return {split.field, split.rest, is_opening_word(split.field)};
}

// Whether the characters of a station field are `station`'s. A field with a surrogate is
// left to the report's end, where its text is compared in characters.
bool may_be(TextView field, TextView station) { return field == station; }
bool may_be(FileTextView field, TextView station) {
  if (std::any_of(field.begin(), field.end(),
                  [](char16_t u) { return (u & 0xF800u) == 0xD800u; })) {
    return true;
  }
  return is(field, station);
}

void append(Text& text, TextView part) { text += part; }
void append(Text& text, FileTextView part) { text += to_text(part); }

}  // namespace

BulletinSplitter::BulletinSplitter(BulletinReportHandler on_report)
    : on_report_(std::move(on_report)) {}

BulletinSplitter::BulletinSplitter(BulletinReportHandler on_report, TextView station)
    : on_report_(std::move(on_report)), station_(Text(station)) {}

void BulletinSplitter::take_line(TextView line) { take(line, find_close(line)); }

void BulletinSplitter::take_lines(FileTextView text) {
  for (std::size_t start = 0;;) {
    const std::size_t end = find_unit(text, start, [](char16_t unit) { return is_line_end(unit); });
    const FileTextView line = text.substr(start, end - start);
    take(line, find_close(line));
    if (end == text.size()) return;
    start = end + 1;
  }
}

template <typename View>
void BulletinSplitter::take(View line, std::size_t close) {
  ++line_;
  const std::size_t offset = next_offset_;
  next_offset_ += line.size() + 1;
  take_piece(line, offset, close);
}

void BulletinSplitter::finish() { end_report(); }

template <typename View>
void BulletinSplitter::take_piece(View piece, std::size_t offset, std::size_t piece_close) {
  // A line, and then what follows each "=" in it, until a piece closes no report.
  for (;;) {
    const View content = trimmed(piece);
    if (content.empty()) return;
    const auto lead = static_cast<std::size_t>(content.data() - piece.data());
    const std::size_t content_offset = offset + lead;
    // A "=" is no blank, so it lies inside the content.
    const std::size_t close = piece_close < piece.size() ? piece_close - lead : content.size();
    // The first field, which most of the rules look at.
    const FieldSplitOf<View> first = split_field(content);
    if (is_heading(content, first)) {
      end_report();
      ++bulletin_;
      type_word_ = {};
      forecasts_ = heads_forecasts(content);
      return;
    }
    if (is_channel_line(content, first.field)) {
      end_report();
      return;
    }
    if (const TextView word = type_line_word(content); !word.empty()) {
      end_report();
      type_word_ = word;
      forecasts_ = word.starts_with(kTaf);
      return;
    }
    const bool indented = char32_t{piece.front()} <= U' ';
    const View before_close = content.substr(0, close);
    if (open_ && (indented || !opens_report(first))) {
      continue_report(before_close);
    } else {
      end_report();
      if (!begins_report(first.field)) return;
      // Its first field, a type word or a station code, holds no "=": the part's too.
      start_report(before_close, first.field, content_offset);
    }
    if (close == content.size()) return;
    end_report();
    piece = content.substr(close + 1);
    offset = content_offset + close + 1;
    piece_close = find_close(piece);
  }
}

template <typename View>
void BulletinSplitter::start_report(View part, View first, std::size_t offset) {
  open_ = true;
  report_line_ = line_;
  report_offset_ = offset;
  const bool typed = is_type_word(first);
  if (typed) {
    kind_ = is(first, kTaf) ? ReportKind::kForecast : ReportKind::kObservation;
  } else {
    kind_ = forecasts_ ? ReportKind::kForecast : ReportKind::kObservation;
  }
  if (station_) {
    // The type word in front is one of the words before the station, so the line alone
    // tells the station unless it holds nothing else; a first field that is no such word
    // is the station.
    const StationField<View> station = is_opening_word(first)
                                           ? station_field(trimmed_end(part))
                                           : StationField<View>{first, std::nullopt, false};
    copying_ = station.alone || may_be(station.field, *station_);
    if (!copying_) return;
  }
  text_.clear();
  if (!typed && !type_word_.empty()) {
    text_ = type_word_;
    text_ += U' ';
  }
  append(text_, part);
}

template <typename View>
void BulletinSplitter::continue_report(View part) {
  if (!copying_ || trimmed(part).empty()) return;
  // One space at the join, whatever the line before ended with.
  text_.resize(trimmed_end(TextView(text_)).size());
  text_ += U' ';
  append(text_, trimmed(part));
}

void BulletinSplitter::end_report() {
  if (!open_) return;
  open_ = false;
  if (!copying_) return;
  BulletinReport report;
  report.text = trimmed_end(TextView(text_));
  report.kind = kind_;
  report.line = report_line_;
  report.offset = report_offset_;
  report.bulletin = bulletin_;

  const ReportOpening opening = read_opening(report.text);
  report.station = opening.station;
  if (station_ && report.station != *station_) return;
  report.nil = opening.nil;
  on_report_(report);
}

ReportOpening read_opening(TextView text) {
  text = trimmed_end(text.substr(0, find_close(text)));
  const StationField<TextView> station = station_field(text);
  ReportOpening opening{.station = station.field, .forecast = split_field(text).field == kTaf};
  // The station, perhaps one group (the time), then NIL and nothing else.
  if (station.rest) {
    const FieldSplit after = split_field(*station.rest);
    if (!after.rest) {
      opening.nil = after.field == kNil;
    } else {
      const FieldSplit last = split_field(*after.rest);
      opening.nil = !last.rest && last.field == kNil;
    }
  }
  return opening;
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
