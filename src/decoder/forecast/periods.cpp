#include "decoder/forecast/periods.h"

#include <algorithm>

#include "decoder/full/aerodrome_lines.h"
#include "decoder/full/clock.h"
#include "decoder/full/numbers.h"

namespace vorlaks {

namespace {

constexpr int kLastDay = 31;
constexpr int kLastHour = 24;  // a period may end at the end of a day

struct Indicator {
  TextView code;
  TextView opening;            // the line begins with it
  TextView after_probability;  // "Вероятность 30 %, временами"
};

constexpr Indicator kIndicators[] = {
    {U"BECMG", U"Постепенно", U", постепенно"},
    {U"TEMPO", U"Временами", U", временами"},
    // The Australian practice: changes shorter than TEMPO's, to and fro within the period.
    {U"INTER", U"Кратковременно", U", кратковременно"},
};

bool is_day(TextView dd) { return two_digits_in(dd, 1, kLastDay); }
bool is_hour(TextView hh) { return two_digits_in(hh, 0, kLastHour); }

// A moment of a period: a day and an hour, or an hour alone in the old form.
struct Moment {
  TextView day;  // empty in the old form
  TextView hour;
};

void append_moment(Line& line, Moment m) {
  if (!m.day.empty()) {
    line.append(*day_of_month(m.day));  // checked with is_day()
    line.append(U" числа ");
  }
  line.append(m.hour);
  line.append(U":00");
}

struct Period {
  Moment from;
  Moment to;
};

// "1514/1518" in either form; "1418" (hours alone) in the old form only.
std::optional<Period> period_of(TextView group, PeriodForm form) {
  if (group.size() == 9 && group[4] == U'/') {
    const Period p{{group.substr(0, 2), group.substr(2, 2)},
                   {group.substr(5, 2), group.substr(7, 2)}};
    if (!is_day(p.from.day) || !is_hour(p.from.hour) || !is_day(p.to.day) || !is_hour(p.to.hour)) {
      return std::nullopt;
    }
    return p;
  }
  if (form == PeriodForm::kHour && group.size() == 4) {
    const Period p{{{}, group.substr(0, 2)}, {{}, group.substr(2, 2)}};
    if (!is_hour(p.from.hour) || !is_hour(p.to.hour)) return std::nullopt;
    return p;
  }
  return std::nullopt;
}

// The validity in either form: "1512/1618", or the day and two hours "151218".
std::optional<Period> validity_of(TextView group) {
  if (group.size() == 9) return period_of(group, PeriodForm::kDayHour);
  if (group.size() != 6) return std::nullopt;
  const Period p{{group.substr(0, 2), group.substr(2, 2)}, {{}, group.substr(4, 2)}};
  if (!is_day(p.from.day) || !is_hour(p.from.hour) || !is_hour(p.to.hour)) return std::nullopt;
  return p;
}

// " с 15 числа 14:00 до 15 числа 18:00"
void append_period(Line& line, const Period& p) {
  line.append(U" с ");
  append_moment(line, p.from);
  line.append(U" до ");
  append_moment(line, p.to);
}

// "FM151430" -> "С 15 числа 14:30:", "FM1430" -> "С 14:30:"; false for a malformed group.
bool append_from(TextView group, Line& line) {
  TextView rest = group.substr(2);
  TextView day;
  if (rest.size() == 6) {
    day = rest.substr(0, 2);
    if (!is_day(day)) return false;
    rest.remove_prefix(2);
  }
  if (!is_clock(rest)) return false;
  const TextView hour = rest.substr(0, 2);
  const TextView minute = rest.substr(2, 2);
  line.append(U"С ");
  if (!day.empty()) {
    line.append(*day_of_month(day));  // checked with is_day()
    line.append(U" числа ");
  }
  line.append(hour);
  line.append(U":");
  line.append(minute);
  line.append(U":");
  return true;
}

const Indicator* indicator_of(TextView group) {
  for (const Indicator& i : kIndicators) {
    if (group == i.code) return &i;
  }
  return nullptr;
}

// The two digits of "PROB30", or the empty text.
TextView probability_of(TextView group) {
  if (group.size() != 6 || !group.starts_with(U"PROB")) return {};
  const TextView percent = group.substr(4);
  const auto value = digits_value(percent);
  return value && *value > 0 ? percent : TextView{};
}

}  // namespace

bool read_validity(TextView group, Line& line) {
  const auto period = validity_of(group);
  if (!period) return false;
  line.assign(U"Срок действия");
  append_period(line, *period);
  line.append(U".");
  return true;
}

std::optional<ValidityInstants> validity_instants(TextView group, std::chrono::sys_days issued) {
  using std::chrono::days;
  using std::chrono::hours;
  const auto period = validity_of(group);
  if (!period) return std::nullopt;
  // The first day from `first` on whose day of the month is `dd`; every day of the month comes
  // within 62 days.
  const auto day_from = [](std::chrono::sys_days first, TextView dd) {
    const auto wanted = static_cast<unsigned>(*digits_value(dd));  // checked with is_day()
    for (int i = 0; i < 62; ++i) {
      const std::chrono::sys_days day = first + days(i);
      if (unsigned(std::chrono::year_month_day(day).day()) == wanted) return day;
    }
    return first;
  };
  const std::chrono::sys_days start_day = day_from(issued - days(1), period->from.day);
  const std::chrono::sys_seconds from = start_day + hours(*digits_value(period->from.hour));
  // The old form's end has its hour alone: the start's day, or the next when it is earlier.
  std::chrono::sys_days end_day =
      period->to.day.empty() ? start_day : day_from(start_day, period->to.day);
  std::chrono::sys_seconds to = end_day + hours(*digits_value(period->to.hour));
  if (to <= from && period->to.day.empty()) to += days(1);
  return ValidityInstants{from, to};
}

void append_local_validity(Line& line, const ValidityInstants& validity, std::chrono::seconds from,
                           std::chrono::seconds to) {
  using std::chrono::days;
  const auto append_local = [&line](std::chrono::sys_seconds utc, std::chrono::seconds offset) {
    const std::chrono::sys_seconds local = utc + offset;
    const std::chrono::sys_days day = std::chrono::floor<days>(local);
    line.append(Figures::whole(static_cast<int>(unsigned(std::chrono::year_month_day(day).day()))));
    line.append(U" числа ");
    line.append(clock_face(
        static_cast<int>(std::chrono::floor<std::chrono::minutes>(local - day).count())));
  };
  line.append(U" (местное время с ");
  append_local(validity.from, from);
  if (from != to) {
    line.append(U", ");
    append_utc_offset(line, from);
    line.append(U",");
  }
  line.append(U" до ");
  append_local(validity.to, to);
  line.append(U", ");
  append_utc_offset(line, to);
  line.append(U")");
}

std::optional<PeriodForm> period_form_of(TextView group) {
  if (!validity_of(group)) return std::nullopt;
  return group.size() == 6 ? PeriodForm::kHour : PeriodForm::kDayHour;
}

int read_change(Groups groups, Line& line, PeriodForm form) {
  if (groups.empty() || groups.front().empty()) return 0;
  const TextView first = groups.front();
  // Only the first character is tested before anything else: most groups are none of these.
  const char32_t c = first.front();
  if (c != U'F' && c != U'P' && c != U'B' && c != U'T' && c != U'I') return 0;
  line.clear();
  if (first.size() >= 6 && first.starts_with(U"FM")) return append_from(first, line) ? 1 : 0;

  std::size_t count = 0;
  const TextView probability = probability_of(first);
  if (!probability.empty()) ++count;
  const Indicator* indicator = count < groups.size() ? indicator_of(groups[count]) : nullptr;
  if (indicator != nullptr) ++count;
  if (count == 0) return 0;

  if (probability.empty()) {
    line.append(indicator->opening);
  } else {
    line.append(U"Вероятность ");
    line.append(probability);
    line.append(U" %");
    if (indicator != nullptr) line.append(indicator->after_probability);
  }
  if (count < groups.size()) {
    if (const auto period = period_of(groups[count], form)) {
      append_period(line, *period);
      ++count;
    }
  }
  line.append(U":");
  return static_cast<int>(count);
}

}  // namespace vorlaks
