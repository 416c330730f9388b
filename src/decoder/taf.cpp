#include "taf.h"

#include <algorithm>
#include <span>
#include <vector>

#include "failure.h"
#include "full_body.h"
#include "remarks_full.h"
#include "sky.h"
#include "taf_elements.h"
#include "taf_notes.h"
#include "taf_periods.h"
#include "visibility.h"
#include "weather.h"
#include "wind.h"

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
    {U"NIL", U"Прогноза нет."},
    {U"CNL", U"Прогноз отменён."},
    // In a forecast NSW says what will not happen, not what has ended.
    {U"NSW", U"Значительных явлений погоды не ожидается."},
    {U"AMD", kAmended},
    {U"COR", kCorrected},
    {U"TAF", kForecast},
};

// The most groups one reading takes ("NXT FCST WILL BE ISSUED AT 181445Z" is seven).
constexpr std::size_t kGroupsAhead = 8;

// The groups handed to the report pass's decoders are checked to hold digits and letters
// only, so the decimal separator never matters to them.
constexpr char32_t kSeparator = U'.';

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

// "FEW030", "BKN020CB", "SCT025TCU", "OVC010///": an amount, three digits of base, and a
// type or none. The sky stage reads only these: a base of two digits or a type it does not
// know would otherwise be read as something else.
bool is_cloud_layer(TextView group) {
  if (group.size() < 6) return false;
  const TextView amount = group.substr(0, 3);
  if (amount != U"FEW" && amount != U"SCT" && amount != U"BKN" && amount != U"OVC") return false;
  if (!all_digits(group.substr(3, 3))) return false;
  const TextView type = group.substr(6);
  return type.empty() || type == U"CB" || type == U"TCU" || type == U"///";
}

// "10KM", "M5KM", "P10KM". The report pass writes these in the same words, but it loses
// "more than" before a single digit (P5KM).
std::optional<Reading> read_kilometres(TextView group) {
  if (!group.ends_with(U"KM")) return std::nullopt;
  TextView number = group.substr(0, group.size() - 2);
  TextView lead = U"Видимость ";
  if (number.starts_with(U'M') || number.starts_with(U'P')) {
    lead = number.front() == U'M' ? U"Видимость менее " : U"Видимость более ";
    number.remove_prefix(1);
  }
  if (number.size() > 2 || !all_digits(number)) return std::nullopt;
  return Reading{cat(lead, number, U" км.")};
}

// "P6SM", "2SM", "1/2SM", "M1/4SM", and "1" followed by "1/2SM". The report pass writes
// these with the same numbers, but it loses "more than" in P6SM, which a forecast for an
// aerodrome in good weather nearly always holds.
std::optional<Reading> read_miles(std::span<const TextView> groups) {
  constexpr TextView kMiles = U"SM";
  TextView whole;
  TextView fraction;
  TextView lead = U"Видимость ";
  int count = 1;
  if (is_miles_and_fraction(groups)) {
    whole = groups[0];
    fraction = groups[1].substr(0, groups[1].size() - kMiles.size());
    count = 2;
  } else if (is_statute_miles(groups.front())) {
    TextView miles = groups.front().substr(0, groups.front().size() - kMiles.size());
    if (miles.starts_with(U'M') || miles.starts_with(U'P')) {
      lead = miles.front() == U'M' ? U"Видимость менее " : U"Видимость более ";
      miles.remove_prefix(1);
    }
    (miles.find(U'/') == TextView::npos ? whole : fraction) = miles;
  } else {
    return std::nullopt;
  }
  const auto distance = miles_text(whole, fraction);
  if (!distance) return std::nullopt;
  return Reading{cat(lead, *distance, U"."), count};
}

