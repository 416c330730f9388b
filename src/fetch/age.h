// How old a fetched report is, and the words that say it: a station that has stopped
// reporting must never look current.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "fetch/fetch.h"

namespace vorlaks::fetch {

// A report older than this is called out as old.
inline constexpr std::chrono::minutes kOldReport{90};

// How old a report observed at `observed` is in what `fetched` brought: at the time of the
// answer, or, for a saved copy, at the time of asking, so a copy never makes a report younger;
// a report of a time after that (a clock ahead of the source's) is 0 minutes old.
[[nodiscard]] std::chrono::minutes report_age(const Fetched& fetched,
                                              std::chrono::sys_seconds observed);

// "40 мин", "3 ч", "5 ч 10 мин", "2 сут 3 ч 10 мин"; an age below zero (a clock ahead of
// the source's) is "0 мин".
[[nodiscard]] std::string age_text(std::chrono::minutes age);

// "UUEE: сводка 40 мин назад."
[[nodiscard]] std::string age_notice(std::string_view station, std::chrono::minutes age);

// "Внимание: сводке UUEE 5 ч 10 мин."
[[nodiscard]] std::string old_report_warning(std::string_view station, std::chrono::minutes age);

// "Нет сводок UUEE." for the latest report, "Нет сводок UUEE за последние 24 ч." for those
// of the last `hours` hours: what is told of a code that the answer has no report of.
[[nodiscard]] std::string no_reports_notice(std::string_view station, int hours);

// "2026-12-15T18:42:05Z"
[[nodiscard]] std::string iso_8601(std::chrono::sys_seconds time);

// What is said whenever a saved copy is shown, empty when `fetched` holds none. After a
// failed request: "Нет связи с источником: показаны сводки, полученные 15.12 18:42 UTC, 2 ч
// 10 мин назад." (the failure itself is told apart); within the minute in which a query is
// not asked again: "Показаны сводки, полученные 15.12 18:42 UTC, 0 мин назад: источник не
// спрашивают об одном и том же чаще раза в минуту." Forecasts are "прогнозы".
[[nodiscard]] std::string saved_copy_notice(const Fetched& fetched, Product product);

}  // namespace vorlaks::fetch
