#include "decoder/full/cis_remarks.h"

#include <optional>

#include "decoder/full/group_forms.h"
#include "decoder/full/names.h"
#include "decoder/full/numbers.h"
#include "decoder/full/reader_table.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

constexpr TextView kQfeOpening = U"давление на уровне аэродрома ";
constexpr TextView kMillimetres = U" мм рт. ст.";
constexpr TextView kHectopascals = U" мБар";

// A pressure at an aerodrome lies between about 450 mm Hg (the highest aerodromes) and
// 800 mm Hg, or between about 590 and 1085 hPa. The ranges overlap only for aerodromes
// above some 2000 m, and the stations that write QFE with three digits or with a point
// (CIS and Mongolian ones) write millimetres of mercury: so a value below 800 is read as
// mm Hg and one from 800 on as hPa. Four digits ("QFE0992") are hectopascals whatever
// their value.
constexpr double kLeastMillimetres = 400;
constexpr double kLeastHectopascalsOfThreeDigits = 800;
constexpr double kLeastHectopascals = 500;
constexpr double kMostHectopascals = 1100;

struct Pressure {
  double value;
  int decimals;  // as written: 0 or 1
};

// "754", "0996" or "872.9": at most one decimal, read with a point whatever the locale.
std::optional<Pressure> pressure_value(TextView t) {
  const std::size_t point = t.find(U'.');
  const auto value = point_value(t);
  if (!value) return std::nullopt;
  if (point == TextView::npos) return Pressure{*value, 0};
  if (t.size() - point - 1 != 1) return std::nullopt;
  return Pressure{*value, 1};
}

// The line of a pressure in both units, for `count` groups.
int both_units(Pressure first, TextView first_unit, double factor, TextView second_unit, int count,
               Line& line) {
  // Both values fit easily: they have passed the range checks.
  return write_line(line, count, kQfeOpening, Figures::rounded(first.value, first.decimals),
                    first_unit, U" (", Figures::rounded(first.value * factor, first.decimals),
                    second_unit, U")");
}

// "QFE747/0996": millimetres of mercury, then the same pressure in hectopascals.
int qfe_pair(TextView millimetres, TextView hectopascals, Line& line) {
  if (millimetres.size() != 3 || hectopascals.size() < 3 || hectopascals.size() > 4) return 0;
  const auto mm = digits_value(millimetres);
  const auto hpa = digits_value(hectopascals);
  if (!mm || !hpa || *mm < kLeastMillimetres || *mm >= kLeastHectopascalsOfThreeDigits ||
      *hpa < kLeastHectopascals || *hpa > kMostHectopascals) {
    return 0;
  }
  return write_line(line, 1, kQfeOpening, Figures::whole(*mm), kMillimetres, U" (",
                    Figures::whole(*hpa), kHectopascals, U")");
}

// One pressure whose unit its value tells (see above), for `count` groups.
int qfe_single(TextView t, int count, Line& line) {
  const auto pressure = pressure_value(t);
  if (!pressure) return 0;
  const bool four_digits = t.size() == 4 && pressure->decimals == 0;
  if (four_digits || pressure->value >= kLeastHectopascalsOfThreeDigits) {
    if (pressure->value < kLeastHectopascals || pressure->value > kMostHectopascals) return 0;
    return both_units(*pressure, kHectopascals, 1 / kHectopascalsPerMillimetreOfMercury,
                      kMillimetres, count, line);
  }
  if (pressure->value < kLeastMillimetres) return 0;
  return both_units(*pressure, kMillimetres, kHectopascalsPerMillimetreOfMercury, kHectopascals,
                    count, line);
}

// "QBB200": the cloud base in metres.
int read_qbb(Groups groups, Line& line, const ObservationTime&) {
  const TextView group = groups.front();
  if (!has_prefix(group, U"QBB"sv)) return 0;
  const TextView metres = group.substr(3);
  if (metres.size() < 3 || metres.size() > 4) return 0;
  const auto value = digits_value(metres);
  if (!value) return 0;
  return write_line(line, 1, U"высота нижней границы облаков ", Figures::whole(*value), U" м");
}

