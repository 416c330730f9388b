// The values of a report: what the pass read as numbers, beside its lines.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "decoder/pass.h"
#include "support.h"

namespace vorlaks::testing {
namespace {

using std::nullopt;

// The values in plain types, so that a table row reads as the JSON of the report does; a
// cloud layer is "BKN 610 CB" (amount, height or "-", type), the weather the groups joined.
struct Values {
  // An empty optional means the pass read no such value, which differs from zero: "151200Z" gives
  // minute 0, while a report stopped inside its time group leaves the minute empty.
  std::optional<int> day, hour, minute;
  // Empty for calm and for VRB alike; wind_variable tells the two apart, being false for "00000KT"
  // and true for "VRB02KT". When no wind group was read at all, both stay empty.
  std::optional<int> wind_direction;
  std::optional<bool> wind_variable;
  // Metres per second to one decimal, whatever the unit of the report. "34012G18KT" gives 12 x
  // 1.852 / 3.6 = 6.17, so 6.2, and a gust of 9.26, so 9.3.
  std::optional<double> wind_speed, wind_gust;
  // Whole metres. "1 1/2SM" is 1.5 x 1609.344 = 2414.016, so 2414; the sentence shown to the
  // reader is coarser and says 2410.
  std::optional<int> visibility;
  // Not optional: kNone serves both for an exact distance and for no visibility at all, so it
  // means something only next to a visibility that was read.
  Bound bound = Bound::kNone;
  // Not a field of ReportValues: plain() gets it from ceiling(). In the tables it is the lowest
  // BKN or OVC base, or the vertical visibility; FEW and SCT layers do not count, so "SCT 1524 CB"
  // below "BKN 2835" gives 2835.
  std::optional<int> ceiling;
  std::vector<std::string> clouds;
  std::optional<int> temperature, dew_point;
  // Hectopascals to one decimal. "A2986" is 29.86 inches x 33.8639 = 1011.18, so 1011.2, while
  // "Q1003" is taken as 1003.0.
  std::optional<double> pressure;
  std::string weather;

