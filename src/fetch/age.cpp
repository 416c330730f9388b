#include "age.h"

namespace vorlaks::fetch {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

int two_digits(std::u32string_view group, std::size_t at) {
  return static_cast<int>(group[at] - U'0') * 10 + static_cast<int>(group[at + 1] - U'0');
}

bool is_time_group(std::u32string_view group) {
  if (group.size() != 7 || group[6] != U'Z') return false;
  for (std::size_t i = 0; i < 6; ++i) {
    if (!is_digit(group[i])) return false;
  }
  return true;
}

std::string two_digit_text(unsigned n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::optional<std::chrono::sys_seconds> observation_time(std::u32string_view report,
                                                         std::chrono::sys_days reference) {
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = std::min(report.find(U' ', start), report.size());
    const std::u32string_view group = report.substr(start, end - start);
    start = end + 1;
    if (!is_time_group(group)) continue;
    const int day = two_digits(group, 0);
    const int hour = two_digits(group, 2);
    const int minute = two_digits(group, 4);
    if (day < 1 || day > 31 || hour > 23 || minute > 59) return std::nullopt;
    // Back from the reference's month to the latest month that has the day; day 31 is met
    // within two months, day 29 of February within one.
    std::chrono::year_month month{std::chrono::year_month_day(reference).year(),
                                  std::chrono::year_month_day(reference).month()};
    for (int back = 0; back < 3; ++back, month -= std::chrono::months(1)) {
      const std::chrono::year_month_day date{month / std::chrono::day(static_cast<unsigned>(day))};
      if (!date.ok() || std::chrono::sys_days(date) > reference) continue;
      return std::chrono::sys_days(date) + hours(hour) + minutes(minute);
    }
    return std::nullopt;
  }
  return std::nullopt;
}

minutes report_age(const Fetched& fetched, std::chrono::sys_seconds observed) {
  std::chrono::sys_seconds at = fetched.asked;
  if (fetched.answer) at = std::max(at, fetched.answer->fetched);
  return std::max(std::chrono::floor<minutes>(at - observed), minutes(0));
}

std::string age_text(minutes age) {
  const long long total = std::max<long long>(age.count(), 0);
  const long long in_days = total / (24 * 60);
  const long long in_hours = total / 60 % 24;
  const long long in_minutes = total % 60;
  std::string text;
  const auto add = [&text](long long n, const char* unit) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n) + ' ' + unit;
  };
  if (in_days > 0) add(in_days, "сут");
  if (in_hours > 0) add(in_hours, "ч");
  if (in_minutes > 0 || text.empty()) add(in_minutes, "мин");
  return text;
}

std::string age_notice(std::string_view station, minutes age) {
  return std::string(station) + ": сводка " + age_text(age) + " назад.";
}

std::string old_report_warning(std::string_view station, minutes age) {
  return "Внимание: сводке " + std::string(station) + " " + age_text(age) + ".";
}

std::string iso_8601(std::chrono::sys_seconds time) {
  const auto day = std::chrono::floor<days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  return std::to_string(static_cast<int>(date.year())) + '-' +
         two_digit_text(static_cast<unsigned>(date.month())) + '-' +
         two_digit_text(static_cast<unsigned>(date.day())) + 'T' +
         two_digit_text(static_cast<unsigned>(clock.hours().count())) + ':' +
         two_digit_text(static_cast<unsigned>(clock.minutes().count())) + ':' +
         two_digit_text(static_cast<unsigned>(clock.seconds().count())) + 'Z';
}

std::string saved_copy_notice(const Fetched& fetched, Product product) {
  if (!fetched.answer || !fetched.answer->saved_copy) return {};
  const std::chrono::sys_seconds when = fetched.answer->fetched;
  const auto day = std::chrono::floor<days>(when);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(when - day);
  const std::string what = product == Product::kReports ? "сводки" : "прогнозы";
  const std::string shown =
      what + ", полученные " + two_digit_text(static_cast<unsigned>(date.day())) + '.' +
      two_digit_text(static_cast<unsigned>(date.month())) + ' ' +
      two_digit_text(static_cast<unsigned>(clock.hours().count())) + ':' +
      two_digit_text(static_cast<unsigned>(clock.minutes().count())) + " UTC, " +
      age_text(std::chrono::floor<minutes>(fetched.asked - when)) + " назад";
  if (!fetched.failure.empty()) return "Нет связи с источником: показаны " + shown + ".";
  return "Показаны " + shown + ": источник не спрашивают об одном и том же чаще раза в минуту.";
}

}  // namespace vorlaks::fetch
