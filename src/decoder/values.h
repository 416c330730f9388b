// What a pass read as numbers, beside the lines it wrote: the values of a report, for scripts,
// charts and summaries that must never parse the Russian text back.
//
// The stages fill the record as they write their lines (and, in the full mode, its readers fill
// what the default stages leave as written). Only the observation counts: the groups of trend
// blocks (after TEMPO, BECMG, NOSIG) and of the remarks do not change it. A pass that stops keeps
// what was read before the stop.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "decoder/text.h"

namespace vorlaks {

// The time group as written ("141820Z": day 14, 18:20), not rounded to the half hour as the
// time line is.
struct ObservationTime {
  std::optional<int> day;
  std::optional<int> hour;
  std::optional<int> minute;
};

// The surface wind. Speeds in metres per second, to one decimal, converted with the true
// factors (1 kt = 1.852 km/h, 1 km/h = 1/3.6 m/s): "18015G25KT" is 180, 7.7, gust 12.9.
struct WindValues {
  std::optional<int> direction;  // degrees true; nothing for VRB, calm or "///"
  std::optional<bool> variable;  // true for VRB, false for another wind; nothing without one
  std::optional<double> speed;
  std::optional<double> gust;
};

// Whether a visibility is "more than" ("P6SM", "9999") or "less than" ("M1/4SM") its number.
enum class Bound { kNone, kMore, kLess };

// The prevailing visibility in metres: "9999" and "CAVOK" give 10000 ("more than" for 9999),
// statute miles convert with 1609.344 m to the nearest metre, "P" and "M" give the number
// written with their bound: "M1/4SM" is 402, less.
struct VisibilityValues {
  std::optional<int> metres;
  Bound bound = Bound::kNone;
};

// A cloud layer or a vertical visibility, in report order.
struct CloudLayer {
  TextView group;             // as written, a view into the pass's group list: "BKN020CB"
  TextView amount;            // "FEW", "SCT", "BKN", "OVC", "VV" or "///" (not observed)
  std::optional<int> height;  // metres: hundreds of feet × 30.48, to the metre; nothing for "///"
  TextView type;              // "CB", "TCU" or empty
};

struct ReportValues {
  // The station as written, and "METAR" or "SPECI" when the report names its type (empty
  // when it names none); views into the pass's group list.
  TextView station;
  TextView type;
  ObservationTime time;
  WindValues wind;
  VisibilityValues visibility;
  // Empty for NSC, NCD, SKC, CLR, CAVOK and a report without cloud groups.
  std::vector<CloudLayer> clouds;
  std::optional<int> temperature;  // degrees Celsius
  std::optional<int> dew_point;    // never invented: nothing when the report gives none
  std::optional<double> pressure;  // QNH in hectopascals, to one decimal
  // The present-weather groups as written, in report order, as views into the pass's group
  // list ("-SHRA", "BR"); "//" (not observed) and recent weather ("RERA") are none.
  std::vector<TextView> weather;

  // Forgets everything, keeping the room of the lists for the next report.
  void clear();
};

// The ceiling: the height of the lowest BKN or OVC layer or of the vertical visibility, in
// metres; nothing when there is none. "FEW005 BKN012 OVC030" gives 366.
[[nodiscard]] std::optional<int> ceiling(const ReportValues& values);

// The UTC date and time of the observation: the report gives only the day of the month, so
// the date is the latest one with that day that is not after `reference` (the day a report
// was received or fetched). Day 31 with a reference of 2026-12-15 is 2026-10-31 18:20 for
// "311820Z". Nothing without a day, hour and minute, or for values no clock has (hour 24,
// minute 60, day 0 or 32).
[[nodiscard]] std::optional<std::chrono::sys_seconds> observation_time(
    const ObservationTime& time, std::chrono::sys_days reference);

// ---- Conversions as the values give them ----

// A value to one decimal, halves to even: to_tenth(7.7166) == 7.7.
[[nodiscard]] double to_tenth(double x);

// Kilometres as metres: kilometres_in_metres(8) == 8000. Nothing for a distance no int holds
// ("999999999KM").
[[nodiscard]] std::optional<int> kilometres_in_metres(double kilometres);

// Statute miles as metres to the metre, halves to even, as visibilities are given:
// miles_in_metres(0.25) == 402 (402.336). Nothing for a distance no int holds.
[[nodiscard]] std::optional<int> miles_in_metres(double miles);

// Hundreds of feet as metres to the metre, halves to even, as cloud heights are given:
// hundreds_of_feet_in_metres(20) == 610 (609.6). Nothing for a height no int holds.
[[nodiscard]] std::optional<int> hundreds_of_feet_in_metres(double hundreds);

}  // namespace vorlaks
