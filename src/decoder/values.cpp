#include "values.h"

#include <algorithm>

namespace vorlaks {

namespace {

bool is_ceiling(const CloudLayer& layer) {
  return layer.height &&
         (layer.amount == U"BKN" || layer.amount == U"OVC" || layer.amount == U"VV");
}

}  // namespace

void ReportValues::clear() {
  time = {};
  wind = {};
  visibility = {};
  clouds.clear();
  temperature.reset();
  dew_point.reset();
  pressure.reset();
  weather.clear();
}

std::optional<int> ceiling(const ReportValues& values) {
  std::optional<int> lowest;
  for (const CloudLayer& layer : values.clouds) {
    if (is_ceiling(layer) && (!lowest || *layer.height < *lowest)) lowest = layer.height;
  }
  return lowest;
}

std::optional<std::chrono::sys_seconds> observation_time(const ObservationTime& time,
                                                         std::chrono::sys_days reference) {
  using namespace std::chrono;
  if (!time.day || !time.hour || !time.minute) return std::nullopt;
  if (*time.day < 1 || *time.day > 31 || *time.hour > 23 || *time.minute > 59) return std::nullopt;
  if (*time.hour < 0 || *time.minute < 0) return std::nullopt;
  const year_month_day today(reference);
  year_month month = today.year() / today.month();
  if (static_cast<int>(static_cast<unsigned>(today.day())) < *time.day) month -= months(1);
  // A day that this month does not have (the 31st in November) lies in an earlier one; one of
  // the two months before any month has 31 days.
  for (int tries = 0; tries < 3; ++tries, month -= months(1)) {
    const year_month_day date = month / day(static_cast<unsigned>(*time.day));
    if (!date.ok()) continue;
    return sys_days(date) + hours(*time.hour) + minutes(*time.minute);
  }
  return std::nullopt;
}

double to_tenth(double x) { return round_half_even(x * 10) / 10; }

std::optional<int> hundreds_of_feet_in_metres(double hundreds) {
  const double metres = round_half_even(hundreds * 100 * kMetresPerFoot);
  // Within int and not negative; a NaN fails both tests.
  if (!(metres >= 0 && metres <= 2e9)) return std::nullopt;
  return static_cast<int>(metres);
}

}  // namespace vorlaks
