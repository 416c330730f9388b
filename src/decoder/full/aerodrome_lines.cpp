#include "decoder/full/aerodrome_lines.h"

#include <algorithm>
#include <array>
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

// What the lines last written on this thread knew of their aerodrome: a file's reports come
// station by station, and the next report's aerodrome is most often this one again. It holds
// for the same facts (never numbered twice), whose aerodromes stay as they are while they live.
struct LastPlace {
  std::uint64_t facts = 0;  // the serial of the facts; none has 0, so nothing is kept at first
  std::array<char32_t, 8> code{};  // the station as the report writes it
  std::size_t code_size = 0;
  // What the facts found of the code; nothing when they know none.
  const Aerodrome* place = nullptr;
  bool has_line = false;  // whether `line` is the aerodrome line of `place`
  Line line;
  bool offset_asked = false;  // whether `offset` is the facts' answer for the zone
  std::optional<LocalOffset> offset;

  // The aerodrome the facts give for `station`, asked only of a station not kept.
  const Aerodrome* find(const AerodromeFacts& of, TextView station) {
    if (of.serial() == facts && station == TextView(code.data(), code_size)) return place;
    place = of.find(station);
    has_line = false;
    offset_asked = false;
    // A code longer than any station's is asked again next time.
    facts = station.size() <= code.size() ? of.serial() : 0;
    code_size = std::min(station.size(), code.size());
    std::copy_n(station.begin(), code_size, code.begin());
    return place;
  }

  // The offset of local time at `at` at `place`, which must be found, into `out`; false when
  // the facts know no zone of it. Asked of the facts only past the span of the one kept.
  bool offset_at(const AerodromeFacts& of, sys_seconds at, std::chrono::seconds& out) {
    if (!offset_asked || (offset && (at < offset->from || at >= offset->until))) {
      offset = of.utc_offset(*place, at);
      offset_asked = true;
    }
    if (!offset) return false;  // a zone the facts do not know stays unknown
    out = offset->offset;
    return true;
  }

  // The aerodrome line of `place`, which must be found.
  const Line& aerodrome_line() {
    if (!has_line) {
      vorlaks::aerodrome_line(*place, line);
      has_line = true;
    }
    return line;
  }
};
thread_local LastPlace last_place;

// The first instant of the day of the last report dated on this thread, as observation_time()
// dates it: which month a day of the month falls in takes a calendar's arithmetic, and a file's
// reports come day by day.
struct ReportDay {
  std::chrono::sys_days reference;
  std::optional<int> day;  // nothing before the first report
  std::optional<sys_seconds> start;
};
thread_local ReportDay last_day;

// observation_time() into `out`, of the day kept where it is the same; false where that gives
// nothing.
bool observed_at(const ObservationTime& time, std::chrono::sys_days reference, sys_seconds& out) {
  if (!time.day || !time.hour || !time.minute) return false;
  ReportDay& d = last_day;
  if (d.day != time.day || d.reference != reference) {
    d.start = observation_time({time.day, 0, 0}, reference);
    d.day = time.day;
    d.reference = reference;
  }
  if (!d.start || *time.hour < 0 || *time.hour > 23 || *time.minute < 0 || *time.minute > 59) {
    return false;
  }
  out = *d.start + std::chrono::hours(*time.hour) + minutes(*time.minute);
  return true;
}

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

// A component in tenths of m/s, halves to even. A component is a speed times a sine, and an
// exact half (1.5 m/s at 30 degrees is 0.75 across) comes out of the sines a rounding either side
// of it: the tenths are taken of the value to a ten-millionth of a m/s, where a tie is a tie
// again.
std::int32_t tenths_of_component(double metres_per_second) {
  const double tenths = round_half_even(std::round(metres_per_second * 1e7) / 1e6);
  // A component is below 1000 m/s (wind_for_runways); anything past a limit far beyond that is
  // held there, and a component that is no number is none.
  if (std::isnan(tenths)) return 0;
  return static_cast<std::int32_t>(std::clamp(tenths, -1e8, 1e8));
}

