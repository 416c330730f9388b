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

}  // namespace vorlaks
