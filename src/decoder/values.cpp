#include "decoder/values.h"

#include <algorithm>

namespace vorlaks {

namespace {

// A distance in metres to the metre, when an int holds it and it is not negative; a NaN fails
// both tests.
std::optional<int> whole_metres(double metres) {
  const double rounded = round_half_even(metres);
  if (!(rounded >= 0 && rounded <= 2e9)) return std::nullopt;
  return static_cast<int>(rounded);
}

bool is_ceiling(const CloudLayer& layer) {
  return layer.height &&
         (layer.amount == U"BKN" || layer.amount == U"OVC" || layer.amount == U"VV");
}

}  // namespace

void ReportValues::clear() {
  station = {};
  type = {};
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

std::optional<int> kilometres_in_metres(double kilometres) {
  return whole_metres(kilometres * 1000);
}

std::optional<int> miles_in_metres(double miles) {
  return whole_metres(miles * kMetresPerStatuteMile);
}

std::optional<int> hundreds_of_feet_in_metres(double hundreds) {
  return whole_metres(hundreds * 100 * kMetresPerFoot);
}

}  // namespace vorlaks