// "встречная составляющая ветра 6,8 м/с, боковая 4,2 м/с справа"; the gust's part without
// "составляющая ветра", which its speed's part has said.
void append_components(Line& line, const WindComponents& c, bool first) {
  const std::int32_t along = tenths_of_component(c.headwind);
  const std::int32_t across = tenths_of_component(c.crosswind);
  if (along >= 0) {
    append_all(line, U"встречная ");
  } else {
    append_all(line, U"попутная ");
  }
  if (first) append_all(line, U"составляющая ветра ");
  append_tenths(line, along >= 0 ? along : -along);
  append_all(line, U" м/с, боковая ");
  append_tenths(line, across);
  append_all(line, U" м/с");
  if (across == 0) return;
  if (c.side == CrosswindSide::kFromRight) append_all(line, U" справа");
  if (c.side == CrosswindSide::kFromLeft) append_all(line, U" слева");
}

void append_day(Line& line, int day) {
  append_whole(line, day);
  append_all(line, U" числа ");
}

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
  // the observation. Tests in a row rather than a switch: most groups pass all of them, which a
  // jump table would guess wrong.
  const char32_t first = g[0];
  if (first == U'R') {
    if (g == U"RMK") return false;
    // Runway visual range and runway state: "R24C/1200U", "R24C/290050".
    const std::size_t slash = g.find(U'/');
    if (slash != TextView::npos && is_designator(g.substr(1, slash - 1))) {
      named.push_back(g.substr(1, slash - 1));
    }
  } else if (first == U'W') {
    wind_shear = g == U"WS";
  } else if (g.size() == 8 && all_digits(g)) {
    // The runway state of the older form, its runway first: "24290050"; 88 (every runway),
    // 99 (a repeated report) and the parallel runways numbered from 50 name no end here.
    const TextView runway = g.substr(0, 2);
    const auto number = digits_value(runway);
    if (number && *number >= 1 && *number <= 36) named.push_back(runway);
  } else if ((first == U'N' || first == U'T' || first == U'B') && ends_observation(g)) {
    return false;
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

void named_in_groups(const GroupList& groups, int from, int to, TextView report,
                     std::vector<TextView>& named) {
  to = std::min(to, groups.size());
  for (int i = std::max(from, 0); i < to;) {
    // The entries as they lie, a run at a time: most groups are told apart by a character.
    std::span<const GroupList::Entry> run = groups.run_from(i);
    run = run.first(std::min(run.size(), static_cast<std::size_t>(to - i)));
    for (const GroupList::Entry& e : run) {
      const TextView g = e.origin;
      // Only runway groups ("R24C/1200U", the runway state "24290050") and wind shear name an
      // end; a line of the pass's own has no group.
      if (g.size() < 2 || (g[0] != U'R' && g[0] != U'W' && g.size() != 8)) continue;
      if (g == U"WS") {
        named.clear();
        named_runways(report, named);
        return;
      }
      // Never after "WS", which was sent to the text; and no group before `to` ends the
      // observation.
      bool wind_shear = false;
      read_runway_group(g, wind_shear, named);
    }
    i += static_cast<int>(run.size());
  }
}

std::optional<Wind> wind_for_runways(const WindValues& wind) {
  // A speed past any wind's is a misreading, not a wind to resolve onto runways.
  constexpr double kPlausible = 1000;
  if (!wind.direction || !wind.speed || !(*wind.speed > 0) || !(*wind.speed < kPlausible) ||
      !(wind.gust.value_or(0) < kPlausible)) {
    return std::nullopt;
  }
  return Wind{static_cast<double>(*wind.direction), *wind.speed, wind.gust};
}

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
  append_whole(line, magnitude / 60);
  if (magnitude % 60 == 0) return;
  line.push_back(U':');
  if (magnitude % 60 < 10) line.push_back(U'0');
  append_whole(line, magnitude % 60);
}

