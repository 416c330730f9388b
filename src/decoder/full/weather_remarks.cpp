#include "decoder/full/weather_remarks.h"

#include <algorithm>
#include <array>
#include <optional>

#include "decoder/full/clock.h"
#include "decoder/full/group_forms.h"
#include "decoder/full/names.h"
#include "decoder/full/places.h"
#include "decoder/full/reader_table.h"
#include "decoder/stages/visibility.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

bool is_letter(char32_t c) { return c >= U'A' && c <= U'Z'; }

// ---- Phenomena and where they are ----

struct Subject {
  TextView code;
  TextView name;
  bool plural;  // only a plural name takes "отдельные", "частые", "непрерывные"
};

constexpr Subject kSubjects[] = {
    {U"TS", U"гроза", false},
    {U"CB", U"кучево-дождевые облака", true},
    {U"CBMAM", U"вымеобразные кучево-дождевые облака", true},
    {U"TCU", U"мощные кучевые облака", true},
    {U"ACSL", U"высококучевые чечевицеобразные облака", true},
    {U"SCSL", U"слоисто-кучевые чечевицеобразные облака", true},
    {U"CCSL", U"перисто-кучевые чечевицеобразные облака", true},
    {U"VIRGA", U"полосы падения", true},
    {U"SH", U"ливни", true},
    {U"SHRA", U"ливневый дождь", false},
    {U"SHSN", U"ливневый снег", false},
    {U"RA", U"дождь", false},
    {U"SN", U"снег", false},
    {U"DZ", U"морось", false},
    {U"FG", U"туман", false},
    {U"BR", U"дымка", false},
    {U"HZ", U"мгла", false},
    {U"HZY", U"мгла", false},
    {U"FU", U"дым", false},
    {U"BLSN", U"низовая метель", false},
    {U"SQ", U"шквал", false},
    {U"PCPN", U"осадки", true},
    {U"DROPS", U"капли", true},
};

constexpr Named kQualifiers[] = {
    {U"OCNL", U"отдельные "},
    {U"ISOL", U"отдельные "},
    {U"FRQ", U"частые "},
    {U"CONS", U"непрерывные "},
};

constexpr Named kLightningKinds[] = {
    {U"IC", U"внутриоблачные"},
    {U"CC", U"межоблачные"},
    {U"CG", U"облако–земля"},
    {U"CA", U"облако–воздух"},
};

constexpr Named kDistances[] = {
    {U"DSNT", U"вдали"},
    // Misspellings of DSNT that real traffic carries.
    {U"DIST", U"вдали"},
    {U"DSTN", U"вдали"},
    {U"VC", U"в окрестности"},
};

// "LTG", "LTGICCG", "LTNG": lightning, with its kinds in brackets, appended to `line`.
// Whether the group is one.
bool append_lightning(TextView group, Line& line) {
  TextView kinds;
  if (has_prefix(group, U"LTG"sv)) {
    kinds = group.substr(3);
  } else if (has_prefix(group, U"LTNG"sv)) {
    kinds = group.substr(4);
  } else {
    return false;
  }
  line.append(U"молнии");
  if (kinds.empty()) return true;
  if (kinds.size() % 2 != 0) return false;
  line.append(U" (");
  for (std::size_t i = 0; i < kinds.size(); i += 2) {
    const TextView kind = name_in(kLightningKinds, kinds.substr(i, 2));
    if (kind.empty()) return false;
    if (i > 0) line.append(U", ");
    line.append(kind);
  }
  line.push_back(U')');
  return true;
}

// Appends the name of the phenomenon `group` to `line`: whether its name is plural; nothing
// (and anything appended) when it is none.
std::optional<bool> append_subject(TextView group, Line& line) {
  if (append_lightning(group, line)) return true;
  for (const Subject& s : kSubjects) {
    if (same(s.code, group)) {
      line.append(s.name);
      return s.plural;
    }
  }
  if (const auto genus = cloud_type_name(group)) {
    append_all(line, *genus, U" облака");
    return true;
  }
  return std::nullopt;
}