  // Compares member by member, the doubles exactly and without a tolerance. A row with 6.2
  // therefore passes when the decoder has already rounded to tenths and holds the same double as
  // the literal; a raw 6.173 would fail.
  bool operator==(const Values&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Values. Without it the failure message would be a dump of bytes. A field added
// to Values needs a line here too, or a mismatch in it will not be seen in the output.
void PrintTo(const Values& v, std::ostream* os) {
  // A generic lambda, since the fields are optionals of int, bool and double. The name is written
  // first, so that an empty value still shows which field it belongs to.
  const auto show = [os](const char* name, const auto& value) {
    *os << name << "=";
    // Tests whether a value is present, not what it is: a wind_variable holding false prints 0,
    // and a missing one prints null.
    if (value) {
      *os << *value;
    } else {
      *os << "null";
    }
    *os << " ";
  };
  show("day", v.day);
  show("hour", v.hour);
  show("minute", v.minute);
  show("direction", v.wind_direction);
  show("variable", v.wind_variable);
  show("speed", v.wind_speed);
  show("gust", v.wind_gust);
  show("visibility", v.visibility);
  *os << "bound=" << static_cast<int>(v.bound) << " ";
  show("ceiling", v.ceiling);
  *os << "clouds=[";
  for (const std::string& c : v.clouds) *os << c << ";";
  *os << "] ";
  show("temperature", v.temperature);
  show("dew_point", v.dew_point);
  show("pressure", v.pressure);
  *os << "weather=" << v.weather;
}

// Flattens the nested values of a report into one comparable row. Scalars are copied, the ceiling
// is computed, and the clouds and the weather become strings, so that a table can state them as
// literals.
Values plain(const ReportValues& v) {
  // The initialisers go by position and must follow the order of the fields in Values. Many
  // neighbours share the type optional<int>, so a swapped pair would compile and show up as wrong
  // values. The two empty braces hold the places of clouds and weather, which the loops below
  // fill.
  Values out{v.time.day,   v.time.hour,   v.time.minute,       v.wind.direction,   v.wind.variable,
             v.wind.speed, v.wind.gust,   v.visibility.metres, v.visibility.bound, ceiling(v),
             {},           v.temperature, v.dew_point,         v.pressure,         {}};
  // Builds "BKN 335 CB" from its parts, in the order of the report. The order counts, because the
  // vectors are compared element by element and in_order() relies on it as well.
  for (const CloudLayer& layer : v.clouds) {
    std::string line = to_utf8(layer.amount);
    line += ' ';
    // Asks whether a height is there, not whether it is above zero: "FEW000" becomes "FEW 0", a
    // layer at the ground, while "BKN///" becomes "BKN -".
    line += layer.height ? std::to_string(*layer.height) : "-";
    // Without a type no space is added, since a trailing one would make "BKN 610 " differ from the
    // "BKN 610" of the tables.
    if (!layer.type.empty()) {
      line += ' ';
      line += to_utf8(layer.type);
    }
    out.clouds.push_back(line);
  }
  for (const TextView group : v.weather) {
    // The space goes before the second group and those after it: DU and FU give "DU FU", one group
    // stands alone, and no weather gives an empty string. words_of() undoes this joining.
    if (!out.weather.empty()) out.weather += " ";
    out.weather += to_utf8(group);
  }
  return out;
}

// One row: the report goes into the decoder as it stands, and the values are listed in the order
// of the fields of Values, with nullopt spelled out where a later field is set.
struct ValuesCase {
  const char* why;
  const char* report;
  Values values;
};

// Heights come from hundreds of feet, 30.48 m each, rounded to the metre: BKN037 is 1127.76, so
// 1128, and FEW013 is 396.24, so 396. "27036G54KMH" divides by 3.6 into 10.0 and 15.0. "M1/4SM" is
// 402.3 m, kept as 402 with the bound kLess. In the kilometre row 999999999 x 1000 exceeds the
// 2147483647 of a 32-bit int, so the visibility is left empty while the wind before it stays.
const ValuesCase kDefaultMode[] = {
    // Units of the wind, visibility and pressure.
    {"metres per second, 9999 is 10 km or more, the trend block not read into the values",
     "UASK 141830Z 09004MPS 9999 VCTS SCT050CB BKN093 18/13 Q1003 TEMPO VRB16MPS -TSRA SQ "
     "BKN020CB RMK QFE727/0970",
     {14,
      18,
      30,
      90,
      false,
      4.0,
      nullopt,
      10000,
      Bound::kMore,
      2835,
      {"SCT 1524 CB", "BKN 2835"},
      18,
      13,
      1003.0,
      "VCTS"}},
    {"knots with the true factor, a mile and a half to the metre, inches of mercury",
     "KABE 032115Z 34012G18KT 1 1/2SM +TSRA FEW013 BKN037 OVC045 24/20 A2986 RMK AO2",
     {3,
      21,
      15,
      340,
      false,
      6.2,
      9.3,
      2414,
      Bound::kNone,
      1128,
      {"FEW 396", "BKN 1128", "OVC 1372"},
      24,
      20,
      1011.2,
      "+TSRA"}},
    {"whole miles and a quarter as two groups, two weather groups",
     "SPECI CWSA 220246Z AUTO 00000KT 2 1/4SM BR OVC086 13/12 A3026 RMK SLP247",
     {22,
      2,
      46,
      nullopt,
      false,
      0.0,
      nullopt,
      3621,
      Bound::kNone,
      2621,
      {"OVC 2621"},
      13,
      12,
      1024.7,
      "BR"}},
    {"less than a quarter of a mile; calm has no direction and no variable wind",
     "SPECI K0S9 231035Z AUTO 00000KT M1/4SM FG BKN001 BKN035 OVC049 02/02 A2996 RMK AO2",
     {23,
      10,
      35,
      nullopt,
      false,
      0.0,
      nullopt,
      402,
      Bound::kLess,
      30,
      {"BKN 30", "BKN 1067", "OVC 1494"},
      2,
      2,
      1014.6,
      "FG"}},
    {"a made-up report: no real report of the project gives its wind in KMH",
     "ABCD 151200Z 27036G54KMH 6000 OVC012 M02/M03 Q0998",
     {15, 12, 0, 270, false, 10.0, 15.0, 6000, Bound::kNone, 366, {"OVC 366"}, -2, -3, 998.0, ""}},
    {"kilometres no int holds in metres are none, not a number wrapped round",
     "ABCD 151200Z 27005MPS 999999999KM",
     {15,
      12,
      0,
      270,
      false,
      5.0,
      nullopt,
      nullopt,
      Bound::kNone,
      nullopt,
      {},
      nullopt,
      nullopt,
      nullopt,
      ""}},
    {"a southern-hemisphere report in knots with gusts; CAVOK is 10 km or more and no cloud",
     "FAEL 231100Z 06017G27KT CAVOK 23/16 Q1016",
     {23, 11, 0, 60, false, 8.7, 13.9, 10000, Bound::kMore, nullopt, {}, 23, 16, 1016.0, ""}},

    // Variable wind, cloud that is no ceiling, weather that is not present weather.
    {"VRB has no direction; minus temperatures",
     "BIAR 220200Z VRB02KT CAVOK M04/M05 Q1017",
     {22, 2, 0, nullopt, true, 1.0, nullopt, 10000, Bound::kMore, nullopt, {}, -4, -5, 1017.0, ""}},
    {"recent weather (RESHSN) is not present weather; CB named",
     "UIBB 060400Z 14004MPS 100V180 5000 -SHSN BKN011CB M21/M25 Q1037 RESHSN R30/490535 NOSIG "
     "RMK MT OBSC QFE734/0979",
     {6,
      4,
      0,
      140,
      false,
      4.0,
      nullopt,
      5000,
      Bound::kNone,
      335,
      {"BKN 335 CB"},
      -21,
      -25,
      1037.0,
      "-SHSN"}},
    {"NSC: no cloud; the BECMG block's visibility and weather are no observation",
     "EBAW 051950Z 16001KT 2000 R11/0650N R29/0500N MIFG NSC 01/01 Q1041 BECMG 0800 FG",
     {5, 19, 50, 160, false, 0.5, nullopt, 2000, Bound::kNone, nullopt, {}, 1, 1, 1041.0, "MIFG"}},
    {"a missing dew point is not invented",
     "SPECI CMGB 020030Z AUTO 35004KT 09/ RMK AO1 SLP079 T0088 53036",
     {2,
      0,
      30,
      350,
      false,
      2.1,
      nullopt,
      nullopt,
      Bound::kNone,
      nullopt,
      {},
      9,
      nullopt,
      nullopt,
      ""}},
    {"Q and A together: the first pressure group gives the value",
     "MGGT 031700Z 02010KT 9999 BKN020 25/16 Q1022 A3018 FEW200",
     {3,
      17,
      0,
      20,
      false,
      5.1,
      nullopt,
      10000,
      Bound::kMore,
      610,
      {"BKN 610", "FEW 6096"},
      25,
      16,
      1022.0,
      ""}},
    {"the default mode leaves VV002 as written, so there is no ceiling",
     "UACK 220230Z VRB01MPS 0550 R02/0600N FG VV002 06/05 Q1007 NOSIG RMK QBB070 QFE731/0975",
     {22, 2, 30, nullopt, true, 1.0, nullopt, 550, Bound::kNone, nullopt, {}, 6, 5, 1007.0, "FG"}},

    // A report that stops keeps what was read before the stop.
    {"stopped at the gust: the direction and speed stay, nothing after them",
     "CWAE 141800Z 18009G//KT 10SM FEW025 SCT051TCU BKN075 18/13 A2997 RMK SC2TCU2AC3",
     {14,
      18,
      0,
      180,
      false,
      4.6,
      nullopt,
      nullopt,
      Bound::kNone,
      nullopt,
      {},
      nullopt,
      nullopt,
      nullopt,
      ""}},
    {"stopped at the minutes of the time group: its day and hour stay",
     "FMSD 2311A0Z 10021KT 9999 FEW020 30/20 Q1014",
     {23,
      11,
      nullopt,
      nullopt,
      nullopt,
      nullopt,
      nullopt,
      nullopt,
      Bound::kNone,
      nullopt,
      {},
      nullopt,
      nullopt,
      nullopt,
      ""}},
};

// Leaves out the separator and the mode of decode(), so the table also pins down what these
// defaults are; the full mode has to be asked for, as the next test does.
TEST(Values, RealReportsInTheDefaultMode) {
  for (const ValuesCase& c : kDefaultMode) {
    // The rows share the same assertion line, so this text is what tells a failing row from the
    // others. EXPECT_EQ then lets the loop go on, and one run reports the failing rows together.
    SCOPED_TRACE(c.why);
    const Decoded d = decode(decode_text(c.report));
    EXPECT_EQ(plain(d.values), c.values) << c.report;
  }
}

// The first row repeats the last report of kDefaultMode that reads "VV002": there the ceiling is
// empty, here it is 2 x 30.48 = 60.96, so 61. A layer without a height cannot be the ceiling:
// "BKN/// BKN/// OVC080" gives 2438 from the third layer, and "BKN///" behind a FEW gives none.
// "20SM" is 32186.88 m, so 32187.
const ValuesCase kFullMode[] = {
    {"vertical visibility is the ceiling",
     "UACK 220230Z VRB01MPS 0550 R02/0600N FG VV002 06/05 Q1007 NOSIG RMK QBB070 QFE731/0975",
     {22,
      2,
      30,
      nullopt,
      true,
      1.0,
      nullopt,
      550,
      Bound::kNone,
      61,
      {"VV 61"},
      6,
      5,
      1007.0,
      "FG"}},
    {"9999NDV is 10 km or more; a base not observed has no height",
     "BGBW 221850Z AUTO 08002KT 9999NDV FEW036/// BKN/// 04/M03 Q1018",
     {22,
      18,
      50,
      80,
      false,
      1.0,
      nullopt,
      10000,
      Bound::kMore,
      nullopt,
      {"FEW 1097", "BKN -"},
      4,
      -3,
      1018.0,
      ""}},
    {"weather that only the full mode reads, in report order before the default mode's",
     "SASJ 031915Z 19013KT 5000 R34/0550N DU FU NSC 28/09 Q1009",
     {3,
      19,
      15,
      190,
      false,
      6.7,
      nullopt,
      5000,
      Bound::kNone,
      nullopt,
      {},
      28,
      9,
      1009.0,
      "DU FU"}},
    {"partial fog before mist; the TEMPO block's fog and vertical visibility are no observation",
     "LFPG 110430Z 09003KT 2000 0400 R27L/P2000 PRFG BR FEW000 05/05 Q1003 TEMPO 0300 FG VV///",
     {11,
      4,
      30,
      90,
      false,
      1.5,
      nullopt,
      2000,
      Bound::kNone,
      nullopt,
      {"FEW 0"},
      5,
      5,
      1003.0,
      "PRFG BR"}},
    {"two layers not measured and one that is the ceiling",
     "KMWN 031650Z 35010KT 2SM BKN/// BKN/// OVC080 15/13",
     {3,
      16,
      50,
      350,
      false,
      5.1,
      nullopt,
      3219,
      Bound::kNone,
      2438,
      {"BKN -", "BKN -", "OVC 2438"},
      15,
      13,
      nullopt,
      ""}},
    {"after CCA the wind and the visibility are read where they stand",
     "CWSW 262100Z CCA 17010G15KT 20SM VCSH BKN040 13/06 A3000 RMK CU7 SLP160",
     {26,
      21,
      0,
      170,
      false,
      5.1,
      7.7,
      32187,
      Bound::kNone,
      1219,
      {"BKN 1219"},
      13,
      6,
      1015.9,
      "VCSH"}},
    {"a cloud of which only the type was observed",
     "EFET 141820Z AUTO 17007KT 9999 FEW041 //////CB 14/12 Q1014",
     {14,
      18,
      20,
      170,
      false,
      3.6,
      nullopt,
      10000,
      Bound::kMore,
      nullopt,
      {"FEW 1250", "/// - CB"},
      14,
      12,
      1014.0,
      ""}},
};

TEST(Values, TheFullModeReadsWhatTheDefaultModeLeaves) {
  for (const ValuesCase& c : kFullMode) {
    SCOPED_TRACE(c.why);
    // The separator stands before the mode in the parameter list, so it has to be written out to
    // reach the mode. It is the decimal point here, and the reports of the table hold no decimal
    // fraction that would depend on it.
    const Decoded d = decode(decode_text(c.report), U'.', Mode::kFull);
    EXPECT_EQ(plain(d.values), c.values) << c.report;
  }
}

// Whether `part` stands in `whole` in the same order, with other items between perhaps.
bool in_order(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  // Counts how many items of part have been found so far, and so is also the index of the next one
  // to look for. Taking the earliest match is enough: it leaves the longest rest of whole for the
  // items that follow.
  std::size_t at = 0;
  for (const std::string& item : whole) {
    // The bound is tested first, because after the last match part[at] would lie past the end. An
    // item of whole is used up by one match, so a layer named twice in part must stand twice in
    // whole.
    if (at < part.size() && part[at] == item) ++at;
  }
  // An empty part gives 0 == 0, which is true: a default mode that read no cloud agrees with
  // whatever the full mode found.
  return at == part.size();
}

// Splits at single spaces, as plain() joins the weather. An empty text gives no words rather than
// one empty word, so no weather compares as an empty list.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t space = text.find(' ', start);
    // For the last word find() returns npos, and npos - start is a count far beyond the text;
    // substr() cuts it to what is left.
    words.push_back(text.substr(start, space - start));
    // Must come before the step below: npos + 1 wraps round to 0, and the loop would start again
    // at the first word without end.
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return words;
}

// Where both modes read a value of a real report, they agree; the full mode only adds.
TEST(Values, BothModesAgreeOnEveryRealReport) {
  // The folder is a string literal set by the build and joined to the file name by the compiler.
  // Binary mode hands the bytes over as they are stored, and decode_text() turns them into text.
  std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
  // Fatal on purpose: with no file the loop would run zero times and the test would pass without
  // having compared a report.
  ASSERT_TRUE(in) << "corpus not found under " VORLAKS_CORPUS_DIR;
  // The lists and values live outside the loop and are reused for the next line, so the comparison
  // leans on run_pass() clearing them at its start. The test of the reused group list, further
  // down, checks that rule by itself.
  GroupList plain_groups;
  GroupList full_groups;
  ReportValues plain_values;
  ReportValues full_values;
  PassOptions full_options;
  full_options.mode = Mode::kFull;
  std::string line;
  // Ends the loop after ten disagreements, so that one broken rule does not print a large part of
  // the corpus.
  int faults = 0;
  while (std::getline(in, line) && faults < 10) {
    const Text report = decode_text(line);
    // The result is dropped because a report that stops with an error still counts here: the
    // values read before the stop stay, and the two modes must agree on those too.
    static_cast<void>(run_pass(plain_groups, plain_values, report, {}));
    static_cast<void>(run_pass(full_groups, full_values, report, full_options));
    const Values p = plain(plain_values);
    const Values f = plain(full_values);
    // One-sided: nothing read by the default mode agrees with whatever the full mode has, but a
    // value the full mode lost or changed is a fault. 610 against an empty optional compares
    // unequal and so fails.
    const auto agrees = [](const auto& some, const auto& more) { return !some || some == more; };
    // The bound is compared only beside a visibility the default mode read, since its kNone cannot
    // say "not read". The ceiling is left out, as it is computed from the layers and the full mode
    // may add one. Clouds and weather are lists, so they go through in_order() instead of
    // agrees().
    const bool agree =
        agrees(p.day, f.day) && agrees(p.hour, f.hour) && agrees(p.minute, f.minute) &&
        agrees(p.wind_direction, f.wind_direction) && agrees(p.wind_variable, f.wind_variable) &&
        agrees(p.wind_speed, f.wind_speed) && agrees(p.wind_gust, f.wind_gust) &&
        agrees(p.visibility, f.visibility) && (!p.visibility || p.bound == f.bound) &&
        agrees(p.temperature, f.temperature) && agrees(p.dew_point, f.dew_point) &&
        agrees(p.pressure, f.pressure) && in_order(p.clouds, f.clouds) &&
        in_order(words_of(p.weather), words_of(f.weather));
    if (!agree) {
      // Prints the report itself and lets the loop go on; the line is all that is needed to run
      // the two modes on it again.
      ADD_FAILURE() << line;
      ++faults;
    }
  }
}

TEST(Values, StationAndTypeAsWritten) {
  struct Case {
    const char* why;
    const char* report;
    const char* station;
    const char* type;
  };
  // The type and the station are found apart from each other: a leading METAR or SPECI is not
  // taken for the station, and a SPECI after RMK still replaces the METAR in front. Without either
  // word the type is empty, not METAR by default.
  const Case cases[] = {
      {"a routine report", "METAR UUEE 010430Z 04003MPS CAVOK", "UUEE", "METAR"},
      {"a special report, AUTO beside it", "SPECI K0S9 231035Z AUTO 00000KT", "K0S9", "SPECI"},
      {"no type named", "UASK 141830Z 09004MPS", "UASK", ""},
      {"SPECI wins wherever it stands", "METAR ABCD 151200Z RMK SPECI", "ABCD", "SPECI"},
      {"an empty report", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const Decoded d = decode(decode_text(c.report));
    EXPECT_EQ(to_utf8(d.values.station), c.station);
    EXPECT_EQ(to_utf8(d.values.type), c.type);
  }
}

TEST(Values, AForecastHasNone) {
  // The full mode is the stricter choice, as it reads more. The text carries wind, visibility and
  // cloud, which in a report would fill several fields.
  const Decoded d = decode(U"TAF UUBW 220457Z 2206/2306 28005MPS 8000 BKN012", U'.', Mode::kFull);
  // Shows that the text was recognised as a forecast, so the empty values below follow from that
  // and not from some other stop.
  EXPECT_TRUE(d.forecast);
  EXPECT_EQ(plain(d.values), Values{});
}

TEST(Values, TheGroupListReusedForTheNextReportStartsThemAfresh) {
  GroupList groups;
  ReportValues values;
  // The first pass must succeed and fill wind, visibility, weather, cloud, temperatures and
  // pressure. Were it to stop early, there would be little left over for the second pass to clear.
  ASSERT_FALSE(
      run_pass(groups, values, U"ABCD 151200Z 27010KT 9999 -RA BKN010 10/08 Q1000", {}).error);
  ASSERT_FALSE(run_pass(groups, values, U"EFGH 151230Z", {}).error);
  // Only the time is set, because the second report has nothing else. A leftover such as the wind
  // of 5.1 m/s or the layer "BKN 305" would make the comparison fail.
  Values expected;
  expected.day = 15;
  expected.hour = 12;
  expected.minute = 30;
  EXPECT_EQ(plain(values), expected);
}

TEST(Values, ObservationTimeIsTheLatestDateWithItsDayNotAfterTheReference) {
  using namespace std::chrono;
  // The time holds the day, hour and minute of a report, which names neither month nor year; the
  // reference day supplies those. An empty expected value means that no date can be given.
  struct Case {
    const char* why;
    ObservationTime time;
    sys_days reference;
    std::optional<sys_seconds> expected;
  };
  const sys_days dec15 = 2026y / December / 15;
  // Days are compared, not moments: 18:20 on the 15th is accepted although the reference is the
  // start of that day. Day 16 is after the reference, so it goes back to 16 November. Day 31 goes
  // back further, as November has 30 days, and lands on 31 October. Days 0 and 32 occur in no
  // month, so a search back through the months could not end on one and the result must be empty.
  const Case cases[] = {
      {"the same day", {15, 18, 20}, dec15, sys_days(dec15) + 18h + 20min},
      {"a day before the reference",
       {14, 23, 50},
       dec15,
       sys_days(2026y / December / 14) + 23h + 50min},
      {"a day after it lies in the month before",
       {16, 0, 0},
       dec15,
       sys_days(2026y / November / 16)},
      {"the 31st skips November", {31, 6, 0}, dec15, sys_days(2026y / October / 31) + 6h},
      {"across the new year",
       {31, 12, 0},
       sys_days(2027y / January / 2),
       sys_days(2026y / December / 31) + 12h},
      {"the 29th of February in a leap year",
       {29, 0, 0},
       sys_days(2028y / March / 1),
       sys_days(2028y / February / 29)},
      {"the 30th skips February",
       {30, 0, 0},
       sys_days(2027y / March / 1),
       sys_days(2027y / January / 30)},
      {"the 29th of another year's February is January's",
       {29, 0, 0},
       sys_days(2026y / March / 1),
       sys_days(2026y / January / 29)},
      {"no day: no date", {nullopt, 12, 0}, dec15, nullopt},
      {"hour 24 is no clock time", {15, 24, 0}, dec15, nullopt},
      {"minute 60 is none either", {15, 12, 60}, dec15, nullopt},
      {"day 32 is none", {32, 12, 0}, dec15, nullopt},
      {"day 0 is none", {0, 12, 0}, dec15, nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(observation_time(c.time, c.reference), c.expected);
  }
}

}  // namespace
}  // namespace vorlaks::testing