namespace {

constexpr char32_t kObservedAt[] = U"Срок наблюдения ";
constexpr char32_t kLocalTime[] = U" UTC, местное время ";
// Where the two clocks stand in a line whose local date is that of UTC: "Срок наблюдения 18:20
// UTC, местное время 23:20 (UTC+5)."
constexpr std::size_t kUtcClock = std::size(kObservedAt) - 1;
constexpr std::size_t kLocalClock = kUtcClock + 5 + std::size(kLocalTime) - 1;

// The line of the observation's time last written on this thread with both clocks on the same
// date, and its offset: a file's reports come zone by zone, and the next line is most often this
// one with other clocks.
struct TimeLineForm {
  std::optional<std::chrono::seconds> offset;  // nothing before the first line
  Line line;
};
thread_local TimeLineForm last_time_line;

// Writes the clock of `of_day` (minutes) over the five characters at `at`: "23:20".
void put_clock(Line& line, std::size_t at, int of_day) {
  ClockFace::write(line.data() + at, of_day);
}

// observation_time_line(), of the instant and offset given, or none.
void write_time_line(const ObservationTime& time, const sys_seconds* observed,
                     const std::chrono::seconds* offset, Line& line) {
  const int utc_minutes = *time.hour * 60 + *time.minute;
  if (!observed || !offset) {
    line.clear();
    append_all(line, kObservedAt, clock_face(utc_minutes), U" UTC.");
    return;
  }
  const sys_seconds local = *observed + *offset;
  const std::chrono::sys_days utc_day = std::chrono::floor<days>(*observed);
  const std::chrono::sys_days local_day = std::chrono::floor<days>(local);
  const int local_minutes =
      static_cast<int>(std::chrono::floor<minutes>(local - local_day).count());
  // Days are said only where the local date is another, and then on both sides.
  const bool days_differ = local_day != utc_day;
  TimeLineForm& form = last_time_line;
  if (!days_differ && form.offset == *offset) {
    line.assign(form.line);
    put_clock(line, kUtcClock, utc_minutes);
    put_clock(line, kLocalClock, local_minutes);
    return;
  }
  line.clear();
  append_all(line, kObservedAt);
  if (days_differ && time.day) append_day(line, *time.day);
  append_all(line, clock_face(utc_minutes), kLocalTime);
  if (days_differ) {
    append_day(line, static_cast<int>(unsigned(std::chrono::year_month_day(local_day).day())));
  }
  append_all(line, clock_face(local_minutes), U" (");
  append_utc_offset(line, *offset);
  append_all(line, U").");
  if (!days_differ) {
    form.line.assign(line);
    form.offset = *offset;
  }
}

}  // namespace

void observation_time_line(const ObservationTime& time, std::optional<sys_seconds> observed,
                           std::optional<std::chrono::seconds> offset, Line& line) {
  write_time_line(time, observed ? &*observed : nullptr, offset ? &*offset : nullptr, line);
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
                            const ReportLandmarks& at, std::span<const TextView> named,
                            const AerodromeContext& context) {
  Line& line = added_line;
  const AerodromeFacts* const facts = context.facts;
  LastPlace& place = last_place;
  const Aerodrome* const aerodrome =
      facts != nullptr ? place.find(*facts, values.station) : nullptr;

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

  const std::optional<Wind> wind = wind_for_runways(values.wind);
  if (aerodrome != nullptr && at.wind_end >= 0 && wind) {
    thread_local std::vector<RunwayEndWind> ends;
    facts->runway_winds(*aerodrome, *wind, named, ends);
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
      line.clear();
      runway_wind_line(*end, line);
      groups.insert(at.wind_end, line);
    }
  }

  const ObservationTime& time = values.time;
  if (facts != nullptr && at.time >= 0 && time.hour && *time.hour <= 23 && time.minute &&
      *time.minute <= 59) {
    // Plain values rather than optionals: an optional built here is written through the stack
    // a part at a time and read back whole before the parts have landed.
    sys_seconds observed{};
    const bool dated =
        context.reference_date && observed_at(time, *context.reference_date, observed);
    std::chrono::seconds offset{0};
    const bool local = dated && aerodrome != nullptr && place.offset_at(*facts, observed, offset);
    write_time_line(time, dated ? &observed : nullptr, local ? &offset : nullptr, line);
    groups.insert(at.time + 1, line);
  }

  if (aerodrome != nullptr) groups.insert(at.station + 1, place.aerodrome_line());
}

}  // namespace vorlaks
