// The lines of where and when as the full mode words them, over a directory of the test's own:
// the runways a report names, the forms of coordinates, offsets and components, where the
// lines stand, and a forecast's validity in instants.
#include "decoder/full/aerodrome_lines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "decoder/forecast/periods.h"
#include "support.h"

namespace vorlaks::testing {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

sys_days day(int y, unsigned m, unsigned d) {
  return sys_days(std::chrono::year(y) / std::chrono::month(m) / std::chrono::day(d));
}

// One aerodrome, ABCD, whose zone is `offset` from UTC; the runways it is asked about are
// answered with fixed components, so that the test sees which ends were asked for.
class OneAerodrome final : public AerodromeFacts {
 public:
  explicit OneAerodrome(minutes offset, TextView name = U"Abcd Airport") : offset_(offset) {
    abcd_.icao = U"ABCD";
    abcd_.name = name;
    abcd_.city = U"Abcd";
    abcd_.country = U"ZZ";
    abcd_.latitude = 55.9726;
    abcd_.longitude = 37.4146;
    abcd_.elevation = 189.5856;
    abcd_.time_zone = U"Test/Abcd";
  }
  const Aerodrome* find(TextView icao) const override { return icao == U"ABCD" ? &abcd_ : nullptr; }
  std::optional<LocalOffset> utc_offset(const Aerodrome&, sys_seconds) const override {
    return LocalOffset{.offset = offset_};
  }
  void runway_winds(const Aerodrome&, const Wind& wind, std::span<const TextView> named,
                    std::vector<RunwayEndWind>& ends) const override {
    ends.clear();
    // The ends are named in the facts' own text, which outlives the answer, as a directory
    // names them in its aerodrome's. A pass asks once, so the last answer's are read no more.
    asked_.clear();
    for (const TextView end : named) {
      const Text& kept = asked_.emplace_back(end);
      ends.push_back({kept, {{wind.speed, 1, CrosswindSide::kFromRight}, std::nullopt}});
    }
    if (named.empty()) ends.push_back({U"24", {{-wind.speed, 0, CrosswindSide::kNone}, {}}});
  }

