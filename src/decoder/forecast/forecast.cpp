#include "decoder/forecast/forecast.h"

#include <algorithm>
#include <span>
#include <vector>

#include "decoder/forecast/elements.h"
#include "decoder/forecast/notes.h"
#include "decoder/forecast/periods.h"
#include "decoder/full/body_readers.h"
#include "decoder/full/clock.h"
#include "decoder/full/group_forms.h"
#include "decoder/full/remark_readers.h"
#include "decoder/full/stage_runner.h"
#include "decoder/stages/sky.h"
#include "decoder/stages/visibility.h"
#include "decoder/stages/weather.h"
#include "decoder/stages/wind.h"

namespace vorlaks {

namespace {

constexpr TextView kForecast = U"Прогноз погоды по аэродрому.";
constexpr TextView kAmendedForecast = U"Уточнённый прогноз погоды по аэродрому.";
constexpr TextView kCorrectedForecast = U"Исправленный прогноз погоды по аэродрому.";
constexpr TextView kAmended = U"Уточнённый прогноз.";
constexpr TextView kCorrected = U"Исправленный прогноз.";
constexpr TextView kStation = U"Аэродром ";
constexpr TextView kIssued = U"Выпущен ";
constexpr TextView kUtc = U" UTC.";

// Words that make a line of their own wherever they stand.
constexpr Named kWords[] = {
    {U"NIL", U"Прогноза нет."}, {U"CNL", U"Прогноз отменён."}, {U"AMD", kAmended},
    {U"COR", kCorrected},       {U"TAF", kForecast},
};

// The most groups one reading takes ("NXT FCST WILL BE ISSUED AT 181445Z" is seven).
constexpr std::size_t kGroupsAhead = 8;

// The groups handed to the report pass's decoders are checked to hold digits and letters
// only, so the decimal separator never matters to them.
constexpr char32_t kSeparator = U'.';

// The line of each reading, written in room that one forecast after another on the same
// thread keeps.
thread_local Line forecast_line;

bool is_capital(char32_t c) { return c >= U'A' && c <= U'Z'; }

// Whether a word of kWords may begin with `c`.
bool starts_a_word(char32_t c) { return c == U'A' || c == U'C' || c == U'N' || c == U'T'; }

const Named* word_of(TextView group) { return find_code(std::span<const Named>(kWords), group); }

// A location indicator: UUEE, K7W4, and the three letters of some old bulletins (TOP).
bool is_station(TextView group) {
  if (group.size() < 3 || group.size() > 4 || !is_capital(group[0])) return false;
  if (word_of(group) != nullptr) return false;
  return std::all_of(group.begin() + 1, group.end(),
                     [](char32_t c) { return is_capital(c) || is_digit(c); });
}

// An issue time as far as its shape goes: digits, then "Z". One of the wrong length or with
// a value out of range is malformed and stays as written.
bool looks_like_issue_time(TextView group) {
  return group.size() >= 5 && group.back() == U'Z' && all_digits(group.substr(0, group.size() - 1));
}

// A visibility in metres: "9999" (10 km or more), or a value in the steps it is forecast in.
// Four digits of another value are some other number ("AFT 1315", an hour of the old forms).
bool is_visibility_metres(TextView group) {
  if (group.size() != 4 || !all_digits(group)) return false;
  return group == U"9999" || is_visibility_step(*digits_value(group));
}

// "P" or "M" before a number: the bound it sets, and the number after it.
Bound cut_bound(TextView& number) {
  const Bound bound = bound_of(number.empty() ? U'\0' : number.front());
  if (bound != Bound::kNone) number.remove_prefix(1);
  return bound;
}

// "10KM", "M5KM", "P10KM". The report pass writes these in the same words, but it loses
// "more than" before a single digit (P5KM).
int read_kilometres(Groups groups, Line& line) {
  const TextView group = groups.front();
  if (!group.ends_with(U"KM")) return 0;
  TextView number = group.substr(0, group.size() - 2);
  const Bound bound = cut_bound(number);
  if (number.size() > 2 || !all_digits(number)) return 0;
  return write_line(line, 1, U"Видимость ", bound_words(bound), number, U" км.");
}

// The report pass's stages on the one group at the front of a list of their own: what a
// forecast expects is no observation, so their values go nowhere.
void decode_wind_at_front(GroupList& groups) {
  WindValues expected;
  static_cast<void>(decode_wind(groups, 0, kSeparator, expected));
}
void decode_variable_direction_at_front(GroupList& groups) {
  static_cast<void>(decode_variable_direction(groups, 0));
}
void decode_visibility_at_front(GroupList& groups) {
  VisibilityValues expected;
  static_cast<void>(decode_visibility(groups, 0, kSeparator, expected));
}
void decode_sky_at_front(GroupList& groups) {
  std::vector<CloudLayer> expected;
  decode_sky(groups, ScanRange{0, 1, 0}, kSeparator, expected);
}
void decode_weather_at_front(GroupList& groups) {
  std::vector<TextView> expected;
  decode_weather(groups, ScanRange{0, 1, 0}, expected);
}

// One forecast, group by group. `k_` walks the groups as written, which stay valid whatever
// is written over them; `out_` is where the entry of group `k_` stands in the list, which
// shortens when a line stands for several groups and grows by the cloud-type lines.
class ForecastWalk {
 public:
  ForecastWalk(GroupList& groups, const AerodromeContext& context)
      : groups_(groups), context_(context) {
    end_ = close_at_sign();
    input_.reserve(static_cast<std::size_t>(groups_.size()));
    for (int i = 0; i < groups_.size(); ++i) input_.push_back(groups_.read(i));
  }

