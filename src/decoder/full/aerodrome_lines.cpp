#include "decoder/full/aerodrome_lines.h"

#include <cmath>
#include <cstdlib>

#include "decoder/full/clock.h"
#include "decoder/full/numbers.h"

namespace vorlaks {

namespace {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::sys_seconds;

// The line each insertion writes, in room kept from report to report.
thread_local Line added_line;

// The aerodrome line last written on this thread, and of which aerodrome of which facts: a
// file's reports come station by station, and the line of the next is most often this one
// again. An aerodrome stays as it is while its facts live, and facts are never numbered twice.
struct PlaceLine {
  std::uint64_t facts = 0;  // the serial of the facts; none has 0
  const Aerodrome* place = nullptr;
  Line line;
};
thread_local PlaceLine last_place;

// A runway designator as groups write it after "R": two digits and perhaps a side letter.
bool is_designator(TextView t) {
  if (t.size() < 2 || t.size() > 3 || !is_digit(t[0]) || !is_digit(t[1])) return false;
  return t.size() == 2 || t[2] == U'L' || t[2] == U'C' || t[2] == U'R';
}

// Where the observation ends in a report just split: its trends and remarks name runways of
// what is expected or of other times.
bool ends_observation(TextView group) {
  return group == U"RMK" || group == U"NOSIG" || group == U"TEMPO" || group == U"BECMG";
}

// A signed number of degrees as degrees and whole minutes with its hemisphere:
// "55°58′ с. ш." of 55.9726, "73°47′ з. д." of -73.778692.
void append_coordinate(Line& line, double degrees, TextView positive, TextView negative) {
  const auto total = static_cast<std::int32_t>(std::lround(std::fabs(degrees) * 60));
  const std::int32_t whole = total / 60;
  const std::int32_t minute = total % 60;
  line.append(Figures::whole(whole));
  line.append(U"°");
  if (minute < 10) line.push_back(U'0');
  line.append(Figures::whole(minute));
  line.append(U"′ ");
  line.append(degrees < 0 && total > 0 ? negative : positive);
}

// "встречная составляющая ветра 6,8 м/с, боковая 4,2 м/с справа"; the gust's part without
// "составляющая ветра", which its speed's part has said.
void append_components(Line& line, const WindComponents& c, bool first) {
  const auto along = static_cast<std::int32_t>(round_half_even(c.headwind * 10));
  const auto across = static_cast<std::int32_t>(round_half_even(c.crosswind * 10));
  if (along >= 0) {
    append_all(line, U"встречная ");
  } else {
    append_all(line, U"попутная ");
  }
  if (first) append_all(line, U"составляющая ветра ");
  append_all(line, Figures::tenths(along >= 0 ? along : -along), U" м/с, боковая ",
             Figures::tenths(across), U" м/с");
  if (across == 0) return;
  if (c.side == CrosswindSide::kFromRight) append_all(line, U" справа");
  if (c.side == CrosswindSide::kFromLeft) append_all(line, U" слева");
}

void append_day(Line& line, int day) { append_all(line, Figures::whole(day), U" числа "); }

// The entry whose group as written is `group`, a view into the list, searched from `from` on;
// -1 when the walk merged it into another.
int entry_of(const GroupList& groups, TextView group, int from) {
  for (int i = from; i < groups.size(); ++i) {
    if (groups.written_as(i).data() == group.data()) return i;
  }
  return -1;
}

// Reads one group of the observation: the runway end it names goes into `named`. `wind_shear`
// says whether the group before was "WS", which names its runway in this one, and is set for
// the next. False where the group ends the observation.
bool read_runway_group(TextView g, bool& wind_shear, std::vector<TextView>& named) {
  if (wind_shear) {
    // Wind shear: "WS R24C", "WS RWY24C".
    wind_shear = false;
    TextView runway = g;
    if (runway.starts_with(U"RWY")) {
      runway.remove_prefix(3);
    } else if (runway.starts_with(U"R")) {
      runway.remove_prefix(1);
    }
    if (is_designator(runway)) {
      named.push_back(runway);
      return true;
    }
  }
  // Most groups are told apart by their first character; only these can name a runway or end
  // the observation.
  switch (g[0]) {
    case U'R': {
      if (g == U"RMK") return false;
      // Runway visual range and runway state: "R24C/1200U", "R24C/290050".
      const std::size_t slash = g.find(U'/');
      if (slash != TextView::npos && is_designator(g.substr(1, slash - 1))) {
        named.push_back(g.substr(1, slash - 1));
      }
      break;
    }
    case U'N':
    case U'T':
    case U'B':
      if (ends_observation(g)) return false;
      break;
    case U'W':
      wind_shear = g == U"WS";
      break;
    default:
      if (g.size() == 8 && all_digits(g)) {
        // The runway state of the older form, its runway first: "24290050"; 88 (every
        // runway), 99 (a repeated report) and the parallel runways numbered from 50 name no
        // end here.
        const TextView runway = g.substr(0, 2);
        const auto number = digits_value(runway);
        if (number && *number >= 1 && *number <= 36) named.push_back(runway);
      }
      break;
  }
  return true;
}

}  // namespace

void named_runways(TextView report, std::vector<TextView>& named) {
  const char32_t* const end = report.data() + report.size();
  const char32_t* p = report.data();
  bool wind_shear = false;
  while (p != end) {
    if (*p == U' ') {
      ++p;
      continue;
    }
    const char32_t* q = p;
    while (q != end && *q != U' ') ++q;
    if (!read_runway_group(TextView(p, static_cast<std::size_t>(q - p)), wind_shear, named)) {
      return;
    }
    p = q;
  }
}

namespace {

// named_runways() over the observation's groups as written from entry `from` on, most of which
// the list already holds apart; a wind-shear group, which a stage joins to its runway, sends it
// to the text of the report.
void named_in_groups(const GroupList& groups, int from, TextView report,
                     std::vector<TextView>& named) {
  for (int i = from; i < groups.size(); ++i) {
    const TextView g = groups.written_as(i);
    if (g.size() < 2) continue;  // a line of the pass's own has none
    if (g == U"WS") {
      named.clear();
      named_runways(report, named);
      return;
    }
    bool wind_shear = false;  // never, "WS" having been sent to the text
    if (!read_runway_group(g, wind_shear, named)) return;
  }
}

}  // namespace

void aerodrome_line(const Aerodrome& aerodrome, Line& line) {
  line.assign(U"Аэродром ");
  if (aerodrome.name_ru) {
    line.append(*aerodrome.name_ru);
  } else {
    line.append(aerodrome.name);
    if (aerodrome.city && !aerodrome.city->empty()) append_all(line, U", ", *aerodrome.city);
  }
  line.append(U" (");
  line.append(aerodrome.country_ru     ? *aerodrome.country_ru
              : aerodrome.country_name ? *aerodrome.country_name
                                       : aerodrome.country);
  line.append(U"), ");
  append_coordinate(line, aerodrome.latitude, U"с. ш.", U"ю. ш.");
  line.append(U", ");
  append_coordinate(line, aerodrome.longitude, U"в. д.", U"з. д.");
  if (aerodrome.elevation && std::isfinite(*aerodrome.elevation) &&
      std::fabs(*aerodrome.elevation) < 1e6) {
    append_all(line, U", превышение ", Figures::rounded(*aerodrome.elevation, 0), U" м");
  }
  // Coordinates end with an abbreviation's full stop, which ends the sentence too.
  if (line.back() != U'.') line.push_back(U'.');
}

void append_utc_offset(Line& line, std::chrono::seconds offset) {
  const auto total = std::chrono::floor<minutes>(offset).count();
  if (total < 0) {
    append_all(line, U"UTC-");
  } else {
    append_all(line, U"UTC+");
  }
  const auto magnitude = static_cast<std::int32_t>(std::llabs(total) % (24 * 60));
  line.append(Figures::whole(magnitude / 60));
  if (magnitude % 60 == 0) return;
  line.push_back(U':');
  if (magnitude % 60 < 10) line.push_back(U'0');
  line.append(Figures::whole(magnitude % 60));
}

void observation_time_line(const ObservationTime& time, std::optional<sys_seconds> observed,
                           std::optional<std::chrono::seconds> offset, Line& line) {
  line.clear();
  append_all(line, U"Срок наблюдения ");
  if (!observed || !offset) {
    append_all(line, clock_face(*time.hour * 60 + *time.minute), U" UTC.");
    return;
  }
  const sys_seconds local = *observed + *offset;
  const std::chrono::sys_days utc_day = std::chrono::floor<days>(*observed);
  const std::chrono::sys_days local_day = std::chrono::floor<days>(local);
  // Days are said only where the local date is another, and then on both sides.
  const bool days_differ = local_day != utc_day;
  if (days_differ && time.day) append_day(line, *time.day);
  append_all(line, clock_face(*time.hour * 60 + *time.minute), U" UTC, местное время ");
  if (days_differ) {
    append_day(line, static_cast<int>(unsigned(std::chrono::year_month_day(local_day).day())));
  }
  append_all(line,
             clock_face(static_cast<int>(std::chrono::floor<minutes>(local - local_day).count())),
             U" (");
  append_utc_offset(line, *offset);
  append_all(line, U").");
}

void append_runway_end(Line& line, TextView end) {
  if (!end.empty() && is_digit(end[0]) && (end.size() == 1 || !is_digit(end[1]))) {
    line.push_back(U'0');
  }
  line.append(end);
}

void runway_wind_line(const RunwayEndWind& end, Line& line) {
  append_all(line, U"ВПП");
  append_runway_end(line, end.end);
  append_all(line, U": ");
  append_components(line, end.wind.speed, true);
  if (end.wind.gust) {
    append_all(line, U"; в порывах ");
    append_components(line, *end.wind.gust, false);
  }
  line.push_back(U'.');
}

void ceiling_line(int metres, Line& line) {
  write_line(line, 0, U"Высота нижней границы облаков (ВНГО) ", Figures::whole(metres), U" м");
}

void insert_aerodrome_lines(GroupList& groups, const ReportValues& values,
                            const ReportLandmarks& at, TextView report,
                            const AerodromeContext& context) {
  Line& line = added_line;
  const AerodromeFacts* const facts = context.facts;
  const Aerodrome* const aerodrome = facts != nullptr ? facts->find(values.station) : nullptr;

  if (const std::optional<int> ceiling_metres = ceiling(values); ceiling_metres) {
    const int last_layer = entry_of(groups, values.clouds.back().group, at.station + 1);
    if (last_layer >= 0) {
      // In the metres of the cloud lines, to ten: the values keep the metre, which is a height
      // in hundreds of feet again (30.48 m apart, so one metre gives back one height).
      const double hundreds = std::round(*ceiling_metres / (kMetresPerFoot * 100));
      const auto tens = static_cast<int>(feet_in_tens_of_metres(hundreds * 100));
      ceiling_line(tens * 10, line);
      groups.insert(last_layer + 1, line);
    }
  }

  const WindValues& wind = values.wind;
  // A speed past any wind's is a misreading, not a wind to resolve onto runways.
  const auto plausible = [](double speed) { return speed < 1000; };
  if (aerodrome != nullptr && at.wind_end >= 0 && wind.direction && wind.speed && *wind.speed > 0 &&
      plausible(*wind.speed) && plausible(wind.gust.value_or(0))) {
    thread_local std::vector<TextView> named;
    named.clear();
    named_in_groups(groups, at.wind_end, report, named);
    thread_local std::vector<RunwayEndWind> ends;
    facts->runway_winds(*aerodrome, {static_cast<double>(*wind.direction), *wind.speed, wind.gust},
                        named, ends);
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
      line.clear();
      runway_wind_line(*end, line);
      groups.insert(at.wind_end, line);
    }
  }

  const ObservationTime& time = values.time;
  if (facts != nullptr && at.time >= 0 && time.hour && *time.hour <= 23 && time.minute &&
      *time.minute <= 59) {
    std::optional<sys_seconds> observed;
    if (context.reference_date) observed = observation_time(time, *context.reference_date);
    std::optional<std::chrono::seconds> offset;
    if (aerodrome != nullptr && observed) offset = facts->utc_offset(*aerodrome, *observed);
    observation_time_line(time, observed, offset, line);
    groups.insert(at.time + 1, line);
  }

  if (aerodrome != nullptr) {
    PlaceLine& last = last_place;
    if (last.facts != facts->serial() || last.place != aerodrome) {
      aerodrome_line(*aerodrome, last.line);
      last.facts = facts->serial();
      last.place = aerodrome;
    }
    groups.insert(at.station + 1, last.line);
  }
}

}  // namespace vorlaks
