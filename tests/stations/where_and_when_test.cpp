// The full mode's lines of where and when, over real reports and the project's aerodrome data:
// the aerodrome, the exact and local time (daylight-saving time on both sides of its change),
// the wind along the runways, and the ceiling.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "decoder/aerodrome.h"
#include "decoder/pass.h"
#include "reports/encoding.h"
#include "stations/directory.h"
#include "stations/directory_facts.h"

namespace vorlaks {
namespace {

using std::chrono::sys_days;
using std::chrono::year;

const std::filesystem::path kStations = std::filesystem::path(VORLAKS_CORPUS_DIR) / "stations";

// Built on the first call and then shared, so the tables are not loaded again for each report. It
// is const, so one test cannot alter it for another.
const Directory& directory() {
  static const Directory d(kStations);
  return d;
}

// Every line of the full mode, with the directory and `received` as the reference date.
std::vector<std::string> decoded(const std::string& report, sys_days received) {
  // Built once over the shared directory. That directory is complete before the facts are, so at
  // exit it is destroyed after them, and the facts never outlive their data.
  static const DirectoryFacts facts(directory());
  // The groups and values are new on each call; kept between calls, they would carry lines of one
  // report into the next.
  GroupList groups;
  ReportValues values;
  PassOptions options;
  options.mode = Mode::kFull;
  options.aerodromes = &facts;
  // A report gives a day of the month but no month or year, and this date supplies them. "012351Z"
  // received on 5 March 2026 is 1 March, before New York's change; received on 5 April it is 1
  // April, after it. The same text then gives 18:51 or 19:51 local time.
  options.reference_date = received;
  // EXPECT and not ASSERT, because an ASSERT returns without a value and would not compile in a
  // function that returns one. After an error the lines gathered so far are still returned, and
  // the caller's comparison shows them.
  EXPECT_FALSE(run_pass(groups, values, decode_text(report), options).error) << report;
  std::vector<std::string> lines;
  // UTF-8 lets the lines be compared with plain string literals and be read in a failure message.
  for (const Text& entry : groups.entries()) lines.push_back(to_utf8(entry));
  return lines;
}

// The lines of where and when alone, in order.
std::vector<std::string> where_and_when(const std::string& report, sys_days received) {
  std::vector<std::string> added;
  for (const std::string& line : decoded(report, received)) {
    // Lines are picked by their Russian wording, so a new wording in the program has to be
    // followed here, or its lines drop out of the result. A line on a runway must also speak of a
    // wind component, as other lines about a runway can begin with the same letters.
    if (line.starts_with("Аэродром ") || line.starts_with("Срок наблюдения ") ||
        line.starts_with("Высота нижней границы облаков (ВНГО)") ||
        (line.starts_with("ВПП") && line.find("составляющая ветра") != std::string::npos)) {
      added.push_back(line);
    }
  }
  return added;
}

// Turns a calendar date into the day count that the pass takes. A day past the month's end is not
// refused but runs on: 31 February 2026 would become 3 March.
sys_days day(int y, unsigned m, unsigned d) {
  return sys_days(year(y) / std::chrono::month(m) / std::chrono::day(d));
}

// Compares the whole output, so the place of each added line is fixed too. The aerodrome follows
// the station, the local time follows the report's time, the runway lines come after both wind
// lines, and the ceiling comes after the last cloud layer. Heights are feet turned into metres and
// rounded to tens: BKN200 is 20000 ft, or 6096 m, shown as 6100.
TEST(WhereAndWhen, LinesStandAfterTheLinesTheyTellMoreOf) {
  // A real report of UASK with a broken layer added, so that every kind of line is there.
  EXPECT_EQ(
      decoded("UASK 031700Z 13002MPS 090V160 9999 SCT130 BKN200 19/15 Q1005 NOSIG",
              day(2026, 12, 17)),
      (std::vector<std::string>{
          "Погода UASK",
          "Аэродром Усть-Каменогорск (Казахстан), 50°02′ с. ш., 82°30′ в. д., превышение 287 м.",
          "17:00GMT",
          "Срок наблюдения 17:00 UTC, местное время 22:00 (UTC+5).",
          "Ветер у земли 130 градусов 02 м/с.",
          "Направление ветра меняется от 090 до 160 градусов.",
          // The data lists two runways on one line of ground: each end into the wind.
          "ВПП12: встречная составляющая ветра 2,0 м/с, боковая 0,0 м/с.",
          "ВПП12L: встречная составляющая ветра 2,0 м/с, боковая 0,0 м/с.",
          "Видимость более 10 км.",
          "Рассеянная облачность, нижняя граница 3960 м.",
          "Значительная облачность, нижняя граница 6100 м.",
          "Высота нижней границы облаков (ВНГО) 6100 м.",
          "Температура воздуха 19 гр.Точка росы 15 гр.",
          "Приведенное давление 1005 мБар.",
          "Не ожидается значимых изменений погоды.",
      }));
}

// The lists are compared whole, so a line that should not be there fails a row as surely as one
// that is missing. That is how rows show what is left out: no runway lines for a variable wind,
// and no ceiling under few and scattered layers.
TEST(WhereAndWhen, RealReportsFromEveryRegion) {
  const struct {
    const char* why;
    const char* report;
    // The date that settles the month of the report. For Boston, 17 December makes "010354Z" 1
    // December at 03:54 UTC; five hours earlier is 22:54 on 30 November, so the line has to name
    // both days.
    sys_days received;
    // Speeds are in metres per second whatever the unit of the report. The 11KT of New York are
    // 5.66 m/s, and the components 2.8 and 5.0 combine to about that. In the London row the
    // ceiling comes from BKN003, 300 ft or 90 m, and not from the lower BKN002 of the TEMPO part.
    std::vector<std::string> lines;
  } cases[] = {
      // ---- Russia and Kazakhstan ----
      {"Russian name; the runways the state groups name, not those into the wind",
       "UUEE 010430Z 04003MPS CAVOK 08/M02 Q1020 R06R/CLRD62 R06C/CLRD62 NOSIG",
       day(2026, 12, 17),
       {"Аэродром Москва, Шереметьево (Россия), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.",
        "Срок наблюдения 04:30 UTC, местное время 07:30 (UTC+3).",
        "ВПП06R: встречная составляющая ветра 2,5 м/с, боковая 1,7 м/с слева.",
        "ВПП06C: встречная составляющая ветра 2,5 м/с, боковая 1,7 м/с слева."}},
      {"a variable wind has no components; the ceiling is the broken layer, not the first",
       "SPECI UAAA 020030Z VRB01MPS 9999 SCT100 BKN200 11/09 Q1011 R05R/CLRD65 NOSIG",
       day(2026, 12, 17),
       {"Аэродром Алматы (Казахстан), 43°21′ с. ш., 77°02′ в. д., превышение 682 м.",
        "Срок наблюдения 00:30 UTC, местное время 05:30 (UTC+5).",
        "Высота нижней границы облаков (ВНГО) 6100 м."}},

      // ---- The USA: daylight-saving time on both sides of its change ----
      {"New York in winter time, no ceiling under few and scattered layers",
       "KJFK 012351Z 33011KT 10SM FEW040 FEW055 SCT080 SCT250 17/11 A2971 RMK AO2 SLP060 60000 "
       "T01670106 10167 20111 53008 $",
       day(2026, 3, 5),
       {"Аэродром John F Kennedy International Airport, New York (США), 40°38′ с. ш., 73°47′ з. "
        "д., превышение 4 м.",
        "Срок наблюдения 23:51 UTC, местное время 18:51 (UTC-5).",
        "ВПП04L: встречная составляющая ветра 2,8 м/с, боковая 5,0 м/с слева.",
        "ВПП04R: встречная составляющая ветра 2,8 м/с, боковая 5,0 м/с слева.",
        "ВПП31R: встречная составляющая ветра 5,0 м/с, боковая 2,8 м/с справа.",
        "ВПП31L: встречная составляющая ветра 5,0 м/с, боковая 2,8 м/с справа."}},
      {"the same report a month later, in summer time",
       "KJFK 012351Z 33011KT 10SM FEW040 FEW055 SCT080 SCT250 17/11 A2971 RMK AO2 SLP060 60000 "
       "T01670106 10167 20111 53008 $",
       day(2026, 4, 5),
       {"Аэродром John F Kennedy International Airport, New York (США), 40°38′ с. ш., 73°47′ з. "
        "д., превышение 4 м.",
        "Срок наблюдения 23:51 UTC, местное время 19:51 (UTC-4).",
        "ВПП04L: встречная составляющая ветра 2,8 м/с, боковая 5,0 м/с слева.",
        "ВПП04R: встречная составляющая ветра 2,8 м/с, боковая 5,0 м/с слева.",
        "ВПП31R: встречная составляющая ветра 5,0 м/с, боковая 2,8 м/с справа.",
        "ВПП31L: встречная составляющая ветра 5,0 м/с, боковая 2,8 м/с справа."}},
      {"gusts resolved too; the local date is the day before, so both days are said",
       "KBOS 010354Z 26016G23KT 10SM SCT120 BKN220 12/08 A2934 RMK AO2 PK WND 25028/0336 SLP933 "
       "T01170083",
       day(2026, 12, 17),
       {"Аэродром General Edward Lawrence Logan International Airport, Boston (США), 42°22′ с. "
        "ш., 71°00′ з. д., превышение 6 м.",
        "Срок наблюдения 1 числа 03:54 UTC, местное время 30 числа 22:54 (UTC-5).",
        "ВПП22R: встречная составляющая ветра 4,1 м/с, боковая 7,1 м/с справа; в порывах "
        "встречная 5,8 м/с, боковая 10,3 м/с справа.",
        "ВПП22L: встречная составляющая ветра 4,1 м/с, боковая 7,1 м/с справа; в порывах "
        "встречная 5,8 м/с, боковая 10,3 м/с справа.",
        "ВПП27: встречная составляющая ветра 8,2 м/с, боковая 0,5 м/с справа; в порывах "
        "встречная 11,8 м/с, боковая 0,7 м/с справа.",
        "ВПП32: встречная составляющая ветра 5,7 м/с, боковая 5,9 м/с слева; в порывах "
        "встречная 8,2 м/с, боковая 8,4 м/с слева.",
        "ВПП33R: встречная составляющая ветра 4,6 м/с, боковая 6,8 м/с слева; в порывах "
        "встречная 6,6 м/с, боковая 9,8 м/с слева.",
        "ВПП33L: встречная составляющая ветра 4,7 м/с, боковая 6,7 м/с слева; в порывах "
        "встречная 6,7 м/с, боковая 9,7 м/с слева.",
        "Высота нижней границы облаков (ВНГО) 6710 м."}},

      // ---- Europe ----
      {"London in summer time, a low ceiling in the metres of the cloud line",
       "EGLL 010420Z 02001KT 9999 BKN003 00/M01 Q1032 TEMPO 3000 BR BKN002",
       day(2026, 7, 17),
       {"Аэродром London Heathrow Airport, London (Великобритания), 51°28′ с. ш., 0°28′ з. д., "
        "превышение 25 м.",
        "Срок наблюдения 04:20 UTC, местное время 05:20 (UTC+1).",
        "ВПП09L: встречная составляющая ветра 0,2 м/с, боковая 0,5 м/с слева.",
        "ВПП09R: встречная составляющая ветра 0,2 м/с, боковая 0,5 м/с слева.",
        "Высота нижней границы облаков (ВНГО) 90 м."}},
      {"vertical visibility is the ceiling; UTC+0 said as such",
       "BIRK 272200Z 12010KT 1500 SN VV007 M01/M02 Q0986",
       day(2026, 12, 17),
       {"Аэродром Reykjavik Airport, Reykjavik (Исландия), 64°08′ с. ш., 21°56′ з. д., "
        "превышение 15 м.",
        "Срок наблюдения 22:00 UTC, местное время 22:00 (UTC+0).",
        "ВПП19: встречная составляющая ветра 2,9 м/с, боковая 4,2 м/с слева.",
        "ВПП13: встречная составляющая ветра 5,1 м/с, боковая 0,3 м/с справа.",
        "Высота нижней границы облаков (ВНГО) 210 м."}},

      // ---- The southern hemisphere ----
      {"Sydney in its summer time (January)",
       "YSSY 010400Z 20024KT 9999 SCT032 SCT045 BKN060 21/14 Q1013",
       day(2026, 1, 17),
       {"Аэродром Sydney Kingsford Smith International Airport, Sydney (Австралия), 33°57′ ю. ш., "
        "151°11′ в. д., превышение 6 м.",
        "Срок наблюдения 04:00 UTC, местное время 15:00 (UTC+11).",
        "ВПП25: встречная составляющая ветра 7,2 м/с, боковая 9,9 м/с слева.",
        "ВПП16L: встречная составляющая ветра 10,3 м/с, боковая 6,7 м/с справа.",
        "ВПП16R: встречная составляющая ветра 10,4 м/с, боковая 6,5 м/с справа.",
        "Высота нижней границы облаков (ВНГО) 1830 м."}},
      {"and in its winter (July)",
       "YSSY 010400Z 20024KT 9999 SCT032 SCT045 BKN060 21/14 Q1013",
       day(2026, 7, 17),
       {"Аэродром Sydney Kingsford Smith International Airport, Sydney (Австралия), 33°57′ ю. ш., "
        "151°11′ в. д., превышение 6 м.",
        "Срок наблюдения 04:00 UTC, местное время 14:00 (UTC+10).",
        "ВПП25: встречная составляющая ветра 7,2 м/с, боковая 9,9 м/с слева.",
        "ВПП16L: встречная составляющая ветра 10,3 м/с, боковая 6,7 м/с справа.",
        "ВПП16R: встречная составляющая ветра 10,4 м/с, боковая 6,5 м/с справа.",
        "Высота нижней границы облаков (ВНГО) 1830 м."}},
      {"south and west of Greenwich",
       "SAEZ 010400Z 14006KT CAVOK 12/10 Q1024 NOSIG",
       day(2026, 12, 17),
       {"Аэродром Ministro Pistarini International Airport, Ezeiza (Аргентина), 34°49′ ю. ш., "
        "58°32′ з. д., превышение 20 м.",
        "Срок наблюдения 04:00 UTC, местное время 01:00 (UTC-3).",
        "ВПП11: встречная составляющая ветра 2,5 м/с, боковая 1,9 м/с справа.",
        "ВПП17: встречная составляющая ветра 2,8 м/с, боковая 1,3 м/с слева."}},

      // ---- What the directory does not know ----
      {"a runway whose data gives no heading nor thresholds: no components",
       "AGGA 220200Z 36012KT 9999 TS FEW017 FEW018CB SCT030 BKN110 28/23 Q1007",
       day(2026, 12, 17),
       {"Аэродром Auki Airport, Auki (Соломоновы Острова), 8°42′ ю. ш., 160°41′ в. д., "
        "превышение 2 м.",
        "Срок наблюдения 02:00 UTC, местное время 13:00 (UTC+11).",
        "Высота нижней границы облаков (ВНГО) 3350 м."}},
      {"a code the directory does not know: the exact time alone",
       "CWAE 020000Z 18006KT 15SM FEW060 SCT075 BKN210 14/02 A2997 RMK CU1AC3CI2 WND ESTD SLP156 "
       "DENSITY ALT 2500FT",
       day(2026, 12, 17),
       {"Срок наблюдения 00:00 UTC.", "Высота нижней границы облаков (ВНГО) 6400 м."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The report is printed on failure as well, since two rows can have the same text and differ
    // only in the date.
    EXPECT_EQ(where_and_when(c.report, c.received), c.lines) << c.report;
  }
}

// Which runway ends the components are given on, over an aerodrome of the test's own.
TEST(WhereAndWhen, TheRunwayEndsTheComponentsAreGivenOn) {
  // Made by hand so that the runways cover the cases wanted here: one end or both without a line
  // because of a missing heading, a closed runway, and two ordinary ones. Fields that are not set
  // play no part in the choice of ends.
  Aerodrome a;
  a.runways = {
      {{{{U"6", 60.0}, {U"24", 240.0}}}, false},
      {{{{U"18", std::nullopt}, {U"36", std::nullopt}}}, false},  // no heading known
      {{{{U"09", 90.0}, {U"27", 270.0}}}, true},                  // closed
      {{{{U"12", 120.0}, {U"30", 300.0}}}, false},
  };
  // The runways come from the aerodrome passed in, not from this directory, which is here because
  // the facts need one. The braces matter: with round brackets the line would declare a function.
  const Directory none{std::filesystem::path()};
  const DirectoryFacts facts(none);
  // Returns the names of the chosen ends, a space after each, for a wind of 10 from 250. The
  // argument holds the ends that a report names.
  const auto ends = [&](std::vector<TextView> named) {
    std::vector<RunwayEndWind> out;
    facts.runway_winds(a, {250, 10, std::nullopt}, named, out);
    std::string text;
    for (const RunwayEndWind& e : out) text += to_utf8(e.end) + " ";
    return text;
  };
  // The wind is 10 degrees off end 24 and 50 off end 30, while the opposite ends have it behind
  // them. End 27 is just 20 degrees off, but its runway is closed and gives nothing.
  EXPECT_EQ(ends({}), "24 30 ") << "into the wind on each open runway with a heading";
  // A named end is used even with the wind behind it, as here for 6 with its heading of 60.
  EXPECT_EQ(ends({U"06", U"30", U"06"}), "6 30 ")
      << "those named, once each, by the data's names (\"06\" finds \"6\")";
  // End 36 exists, so the report's choice counts and there is no falling back to 24 and 30, though
  // nothing can be worked out for it.
  EXPECT_EQ(ends({U"36"}), "") << "a named end without a heading: no line, and no other";
  // The difference from the case above is that the aerodrome has neither of these ends, so the
  // names say nothing about it and the choice goes by the wind again.
  EXPECT_EQ(ends({U"88", U"33"}), "24 30 ") << "only ends the aerodrome lacks: as if none named";
}

// The two ends of the validity need an offset each. The start, 15:00 UTC on 31 October, is 08:00
// at UTC-7; the end, 18:00 UTC on 1 November, is 10:00 at UTC-8. A single offset for both would
// put one of them an hour out. The validity also runs from day 31 to day 1, so its end falls in
// the next month.
TEST(WhereAndWhen, AForecastsValidityInLocalTimeAcrossTheEndOfSummerTime) {
  // Los Angeles goes back to UTC-8 at 09:00 UTC on 1 November 2026, inside this validity.
  const std::vector<std::string> lines =
      decoded("TAF KLAX 311438Z 3115/0118 12004KT P6SM FEW008 FM311530 15004KT P6SM BKN009",
              day(2026, 11, 1));
  // Indexing a vector past its end is undefined, so a result that is too short has to stop the
  // test before lines[3] is read.
  ASSERT_GE(lines.size(), 4U);
  EXPECT_EQ(lines[3],
            "Срок действия с 31 числа 15:00 до 1 числа 18:00 (местное время с 31 числа 08:00, "
            "UTC-7, до 1 числа 10:00, UTC-8).");
}

}  // namespace
}  // namespace vorlaks