 private:
  Aerodrome abcd_;
  minutes offset_;
  mutable std::deque<Text> asked_;  // a deque: the ends already answered stay where they are
};

Lines decoded(const std::string& report, const AerodromeFacts* facts) {
  GroupList groups;
  ReportValues values;
  PassOptions options;
  options.mode = Mode::kFull;
  options.aerodromes = facts;
  options.reference_date = day(2026, 12, 17);
  EXPECT_FALSE(run_pass(groups, values, decode_text(report), options).error) << report;
  return utf8_lines(groups.entries());
}

TEST(WhereAndWhenLines, StandAfterTheirLinesAndOnlyWithTheFacts) {
  const OneAerodrome facts(hours(3));
  const std::string report =
      "METAR ABCD 170620Z 24005MPS 200V280 9999 R24/CLRD62 FEW010 BKN020 M01/M03 Q1010 NOSIG";
  EXPECT_EQ(
      decoded(report, &facts),
      (Lines{"Регулярное сообщение.", "Погода ABCD",
             "Аэродром Abcd Airport, Abcd (ZZ), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.",
             "6:30GMT", "Срок наблюдения 06:20 UTC, местное время 09:20 (UTC+3).",
             "Ветер у земли 240 градусов 05 м/с.",
             "Направление ветра меняется от 200 до 280 градусов.",
             "ВПП24: встречная составляющая ветра 5,0 м/с, боковая 1,0 м/с справа.",
             "Видимость более 10 км.", "Состояние ВПП24: ВПП очищена, коэффициент сцепления 0,62.",
             "Незначительная облачность, нижняя граница 300 м.",
             "Значительная облачность, нижняя граница 610 м.",
             "Высота нижней границы облаков (ВНГО) 610 м.",
             "Температура воздуха -01 гр.Точка росы -03 гр.", "Приведенное давление 1010 мБар.",
             "Не ожидается значимых изменений погоды."}));
  // Without a directory only the ceiling, which the report alone says.
  Lines alone = decoded(report, &facts);
  std::erase_if(alone, [](const std::string& line) {
    return line.starts_with("Аэродром") || line.starts_with("Срок") || line.starts_with("ВПП24:");
  });
  EXPECT_EQ(decoded(report, nullptr), alone);
}

// The aerodrome line is written again only for another aerodrome, and the line remembered is
// never another directory's, though it be made where the last one was.
TEST(WhereAndWhenLines, AnAerodromesLineIsItsFactsOwn) {
  const std::string report = "METAR ABCD 170620Z 24005MPS 9999 FEW010 M01/M03 Q1010";
  const auto place = [&](const AerodromeFacts& facts) { return decoded(report, &facts).at(2); };
  std::optional<OneAerodrome> here;
  here.emplace(hours(3), U"First Field");
  EXPECT_EQ(place(*here),
            "Аэродром First Field, Abcd (ZZ), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.");
  here.emplace(hours(3), U"Second Field");
  EXPECT_EQ(place(*here),
            "Аэродром Second Field, Abcd (ZZ), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.");
  // Two directories in turn, and one copied from the other and then told a new name.
  const OneAerodrome third(hours(3), U"Third Field");
  EXPECT_EQ(place(third),
            "Аэродром Third Field, Abcd (ZZ), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.");
  EXPECT_EQ(place(*here),
            "Аэродром Second Field, Abcd (ZZ), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.");
  *here = third;
  EXPECT_EQ(place(*here),
            "Аэродром Third Field, Abcd (ZZ), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.");
}

TEST(WhereAndWhenLines, RunwaysTheObservationNames) {
  const struct {
    const char* why;
    const char* report;
    std::vector<std::string> named;
  } cases[] = {
      {"visual range and state, each as written",
       "ABCD 170620Z R24C/1200U R06L/290050",
       {"24C", "06L"}},
      {"the older state group: its runway first", "ABCD 170620Z 24290050", {"24"}},
      {"88 (every runway) and 99 (repeated) name none", "ABCD 170620Z 88290050 99290050", {}},
      {"wind shear, both ways of writing it", "ABCD 170620Z WS R24 WS RWY06L", {"24", "06L"}},
      {"wind shear on every runway names none", "ABCD 170620Z WS ALL RWY", {}},
      {"not what a trend or the remarks name",
       "ABCD 170620Z R24/CLRD62 NOSIG RMK R06/CLRD62",
       {"24"}},
      {"a designator of three digits or another letter is none",
       "ABCD 170620Z R240/1200 R24X/1200",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Text report = decode_text(c.report);
    std::vector<TextView> named;
    named_runways(report, named);
    std::vector<std::string> got;
    for (const TextView n : named) got.push_back(to_utf8(n));
    EXPECT_EQ(got, c.named);
  }
}

std::string written(void (*write)(Line&)) {
  Line line;
  write(line);
  return to_utf8(TextView(line));
}

TEST(WhereAndWhenLines, FormsOfTheirNumbers) {
  Aerodrome a;
  a.name = U"Test Field";
  a.country = U"ZZ";
  const auto aerodrome = [&a] {
    Line line;
    aerodrome_line(a, line);
    return to_utf8(TextView(line));
  };
  // No city, no Russian names, no elevation; 0.0 is north and east.
  EXPECT_EQ(aerodrome(), "Аэродром Test Field (ZZ), 0°00′ с. ш., 0°00′ в. д.");
  // Minutes that round to a whole degree carry; the country's name in English before its code.
  a.latitude = -33.99999;
  a.longitude = -0.5;
  a.country_name = U"Testland";
  a.elevation = -378.4;
  EXPECT_EQ(aerodrome(),
            "Аэродром Test Field (Testland), 34°00′ ю. ш., 0°30′ з. д., превышение -378 м.");
  // The Russian name says the city itself.
  a.name_ru = U"Москва, Шереметьево";
  a.city = U"Moscow";
  a.country_ru = U"Россия";
  EXPECT_EQ(aerodrome(),
            "Аэродром Москва, Шереметьево (Россия), 34°00′ ю. ш., 0°30′ з. д., превышение -378 м.");

  const struct {
    minutes offset;
    const char* text;
  } offsets[] = {
      {hours(5), "UTC+5"},         {minutes(330), "UTC+5:30"}, {minutes(345), "UTC+5:45"},
      {minutes(-210), "UTC-3:30"}, {hours(0), "UTC+0"},        {hours(-10), "UTC-10"},
  };
  for (const auto& o : offsets) {
    Line line;
    append_utc_offset(line, o.offset);
    EXPECT_EQ(to_utf8(TextView(line)), o.text);
  }

  const ObservationTime time{31, 23, 50};
  const sys_seconds observed = day(2026, 12, 31) + hours(23) + minutes(50);
  const auto time_line = [&](std::optional<minutes> offset) {
    Line line;
    observation_time_line(time, observed, offset, line);
    return to_utf8(TextView(line));
  };
  EXPECT_EQ(time_line(minutes(-30)), "Срок наблюдения 23:50 UTC, местное время 23:20 (UTC-0:30).");
  // Into the next year: both days.
  EXPECT_EQ(time_line(hours(1)),
            "Срок наблюдения 31 числа 23:50 UTC, местное время 1 числа 00:50 (UTC+1).");
  EXPECT_EQ(time_line(std::nullopt), "Срок наблюдения 23:50 UTC.");

  const auto runway = [](RunwayWind wind) {
    Line line;
    runway_wind_line({U"06L", wind}, line);
    return to_utf8(TextView(line));
  };
  EXPECT_EQ(runway({{-2.04, 0.04, CrosswindSide::kFromLeft}, std::nullopt}),
            "ВПП06L: попутная составляющая ветра 2,0 м/с, боковая 0,0 м/с.")
      << "a crosswind that rounds to none has no side";
  EXPECT_EQ(runway({{0, 5, CrosswindSide::kFromLeft}, {{0, 9.96, CrosswindSide::kFromLeft}}}),
            "ВПП06L: встречная составляющая ветра 0,0 м/с, боковая 5,0 м/с слева; в порывах "
            "встречная 0,0 м/с, боковая 10,0 м/с слева.");
  // 1.5 m/s at 30 degrees off the runway is 0.75 m/s across, which sines give a rounding either
  // side of; a tie is a tie, and goes to the even tenth, whichever way the sines rounded.
  for (const double across : {0.7499999999999999, 0.7500000000000001}) {
    EXPECT_EQ(runway({{1.299038105676658, across, CrosswindSide::kFromRight}, std::nullopt}),
              "ВПП06L: встречная составляющая ветра 1,3 м/с, боковая 0,8 м/с справа.")
        << across;
  }
  EXPECT_EQ(
      runway({{0.6499999999999999, 0.35000000000000003, CrosswindSide::kFromLeft}, std::nullopt}),
      "ВПП06L: встречная составляющая ветра 0,6 м/с, боковая 0,4 м/с слева.");
  EXPECT_EQ(written([](Line& line) { ceiling_line(60, line); }),
            "Высота нижней границы облаков (ВНГО) 60 м.");
}

TEST(WhereAndWhenLines, AForecastsValidityAsInstants) {
  const auto instants = [](const char* group, sys_days issued) -> std::string {
    const auto v = validity_instants(decode_text(group), issued);
    if (!v) return "none";
    const auto text = [](sys_seconds t) {
      const sys_days d = std::chrono::floor<std::chrono::days>(t);
      const std::chrono::year_month_day ymd(d);
      const auto h = std::chrono::floor<hours>(t - d).count();
      return std::to_string(unsigned(ymd.month())) + "-" + std::to_string(unsigned(ymd.day())) +
             " " + std::to_string(h);
    };
    return text(v->from) + " / " + text(v->to);
  };
  EXPECT_EQ(instants("1718/1824", day(2026, 12, 17)), "12-17 18 / 12-19 0") << "24:00 is midnight";
  EXPECT_EQ(instants("3118/0106", day(2026, 12, 31)), "12-31 18 / 1-1 6") << "into the next month";
  EXPECT_EQ(instants("3118/0106", day(2027, 1, 1)), "12-31 18 / 1-1 6")
      << "issued after midnight for the day before";
  EXPECT_EQ(instants("151218", day(2026, 12, 15)), "12-15 12 / 12-15 18") << "the old form";
  EXPECT_EQ(instants("151806", day(2026, 12, 15)), "12-15 18 / 12-16 6")
      << "the old form past midnight";
  EXPECT_EQ(instants("1518/16", day(2026, 12, 15)), "none");
}

}  // namespace
}  // namespace vorlaks::testing