  void run(const NoticeHandler& notice) {
    read_heading();
    while (k_ < end_) read_group();
    while (k_ < input_.size()) leave();  // after the closing "="
    if (!left_.empty() && notice) notice(groups_, cat(kForecastNoticeOpening, left_));
  }

 private:
  // Drops the "=" that closes the forecast from the first group that ends with it, or the
  // group that is only "="; returns how many groups the forecast has. A "=" inside a group
  // ("A=B") closes nothing.
  std::size_t close_at_sign() {
    for (int i = 0; i < groups_.size(); ++i) {
      TextView group = groups_.read(i);
      if (group.empty() || group.back() != U'=') continue;
      while (!group.empty() && group.back() == U'=') group.remove_suffix(1);
      if (group.empty()) {
        groups_.erase(i);
        return static_cast<std::size_t>(i);
      }
      groups_.replace(i, group);
      return static_cast<std::size_t>(i) + 1;
    }
    return static_cast<std::size_t>(groups_.size());
  }

  // TAF [AMD|COR], the station, the issue time and the validity period, each where it may be.
  void read_heading() {
    read_type_words();
    if (k_ < end_ && is_station(input_[k_])) {
      station_ = input_[k_];
      write_line(kStation, input_[k_], U".");
    }
    read_type_words();  // "EGXE TAF 011221", as some old bulletins have it
    if (k_ < end_ && looks_like_issue_time(input_[k_])) {
      if (const auto time = day_time(input_[k_])) {
        // Its remarks give times by their minutes within the hour it was issued in.
        const TextView issued = input_[k_];
        issued_ = {digits_value(issued.substr(0, 2)), digits_value(issued.substr(2, 2)),
                   digits_value(issued.substr(4, 2))};
        write_line(kIssued, *time, kUtc);
      } else {
        leave();
      }
    }
    if (k_ < end_) {
      if (const auto form = period_form_of(input_[k_])) {
        form_ = *form;
        static_cast<void>(read_validity(input_[k_], line_));
        add_local_validity(input_[k_]);
        write_line(TextView(line_));
      }
    }
  }

  // The validity line, which ends with its full stop, also in the aerodrome's local time when
  // the facts know its zone and the day the forecast was received dates it.
  void add_local_validity(TextView validity) {
    if (context_.facts == nullptr || !context_.reference_date || station_.empty()) return;
    const Aerodrome* const aerodrome = context_.facts->find(station_);
    if (aerodrome == nullptr) return;
    const auto issued = observation_time(issued_, *context_.reference_date);
    const auto instants =
        validity_instants(validity, issued ? std::chrono::floor<std::chrono::days>(*issued)
                                           : *context_.reference_date);
    if (!instants) return;
    const auto from = context_.facts->utc_offset(*aerodrome, instants->from);
    const auto to = context_.facts->utc_offset(*aerodrome, instants->to);
    if (!from || !to) return;
    line_.pop_back();
    append_local_validity(line_, *instants, from->offset, to->offset);
    line_.push_back(U'.');
  }

  void read_type_words() {
    while (k_ < end_) {
      const TextView group = input_[k_];
      if (group == U"TAF") {
        const TextView next = k_ + 1 < end_ ? input_[k_ + 1] : TextView{};
        if (next == U"AMD" || next == U"COR") {
          groups_.replace(out_, next == U"AMD" ? kAmendedForecast : kCorrectedForecast);
          consumed(2);
        } else {
          write_line(kForecast);
        }
      } else if (group == U"AMD" || group == U"COR") {
        write_line(group == U"AMD" ? kAmended : kCorrected);
      } else {
        return;
      }
    }
  }