// "MOV E", "MOVD NE", "MOV UNKN", "STNRY": how the phenomenon moves, appended to `line`
// after ", "; the groups taken, 0 (and nothing appended) for none.
int append_movement(Groups groups, Line& line) {
  const TextView first = group_at(groups, 0);
  if (same(first, U"STNRY"sv)) {
    line.append(U", не смещается");
    return 1;
  }
  if (!same(first, U"MOV"sv) && !same(first, U"MOVD"sv)) return 0;
  const TextView where = group_at(groups, 1);
  if (same(where, U"UNKN"sv)) {
    line.append(U", направление смещения неизвестно");
    return 2;
  }
  const auto name = compass_name(where);
  if (!name) return 0;
  append_all(line, U", смещается на ", *name);
  return 2;
}

// "[OCNL] LTGICCG [DSNT] [SE AND S] [MOV E]", "VCSH", "CB DSNT NW", "TS OHD MOV E", "FG BANK
// DIST S". Places are where the phenomenon lies from the aerodrome ("к северу от аэродрома"),
// or, after a distance, in which part of the sky ("вдали на севере").
int read_phenomenon(Groups groups, Line& line) {
  std::size_t i = 0;
  const TextView qualifier = name_in(kQualifiers, groups[0]);
  if (!qualifier.empty()) ++i;
  TextView code = group_at(groups, i);
  TextView distance;
  if (code.size() > 2 && has_prefix(code, U"VC"sv)) {
    distance = U"в окрестности";
    code.remove_prefix(2);
  }
  line.assign(qualifier);
  std::optional<bool> plural;
  if (qualifier.empty() && same(code, U"FG"sv) && same(group_at(groups, i + 1), U"BANK"sv)) {
    // A bank of fog, not fog at the aerodrome.
    line.append(U"полоса тумана");
    plural = false;
    ++i;
  } else {
    plural = append_subject(code, line);
  }
  if (!plural || (!qualifier.empty() && !*plural)) return 0;
  ++i;
  if (distance.empty()) {
    distance = name_in(kDistances, group_at(groups, i));
    if (!distance.empty()) ++i;
  }
  if (!distance.empty()) append_all(line, U" ", distance);
  const std::size_t before_places = line.size();
  line.push_back(U' ');
  const PlaceForm form = distance.empty() ? PlaceForm::kToward : PlaceForm::kIn;
  if (const int places = append_places(groups.subspan(std::min(i, groups.size())), line, form)) {
    i += static_cast<std::size_t>(places);
  } else {
    line.resize(before_places);
  }
  i += static_cast<std::size_t>(append_movement(groups.subspan(std::min(i, groups.size())), line));
  return end_line(line, static_cast<int>(i));
}

// ---- When precipitation began and ended ----

constexpr Named kWeather[] = {
    {U"RA", U"дождь"},
    {U"SN", U"снег"},
    {U"DZ", U"морось"},
    {U"TS", U"гроза"},
    {U"UP", U"неопознанные осадки"},
    {U"PL", U"ледяная крупа"},
    {U"GR", U"град"},
    {U"GS", U"снежная крупа"},
    {U"SG", U"снежные зёрна"},
    {U"IC", U"ледяные иглы"},
    {U"SH", U"ливень"},
    {U"SHRA", U"ливневый дождь"},
    {U"SHSN", U"ливневый снег"},
    {U"SHGS", U"ливневая снежная крупа"},
    {U"SHPL", U"ливневая ледяная крупа"},
    {U"SHRASN", U"ливневый дождь со снегом"},
    {U"FZRA", U"переохлаждённый дождь"},
    {U"FZDZ", U"переохлаждённая морось"},
    {U"FZFG", U"переохлаждённый туман"},
    {U"TSRA", U"гроза с дождём"},
    {U"TSSN", U"гроза со снегом"},
    {U"TSGR", U"гроза с градом"},
    {U"RASN", U"дождь со снегом"},
    {U"SNRA", U"снег с дождём"},
    {U"RADZ", U"дождь с моросью"},
    {U"DZRA", U"морось с дождём"},
    {U"FG", U"туман"},
    {U"BR", U"дымка"},
    {U"HZ", U"мгла"},
    {U"FU", U"дым"},
    {U"BLSN", U"низовая метель"},
    {U"DRSN", U"снежный позёмок"},
    {U"BCFG", U"клочья тумана"},
    {U"MIFG", U"поземный туман"},
    {U"VCSH", U"ливень в окрестности"},
    {U"VCTS", U"гроза в окрестности"},
};

