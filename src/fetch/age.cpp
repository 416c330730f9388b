/*
 * Turns the times carried by a `Fetched` into an age in whole minutes, and ages and times into
 * Russian phrases and UTC stamps. `report_age` yields the minutes that `age_text` words, and the
 * notices wrap that wording in a sentence. Nothing here reads a clock: "now" is whatever the
 * `Fetched` recorded, so the same input gives the same text.
 */
#include "age.h"

namespace vorlaks::fetch {

namespace {

using std::chrono::days;
using std::chrono::minutes;

// The tens digit is taken modulo 10, so the result is two characters for any `n`: 7 gives "07",
// and 123 would give "23".
std::string two_digit_text(unsigned n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

minutes report_age(const Fetched& fetched, std::chrono::sys_seconds observed) {
  std::chrono::sys_seconds at = fetched.asked;
  // A fresh answer comes after the asking and moves the moment forward; a copy fetched earlier
  // leaves it at `asked`.
  if (fetched.answer) at = std::max(at, fetched.answer->fetched);
  // Seconds are dropped downwards: 40 min 59 s counts as 40.
  return std::max(std::chrono::floor<minutes>(at - observed), minutes(0));
}

std::string age_text(minutes age) {
  // For 3070 minutes: 3070 / 1440 = 2 days, 51 % 24 = 3 hours, 3070 % 60 = 10 minutes.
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
  // Zero units are skipped, so 1445 is "1 сут 5 мин"; the empty check keeps an age of 0 from
  // giving no text.
  if (in_minutes > 0 || text.empty()) add(in_minutes, "мин");
  return text;
}

std::string age_notice(std::string_view station, minutes age) {
  return std::string(station) + ": сводка " + age_text(age) + " назад.";
}

std::string old_report_warning(std::string_view station, minutes age) {
  return "Внимание: сводке " + std::string(station) + " " + age_text(age) + ".";
}

std::string no_reports_notice(std::string_view station, int hours) {
  std::string notice = "Нет сводок " + std::string(station);
  if (hours > 0) notice += " за последние " + std::to_string(hours) + " ч";
  return notice + ".";
}

std::string iso_8601(std::chrono::sys_seconds time) {
  // Flooring, unlike truncation, keeps the time of day non-negative before 1970 too.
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
