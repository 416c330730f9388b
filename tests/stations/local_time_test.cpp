// Local time by the system's time-zone database, and the date of a report.
#include "stations/local_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "stations/directory.h"

namespace vorlaks {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// 2026-03-08 06:00:00 UTC from (2026y / 3 / 8, 6h).
sys_seconds utc(year_month_day date, seconds time_of_day) { return sys_days(date) + time_of_day; }

// The offset hangs on the instant as well as the zone. Rows in pairs one second apart pin the
// switch to the exact second: at 07:00 UTC less one second New York is still at -5h, and at
// 07:00:00 it is at -4h, so the first second of the new rule already belongs to it.
TEST(UtcOffset, FollowsTheZonesRulesOnTheDate) {
  const struct {
    const char* why;
    TextView zone;
    // An instant in UTC, never a local clock time. Around a change a local time can occur twice or
    // not at all, while a UTC instant has one offset.
    sys_seconds at;
    // Empty stands for a zone that gives no offset. It must stay apart from 0h, which is a real
    // answer, as London in winter shows.
    std::optional<seconds> offset;
  } cases[] = {
      // New York's clocks go forward at 07:00 UTC on 2026-03-08 and back at 06:00 UTC on
      // 2026-11-01.
      {"New York before the spring change", U"America/New_York", utc(2026y / 3 / 8, 6h), -5h},
      {"New York the last second before it", U"America/New_York", utc(2026y / 3 / 8, 7h - 1s), -5h},
      {"New York at it", U"America/New_York", utc(2026y / 3 / 8, 7h), -4h},
      {"New York after it", U"America/New_York", utc(2026y / 3 / 8, 8h), -4h},
      {"New York before the autumn change", U"America/New_York", utc(2026y / 11 / 1, 6h - 1s), -4h},
      {"New York after it", U"America/New_York", utc(2026y / 11 / 1, 6h), -5h},
      // Kazakhstan went over to one zone, UTC+5, on 2024-03-01.
      {"Almaty before Kazakhstan's change", U"Asia/Almaty", utc(2024y / 2 / 29, 18h - 1s), 6h},
      {"Almaty after it", U"Asia/Almaty", utc(2024y / 2 / 29, 18h), 5h},
      {"Moscow now", U"Europe/Moscow", utc(2026y / 1 / 15, 12h), 3h},
      {"Moscow in 2013, on permanent summer time", U"Europe/Moscow", utc(2013y / 7 / 1, 12h), 4h},
      {"Khabarovsk's zone", U"Asia/Vladivostok", utc(2026y / 1 / 1, 0h), 10h},
      {"London in winter", U"Europe/London", utc(2026y / 3 / 29, 1h - 1s), 0h},
      {"London in summer", U"Europe/London", utc(2026y / 3 / 29, 1h), 1h},
      // The southern hemisphere keeps summer time from October to April.
      {"Sydney on summer time", U"Australia/Sydney", utc(2026y / 4 / 4, 16h - 1s), 11h},
      {"Sydney after it", U"Australia/Sydney", utc(2026y / 4 / 4, 16h), 10h},
      {"Sydney on it again", U"Australia/Sydney", utc(2026y / 10 / 3, 16h), 11h},
      {"Santiago on summer time", U"America/Santiago", utc(2026y / 4 / 5, 3h - 1s), -3h},
      {"Santiago after it", U"America/Santiago", utc(2026y / 4 / 5, 3h), -4h},
      {"Santiago before it again", U"America/Santiago", utc(2026y / 9 / 6, 4h - 1s), -4h},
      {"Santiago on it again", U"America/Santiago", utc(2026y / 9 / 6, 4h), -3h},
      {"half an hour", U"Asia/Kolkata", utc(2026y / 1 / 1, 0h), 5h + 30min},
      {"a quarter of an hour", U"Asia/Kathmandu", utc(2026y / 1 / 1, 0h), 5h + 45min},
      // Zones the database does not know.
      {"an unknown zone", U"Mars/Olympus_Mons", utc(2026y / 1 / 1, 0h), std::nullopt},
      {"no zone", U"", utc(2026y / 1 / 1, 0h), std::nullopt},
      {"a path is no zone name", U"../../../etc/passwd", utc(2026y / 1 / 1, 0h), std::nullopt},
      {"a name outside ASCII", U"Европа/Москва", utc(2026y / 1 / 1, 0h), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Both sides are optionals, so an unknown zone passes only if the result is empty; a fallback
    // to 0h would fail here.
    EXPECT_EQ(utc_offset(c.zone, c.at), c.offset);
  }
}

// Takes the zone name from the aerodrome data instead of writing it in the row, so a wrong or
// misspelt zone in the data fails here even when utc_offset itself is right.
TEST(UtcOffset, OfRealAerodromesOnBothSidesOfTheirChanges) {
  const struct {
    const char* why;
    TextView code;
    sys_seconds at;
    // A plain duration, since every aerodrome in the table must have a zone that is known. An
    // empty result equals no duration, so it fails even against the 0h of London in winter.
    seconds offset;
  } cases[] = {
      {"Sheremetyevo", U"UUEE", utc(2026y / 1 / 14, 18h + 30min), 3h},
      {"Khabarovsk", U"UHHH", utc(2026y / 1 / 14, 18h + 30min), 10h},
      {"Ust-Kamenogorsk: 18:30 UTC is 23:30 there", U"UASK", utc(2026y / 1 / 14, 18h + 30min), 5h},
      {"Ust-Kamenogorsk before Kazakhstan's change", U"UASK", utc(2023y / 6 / 14, 18h), 6h},
      {"New York before its spring change", U"KJFK", utc(2026y / 3 / 8, 6h), -5h},
      {"New York after it", U"KJFK", utc(2026y / 3 / 8, 8h), -4h},
      {"London in winter", U"EGLL", utc(2026y / 1 / 14, 12h), 0h},
      {"London in summer", U"EGLL", utc(2026y / 7 / 14, 12h), 1h},
      {"Sydney in its summer", U"YSSY", utc(2026y / 1 / 14, 12h), 11h},
      {"Sydney in its winter", U"YSSY", utc(2026y / 7 / 14, 12h), 10h},
      {"Santiago in its summer", U"SCEL", utc(2026y / 1 / 14, 12h), -3h},
      {"Santiago in its winter", U"SCEL", utc(2026y / 7 / 14, 12h), -4h},
  };
  // One directory serves all the rows; VORLAKS_CORPUS_DIR has to be defined by the build.
  const Directory directory(std::filesystem::path(VORLAKS_CORPUS_DIR) / "stations");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Aerodrome* a = directory.find(c.code);
    // The next line reads through the pointer, so a code that is not found has to end the test
    // here. The rows after it are then not run.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(utc_offset(a->time_zone, c.at), c.offset);
  }
}

}  // namespace
}  // namespace vorlaks