// One time a phenomenon began or ended.
struct Event {
  bool begins;
  TextView digits;  // "15", the minutes of an hour, or "1159", a clock time
  int age = -1;     // minutes before the observation; -1 when the report gave no time
};

// How long before the observation the time of `event` was, in minutes: a clock time within
// the day before it, minutes alone within the hour before it. Nothing without a time of the
// report, or for a time that is none.
std::optional<int> age_of(const Event& event, const ObservationTime& time) {
  if (!time.hour || !time.minute) return std::nullopt;
  const int now = *time.hour * 60 + *time.minute;
  constexpr int kDay = 24 * 60;
  if (event.digits.size() == 2) {
    if (!is_minute(event.digits)) return std::nullopt;
    return (now - *digits_value(event.digits) + kDay) % 60;
  }
  if (!is_clock(event.digits)) return std::nullopt;
  const int at =
      *digits_value(event.digits.substr(0, 2)) * 60 + *digits_value(event.digits.substr(2));
  return ((now - at) % kDay + kDay) % kDay;
}

// "RAB15E30", "FZDZB1159E16", "RAE42SNB42": each phenomenon with the times it began (B) and
// ended (E), as minutes of the hour or as a clock time: "дождь с 11:15 до 11:30". The minutes
// are taken in the hour before the observation, and a phenomenon's events follow one another:
// at 11:20, TSB05E15 is "гроза с 11:05 до 11:15", and TSB25E10 "гроза с 10:25 до 11:10".
int read_begin_end(TextView group, Line& line, const ObservationTime& time) {
  line.clear();
  std::size_t i = 0;
  while (i < group.size()) {
    // The phenomenon: letters up to the one (B or E) before the first digit.
    std::size_t d = i;
    while (d < group.size() && is_letter(group[d])) ++d;
    if (d == group.size() || d < i + 3 || !is_digit(group[d])) return 0;
    const TextView name = name_in(kWeather, group.substr(i, d - 1 - i));
    if (name.empty()) return 0;
    i = d - 1;
    // Its events: B or E, then two or four digits.
    std::array<Event, 8> events;
    std::size_t count = 0;
    while (i + 1 < group.size() && (group[i] == U'B' || group[i] == U'E') &&
           is_digit(group[i + 1])) {
      std::size_t end = i + 1;
      while (end < group.size() && is_digit(group[end])) ++end;
      if (count == events.size()) return 0;
      Event& event = events[count++];
      event = {group[i] == U'B', group.substr(i + 1, end - i - 1)};
      if (event.digits.size() != 2 && !is_clock(event.digits)) return 0;
      if (event.digits.size() == 2 && !is_minute(event.digits)) return 0;
      if (const auto age = age_of(event, time)) event.age = *age;
      i = end;
    }
    // A phenomenon's letters then digits without its B or E ("RAX15") tell no time.
    if (count == 0) return 0;
    // Each event no later than the one after it: minutes that would follow it are of the hour
    // before.
    for (std::size_t k = count - 1; k-- > 0;) {
      if (events[k].age >= 0 && events[k].digits.size() == 2 && events[k].age < events[k + 1].age) {
        events[k].age += 60;
      }
    }
    if (!line.empty()) line.append(U"; ");
    line.append(name);
    // An end right after a beginning closes its period ("с 11:05 до 11:40"); the periods are
    // apart by commas.
    for (std::size_t k = 0; k < count; ++k) {
      const Event& event = events[k];
      if (event.age < 0) {
        // No time of the report to take the hour from: the minutes as they are.
        append_all(line, k == 0 ? U" " : U", ", event.begins ? U"начало " : U"окончание ",
                   *at_time(event.digits, time));
        continue;
      }
      const bool closes = k > 0 && events[k - 1].begins && !event.begins;
      append_all(line, k == 0 || closes ? U" " : U", ", event.begins ? U"с " : U"до ",
                 clock_of_day(*time.hour * 60 + *time.minute - event.age));
    }
  }
  if (line.empty()) return 0;
  return end_line(line, 1);
}

// ---- Clouds ----