  void read_group() {
    const TextView group = input_[k_];
    if (group.empty()) {
      leave();  // two spaces in a row: no group to name
      return;
    }
    const std::span<const TextView> ahead(input_.data() + k_, std::min(kGroupsAhead, end_ - k_));
    if (in_remarks_) {
      if (write(read_forecast_note(ahead, line_)) || write(read_remark(ahead, line_, issued_))) {
        return;
      }
      leave();  // free text
      return;
    }
    if (write(read_change(ahead, line_, form_))) return;
    if (const Named* word = starts_a_word(group.front()) ? word_of(group) : nullptr) {
      // An AMD may begin a note ("AMD NOT SKED").
      if (group == U"AMD" && write(read_forecast_note(ahead, line_))) return;
      return write_line(word->name);
    }
    if (group == U"RMK") {
      in_remarks_ = true;
      return write_line(kRemarksRead);
    }
    if (write(read_forecast_note(ahead, line_)) || write(read_forecast_element(ahead, line_)) ||
        read_by_report_stages(ahead) || write(read_statute_miles(ahead, line_, expected_)) ||
        write(read_kilometres(ahead, line_)) || write(read_body_group(ahead, line_, expected_))) {
      return;
    }
    leave();
  }

  // The groups that reports hold as well, read by the report pass's own stages, and checked
  // first to be of their exact form.
  bool read_by_report_stages(Groups ahead) {
    const TextView group = ahead.front();
    const char32_t first = group.front();
    const bool digit = is_digit(first);
    if ((digit || first == U'V' || first == U'/') && is_wind(group)) {
      return write(read_by_stage(ahead, 1, decode_wind_at_front, line_));
    }
    if ((digit && is_visibility_metres(group)) || group == U"CAVOK") {
      return write(read_by_stage(ahead, 1, decode_visibility_at_front, line_));
    }
    if (group == U"WND" && ahead.size() > 1) {
      // "WND 060V140", "WND 33009KT": the word only says that the group after it is a wind.
      const TextView wind = ahead[1];
      const Groups after = ahead.subspan(1);
      const int taken = is_wind(wind) ? read_by_stage(after, 1, decode_wind_at_front, line_)
                        : is_variable_direction(wind)
                            ? read_by_stage(after, 1, decode_variable_direction_at_front, line_)
                            : 0;
      return taken != 0 && write(taken + 1);
    }
    // Cloud layers are the full mode's own lines (body_readers.h), clear sky the sky stage's.
    if (group == U"SKC" || group == U"CLR") {
      return write(read_by_stage(ahead, 1, decode_sky_at_front, line_));
    }
    return write(read_by_stage(ahead, 1, decode_weather_at_front, line_));
  }

  // The line in place of the current group and the `taken` - 1 groups after it; false for
  // none.
  bool write(int taken) {
    if (taken == 0) return false;
    groups_.replace(out_, line_);
    consumed(taken);
    return true;
  }

  // The pieces joined, one line in place of the current group.
  template <typename... Pieces>
  void write_line(const Pieces&... pieces) {
    groups_.replace(out_, pieces...);
    consumed(1);
  }

  // The entry at `out_` was written for the current group and the `count` - 1 after it.
  void consumed(int count) {
    for (int n = 1; n < count; ++n) groups_.erase(out_ + 1);
    ++out_;
    k_ += static_cast<std::size_t>(count);
  }

  // The current group stays as written; the notice names it, unless it is a remark.
  void leave() {
    const TextView group = input_[k_];
    if (!group.empty() && !in_remarks_) {
      if (!left_.empty()) left_.push_back(U' ');
      left_.append(group);
    }
    ++out_;
    ++k_;
  }

  GroupList& groups_;
  std::vector<TextView> input_;  // the groups as written, valid until the list is cleared
  std::size_t end_ = 0;          // the groups after the closing "=" are not read
  std::size_t k_ = 0;
  int out_ = 0;
  PeriodForm form_ = PeriodForm::kDayHour;
  bool in_remarks_ = false;
  Text left_;
  Line& line_ = forecast_line;
  // What the readers read of a forecast's groups: a forecast is no observation, so it has no
  // values, and these go nowhere.
  ReportValues expected_;
  // When the forecast was issued, as its issue time gives it.
  ObservationTime issued_;
  const AerodromeContext& context_;
  TextView station_;  // as written; empty without one
};

}  // namespace

bool is_forecast(const GroupList& groups) {
  if (same(groups.read(0), U"TAF")) return true;
  // Every report is asked: the validity period, which a report's third group seldom looks
  // like, is tested first.
  const TextView validity = groups.read(2);
  if (validity.size() != 9 || validity[4] != U'/') return false;
  const TextView time = groups.read(1);
  return time.size() == 7 && looks_like_issue_time(time) && all_digits(validity.substr(0, 4)) &&
         all_digits(validity.substr(5));
}

void decode_forecast(GroupList& groups, const NoticeHandler& notice,
                     const AerodromeContext& context) {
  ForecastWalk(groups, context).run(notice);
}

}  // namespace vorlaks