struct Obscured {
  TextView first;
  TextView second;
  TextView third;  // empty for remarks of two groups
  TextView words;
};

constexpr Obscured kObscured[] = {
    {U"MT", U"OBSC", U"", U"горы закрыты"},
    {U"MT", U"OP", U"", U"горы открыты"},
    {U"MT", U"PT", U"OBSC", U"горы частично закрыты"},
    {U"MTNS", U"OBSC", U"", U"горы закрыты"},
    {U"MTS", U"OBSC", U"", U"горы закрыты"},
    {U"MAST", U"OBSC", U"", U"мачты закрыты"},
    {U"OBST", U"OBSC", U"", U"препятствия закрыты"},
};

int read_obscured(Groups groups, Line& line, const ObservationTime&) {
  for (const Obscured& o : kObscured) {
    if (!same(groups[0], o.first) || !same(group_at(groups, 1), o.second)) continue;
    if (o.third.empty()) return write_line(line, 2, o.words);
    if (same(group_at(groups, 2), o.third)) return write_line(line, 3, o.words);
  }
  return 0;
}

// "R28/09003MPS": the wind on a runway, after `place` ("Ветер на", "Ветер в конце"), as
// wind_line() words it.
std::optional<Text> runway_wind(TextView place, TextView group) {
  if (group.size() < 2 || group[0] != U'R') return std::nullopt;
  const std::size_t slash = group.find(U'/');
  if (slash == TextView::npos) return std::nullopt;
  const auto runway = runway_name(group.substr(1, slash - 1));
  if (!runway) return std::nullopt;
  return wind_line(cat(place, U" ", *runway), group.substr(slash + 1));
}

struct WindPlace {
  TextView code;
  TextView place;  // before the runway
  TextView alone;  // when the wind follows without a runway
};

constexpr WindPlace kWindPlaces[] = {
    {U"TDZ", U"Ветер в зоне приземления", U"Ветер в зоне приземления"},
    {U"MID", U"Ветер в середине", U"Ветер в середине ВПП"},
    {U"END", U"Ветер в конце", U"Ветер в конце ВПП"},
};

// "TDZ R01/29004G06MPS", "MID 09008G11MPS", "END R01/27003G05MPS".
int read_place_wind(Groups groups, Line& line, const ObservationTime&) {
  for (const WindPlace& p : kWindPlaces) {
    if (!same(groups[0], p.code)) continue;
    const TextView wind = group_at(groups, 1);
    auto text = runway_wind(p.place, wind);
    if (!text) text = wind_line(p.alone, wind);
    if (!text) return 0;
    line.assign(*text);
    return end_line(line, 2);
  }
  return 0;
}

// "R28/09003MPS" alone: the wind on that runway.
int read_runway_wind_group(Groups groups, Line& line, const ObservationTime&) {
  auto text = runway_wind(U"Ветер на", groups.front());
  if (!text) return 0;
  line.assign(*text);
  return end_line(line, 1);
}

// The readers in the order they are asked for a group that starts with a character of theirs.
constexpr ReaderRow<RemarkReader> kReaders[] = {
    {U"Q", read_qfe, 3},
    {U"Q", read_qbb, 3},
    {U"MO", read_obscured, 2, 4},
    {U"MO", read_place_wind, 2, 4},  // MID
    {U"ET", read_place_wind, 3, 3},  // TDZ, END
    {U"R", read_runway_wind_group, 2},
};
constexpr ReaderTable kReaderTable(kReaders);

}  // namespace

int read_qfe(Groups groups, Line& line, const ObservationTime&) {
  if (groups.empty() || !has_prefix(groups[0], U"QFE"sv)) return 0;
  const TextView rest = groups[0].substr(3);
  if (rest.empty()) return qfe_single(group_at(groups, 1), 2, line);
  const std::size_t slash = rest.find(U'/');
  return slash == TextView::npos ? qfe_single(rest, 1, line)
                                 : qfe_pair(rest.substr(0, slash), rest.substr(slash + 1), line);
}

int read_cis_remark(Groups groups, Line& line, const ObservationTime& time) {
  return kReaderTable.read(groups, line, time);
}

}  // namespace vorlaks