// What may stand in a layer instead of a cloud type: the phenomena that hide the sky.
constexpr Named kObscurations[] = {
    {U"FG", U"туман"}, {U"BR", U"дымка"}, {U"SN", U"снег"},
    {U"FU", U"дым"},   {U"HZ", U"мгла"},  {U"BLSN", U"низовая метель"},
};

std::optional<TextView> layer_name(TextView code) {
  if (const auto genus = cloud_type_name(code)) return genus;
  const TextView obscuration = name_in(kObscurations, code);
  if (obscuration.empty()) return std::nullopt;
  return obscuration;
}

// "SC2TCU2AC3": cloud types (or what hides the sky) with their oktas, layer by layer.
int read_layers(TextView group, Line& line) {
  line.assign(U"облачность по слоям: ");
  std::size_t i = 0;
  while (i < group.size()) {
    std::size_t d = i;
    while (d < group.size() && is_letter(group[d])) ++d;
    if (d == group.size() || !is_digit(group[d]) || group[d] == U'0' || group[d] == U'9') {
      return 0;
    }
    const auto name = layer_name(group.substr(i, d - i));
    if (!name) return 0;
    if (i > 0) line.append(U", ");
    append_all(line, *name, U" ", group.substr(d, 1), U"/8");
    i = d + 1;
  }
  return end_line(line, 1);
}

// "CU TR": a trace of a cloud type.
int read_trace(Groups groups, Line& line) {
  if (!same(group_at(groups, 1), U"TR"sv)) return 0;
  const auto name = layer_name(groups[0]);
  if (!name) return 0;
  const bool genus = cloud_type_name(groups[0]).has_value();
  return write_line(line, 2, *name, genus ? U" облака" : U"", U": следы");
}

// "1CU015": oktas, the cloud type and the base in hundreds of feet.
int read_typed_layer(TextView group, Line& line) {
  if (group.size() < 6 || group[0] < U'1' || group[0] > U'8') return 0;
  const TextView code = group.substr(1, group.size() - 4);
  const auto name = cloud_type_name(code);
  const auto metres = hundreds_text(group.substr(group.size() - 3));
  if (!name || !metres) return 0;
  return write_line(line, 1, *name, U" ", group.substr(0, 1), U"/8, нижняя граница ", *metres,
                    U" м");
}

// "FEW020", "BKN022///", "SCT040CB": a layer as the report's sky groups give it; "BKN023 V
// SCT": a layer whose amount varies.
int read_cloud_layer(Groups groups, Line& line) {
  const TextView group = groups[0];
  const auto cloud = cloud_group(group);
  if (!cloud || !cloud->base || group.size() < 6) return 0;
  const TextView amount = cloud_amount_words(cloud->amount);
  if (amount.empty()) return 0;
  const auto metres = height_from_hundreds_of_feet(*cloud->base);
  if (!metres) return 0;
  const TextView type = cloud->rest;
  if (same(group_at(groups, 1), U"V"sv) && type.empty()) {
    const TextView other = cloud_amount_words(group_at(groups, 2));
    if (!other.empty()) {
      return write_line(line, 3, U"количество облаков на высоте ", *metres, U" м меняется: ",
                        amount, U" или ", other);
    }
  }
  if (!type.empty() && !same(type, U"CB"sv) && !same(type, U"TCU"sv) && !same(type, U"///"sv)) {
    return 0;
  }
  return write_cloud_line(*cloud, line);
}

// "OVC" alone: the total cloud amount (Italian and Austrian stations); "BKN V SCT": an
// amount that varies.
int read_amount(Groups groups, Line& line) {
  const TextView amount = cloud_amount_words(groups[0]);
  if (amount.empty()) return 0;
  if (same(group_at(groups, 1), U"V"sv)) {
    const TextView other = cloud_amount_words(group_at(groups, 2));
    if (!other.empty()) {
      return write_line(line, 3, U"количество облаков меняется: ", amount, U" или ", other);
    }
  }
  // Alone it is the total amount only where the stations that write it so put it: last, or
  // before the layers and the visibility, wind and landmark remarks that follow it there.
  const TextView next = group_at(groups, 1);
  const bool total =
      next.empty() || has_prefix(next, U"VIS"sv) || has_prefix(next, U"WIND"sv) ||
      has_prefix(next, U"QUK"sv) || has_prefix(next, U"MON"sv) ||
      (next.size() >= 6 && !cloud_amount_words(next.substr(0, 3)).empty() && is_digit(next[3]));
  if (!total) return 0;
  return write_line(line, 1, U"общее количество облаков: ", amount);
}

