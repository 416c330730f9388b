#include "local_time.h"

#include <date/tz.h>

#include <cstring>
#include <exception>
#include <string>

namespace vorlaks {

namespace {

// The zone asked last on this thread and the span of time its offset last held for: a day of
// reports asks one zone at a time, and each offset holds for months.
struct LastAnswer {
  Text zone;
  const date::time_zone* found = nullptr;
  date::sys_info info;
};
thread_local LastAnswer last;

// The answer kept, as the facts give it.
LocalOffset kept() { return {last.info.offset, last.info.begin, last.info.end}; }

}  // namespace

std::optional<LocalOffset> local_offset(TextView zone, std::chrono::sys_seconds at) {
  // Zone names are compared as bytes, which is what equality of char32_t texts is, at the
  // speed of memcmp.
  const bool same_zone =
      last.found != nullptr && zone.size() == last.zone.size() && !zone.empty() &&
      std::memcmp(zone.data(), last.zone.data(), zone.size() * sizeof(char32_t)) == 0;
  if (same_zone) {
    if (at >= last.info.begin && at < last.info.end) return kept();
  } else {
    last.found = nullptr;
    std::string name;
    name.reserve(zone.size());
    for (const char32_t c : zone) {
      if (c > 0x7F) return std::nullopt;  // zone names are ASCII
      name += static_cast<char>(c);
    }
    try {
      last.found = date::locate_zone(name);
    } catch (const std::exception&) {
      // An unknown zone, or a database that cannot be read or is not as the library expects.
      return std::nullopt;
    }
    last.zone.assign(zone);
  }
  try {
    last.info = last.found->get_info(at);
  } catch (const std::exception&) {
    last.found = nullptr;
    return std::nullopt;
  }
  return kept();
}

std::optional<std::chrono::seconds> utc_offset(TextView zone, std::chrono::sys_seconds at) {
  const std::optional<LocalOffset> local = local_offset(zone, at);
  if (!local) return std::nullopt;
  return local->offset;
}

}  // namespace vorlaks