// One forecast, group by group. `k_` walks the groups as written, which stay valid whatever
// is written over them; `out_` is where the entry of group `k_` stands in the list, which
// shortens when a line stands for several groups and grows by the cloud-type lines.
class ForecastWalk {
 public:
  explicit ForecastWalk(GroupList& groups) : groups_(groups) {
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
    if (k_ < end_ && is_station(input_[k_])) write_line(kStation, input_[k_], U".");
    read_type_words();  // "EGXE TAF 011221", as some old bulletins have it
    if (k_ < end_ && looks_like_issue_time(input_[k_])) {
      if (const auto time = day_time(input_[k_])) {
        write_line(kIssued, *time, kUtc);
      } else {
        leave();
      }
    }
    if (k_ < end_) {
      if (const auto form = period_form_of(input_[k_])) {
        form_ = *form;
        write_line(*read_validity(input_[k_]));
      }
    }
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
      std::optional<Reading> remark = read_forecast_note(ahead);
      if (!remark) remark = read_remark(ahead);
      if (remark) {
        write(*remark);
      } else {
        leave();  // free text
      }
      return;
    }
    if (const auto change = read_change(ahead, form_)) {
      groups_.replace(out_, change->line);
      return consumed(change->groups);
    }
    if (const Named* word = starts_a_word(group.front()) ? word_of(group) : nullptr) {
      // An AMD may begin a note ("AMD NOT SKED").
      if (auto note = group == U"AMD" ? read_forecast_note(ahead) : std::nullopt) {
        return write(*note);
      }
      return write_line(word->name);
    }
    if (group == U"RMK") {
      in_remarks_ = true;
      return write_line(kRemarksRead);
    }
    if (auto note = read_forecast_note(ahead)) return write(*note);
    if (auto element = read_forecast_element(ahead)) return write(*element);
    if (read_by_report_stages(ahead)) return;
    if (auto miles = read_miles(ahead)) return write(*miles);
    if (auto kilometres = read_kilometres(group)) return write(*kilometres);
    if (auto body = read_body_group(ahead)) return write(*body);
    leave();
  }

  // The groups that reports hold as well, read by the report pass's own decoders where the
  // entry stands, and checked first to be of their exact form.
  bool read_by_report_stages(std::span<const TextView> ahead) {
    const TextView group = ahead.front();
    const char32_t first = group.front();
    const bool digit = is_digit(first);
    if ((digit || first == U'V' || first == U'/') && is_wind(group)) {
      return by_stage(
          [&] { static_cast<void>(decode_wind(groups_, out_, kSeparator, expected_.wind)); });
    }
    if ((digit && is_visibility_metres(group)) || group == U"CAVOK") {
      return by_stage([&] {
        static_cast<void>(decode_visibility(groups_, out_, kSeparator, expected_.visibility));
      });
    }
    if (group == U"WND" && ahead.size() > 1) {
      // "WND 060V140", "WND 33009KT": the word only says that the group after it is a wind.
      const TextView wind = ahead[1];
      if (!is_variable_direction(wind) && !is_wind(wind)) return false;
      groups_.erase(out_);
      ++k_;
      return by_stage([&] {
        static_cast<void>(is_wind(wind) ? decode_wind(groups_, out_, kSeparator, expected_.wind)
                                        : decode_variable_direction(groups_, out_));
      });
    }
    const ScanRange here{out_, out_ + 1};
    if (is_cloud_layer(group) || group == U"SKC" || group == U"CLR") {
      if (!by_stage([&] { decode_sky(groups_, here, kSeparator, expected_.clouds); })) return false;
      // The sky sentence gives the amount and the base; the type is a line of its own.
      if (const auto type = group.size() > 6 ? cloud_type_line(group) : std::nullopt) {
        groups_.insert(out_, *type);
        ++out_;
      }
      return true;
    }
    return by_stage([&] { decode_weather(groups_, here, expected_.weather); });
  }

  // Runs a report pass's decoder on the entry of the current group; true when it rewrote it.
  // Those decoders stop a report on a malformed group; a forecast goes on with the group as
  // written.
  template <typename Stage>
  bool by_stage(const Stage& stage) {
    try {
      stage();
    } catch (const DecodeFailure&) {
      groups_.replace(out_, input_[k_]);
      return false;
    }
    if (groups_.read(out_) == input_[k_]) return false;
    ++out_;
    ++k_;
    return true;
  }

  // The line of `reading` in place of the current group and the groups it stands for.
  void write(const Reading& reading) {
    groups_.replace(out_, reading.line);
    consumed(reading.groups);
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
  // What the report stages read from a forecast's groups: a forecast is no observation, so it
  // has no values, and these go nowhere.
  ReportValues expected_;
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

void decode_forecast(GroupList& groups, const NoticeHandler& notice) {
  ForecastWalk(groups).run(notice);
}

}  // namespace vorlaks