// The cloud types of the synoptic code (8/CLCMCH), one name a figure.
constexpr TextView kLowClouds[] = {
    U"нет",
    U"кучевые плоские или разорванно-кучевые",
    U"кучевые средние или мощные",
    U"кучево-дождевые лысые",
    U"слоисто-кучевые из кучевых",
    U"слоисто-кучевые",
    U"слоистые",
    U"разорванно-дождевые",
    U"кучевые и слоисто-кучевые на разных высотах",
    U"кучево-дождевые волосатые",
};
constexpr TextView kMiddleClouds[] = {
    U"нет",
    U"высокослоистые просвечивающие",
    U"высокослоистые плотные или слоисто-дождевые",
    U"высококучевые просвечивающие",
    U"высококучевые чечевицеобразные, местами",
    U"высококучевые, надвигающиеся полосами",
    U"высококучевые из кучевых",
    U"высококучевые в несколько слоёв или с высокослоистыми",
    U"высококучевые башенкообразные или хлопьевидные",
    U"высококучевые хаотического неба",
};
constexpr TextView kHighClouds[] = {
    U"нет",
    U"перистые нитевидные",
    U"перистые плотные",
    U"перистые плотные из кучево-дождевых",
    U"перистые когтевидные, надвигающиеся",
    U"перистые и перисто-слоистые, надвигающиеся, ниже 45 градусов",
    U"перистые и перисто-слоистые, надвигающиеся, выше 45 градусов",
    U"перисто-слоистые, покрывающие всё небо",
    U"перисто-слоистые, не покрывающие всего неба",
    U"перисто-кучевые",
};

std::optional<TextView> cloud_figure(char32_t figure, std::span<const TextView, 10> names) {
  if (figure == U'/') return U"не видны";
  if (!is_digit(figure)) return std::nullopt;
  return names[figure - U'0'];
}

int read_cloud_types(TextView group, Line& line) {
  if (group.size() != 5 || group[1] != U'/') return 0;
  const auto low = cloud_figure(group[2], kLowClouds);
  const auto middle = cloud_figure(group[3], kMiddleClouds);
  const auto high = cloud_figure(group[4], kHighClouds);
  if (!low || !middle || !high) return 0;
  return write_line(line, 1, U"облака нижнего яруса: ", *low, U"; среднего яруса: ", *middle,
                    U"; верхнего яруса: ", *high);
}

int read_any_weather_remark(Groups groups, Line& line, const ObservationTime& time) {
  if (groups.empty() || groups[0].empty()) return 0;
  const TextView first = groups[0];
  if (is_digit(first[0])) {
    if (first[0] == U'8' && first.size() == 5 && first[1] == U'/') {
      return read_cloud_types(first, line);
    }
    return read_typed_layer(first, line);
  }
  if (!is_letter(first[0])) return 0;
  // Layers, times and bases end with a digit; no phenomenon or amount does.
  if (is_digit(first.back())) {
    if (const int layer = read_cloud_layer(groups, line)) return layer;
    if (const int layers = read_layers(first, line)) return layers;
    return read_begin_end(first, line, time);
  }
  if (const int trace = read_trace(groups, line)) return trace;
  if (const int phenomenon = read_phenomenon(groups, line)) return phenomenon;
  if (const int amount = read_amount(groups, line)) return amount;
  return read_cloud_layer(groups, line);
}

// The readers in the order they are asked: layers with their oktas first (1CU015, 8/578), then
// the phenomena, their qualifiers, cloud types and amounts and the times of precipitation.
constexpr ReaderRow<RemarkReader> kReaders[] = {
    {U"12345678", read_any_weather_remark, 5},
    {U"ABCDFGHILMNOPRSTUV", read_any_weather_remark},
};
constexpr ReaderTable kReaderTable(kReaders);

}  // namespace

int read_weather_remark(Groups groups, Line& line, const ObservationTime& time) {
  return kReaderTable.read(groups, line, time);
}

}  // namespace vorlaks
