#include "local_time.h"

#include <date/tz.h>

#include <exception>
#include <string>

namespace vorlaks {

std::optional<std::chrono::seconds> utc_offset(TextView zone, std::chrono::sys_seconds at) {
  std::string name;
  name.reserve(zone.size());
  for (const char32_t c : zone) {
    if (c > 0x7F) return std::nullopt;  // zone names are ASCII
    name += static_cast<char>(c);
  }
  try {
    return date::locate_zone(name)->get_info(at).offset;
  } catch (const std::exception&) {
    // An unknown zone, or a database that cannot be read or is not as the library expects.
    return std::nullopt;
  }
}

std::optional<std::chrono::year_month_day> report_date(unsigned day,
                                                       std::chrono::year_month_day reference) {
  using std::chrono::months;
  if (day < 1 || day > 31 || !reference.ok()) return std::nullopt;
  std::chrono::year_month month{reference.year(), reference.month()};
  if (std::chrono::day{day} > reference.day()) month -= months{1};
  // At most two months back: of any three months in a row, two have 31 days.
  for (int tries = 0; tries < 3; ++tries, month -= months{1}) {
    const std::chrono::year_month_day date{month / std::chrono::day{day}};
    if (date.ok()) return date;
  }
  return std::nullopt;
}

}  // namespace vorlaks
