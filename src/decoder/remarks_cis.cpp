#include "remarks_cis.h"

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

Text both_units(Pressure first, TextView first_unit, double factor, TextView second_unit) {
  // Both values fit easily: they have passed the range checks.
  return cat(kQfeOpening, *decimal_text(first.value, first.decimals), first_unit, U" (",
             *decimal_text(first.value * factor, first.decimals), second_unit, U")");
}

// "QFE747/0996": millimetres of mercury, then the same pressure in hectopascals.
std::optional<Text> qfe_pair(TextView millimetres, TextView hectopascals) {
  if (millimetres.size() != 3 || hectopascals.size() < 3 || hectopascals.size() > 4) {
    return std::nullopt;
  }
  const auto mm = digits_value(millimetres);
  const auto hpa = digits_value(hectopascals);
  if (!mm || !hpa || *mm < kLeastMillimetres || *mm >= kLeastHectopascalsOfThreeDigits ||
      *hpa < kLeastHectopascals || *hpa > kMostHectopascals) {
    return std::nullopt;
  }
  return cat(kQfeOpening, Figures::whole(*mm), kMillimetres, U" (", Figures::whole(*hpa),
             kHectopascals, U")");
}

// One pressure whose unit its value tells (see above).
std::optional<Text> qfe_single(TextView t) {
  const auto pressure = pressure_value(t);
  if (!pressure) return std::nullopt;
  const bool four_digits = t.size() == 4 && pressure->decimals == 0;
  if (four_digits || pressure->value >= kLeastHectopascalsOfThreeDigits) {
    if (pressure->value < kLeastHectopascals || pressure->value > kMostHectopascals) {
      return std::nullopt;
    }
    return both_units(*pressure, kHectopascals, 1 / kHectopascalsPerMillimetreOfMercury,
                      kMillimetres);
  }
  if (pressure->value < kLeastMillimetres) return std::nullopt;
  return both_units(*pressure, kMillimetres, kHectopascalsPerMillimetreOfMercury, kHectopascals);
}

// "QBB200": the cloud base in metres.
std::optional<Reading> read_qbb(TextView group) {
  const TextView metres = group.substr(3);
  if (metres.size() < 3 || metres.size() > 4) return std::nullopt;
  const auto value = digits_value(metres);
  if (!value) return std::nullopt;
  return reading(1, U"высота нижней границы облаков ", Figures::whole(*value), U" м");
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

std::optional<Reading> read_obscured(Groups groups) {
  for (const Obscured& o : kObscured) {
    if (!same(groups[0], o.first) || !same(group_at(groups, 1), o.second)) continue;
    if (o.third.empty()) return reading(2, o.words);
    if (group_at(groups, 2) == o.third) return reading(3, o.words);
  }
  return std::nullopt;
}

// "R28/09003MPS": the wind on a runway, after `place` ("Ветер на", "Ветер в конце").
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
std::optional<Reading> read_place_wind(Groups groups) {
  for (const WindPlace& p : kWindPlaces) {
    if (!same(groups[0], p.code)) continue;
    const TextView wind = group_at(groups, 1);
    auto line = runway_wind(p.place, wind);
    if (!line) line = wind_line(p.alone, wind);
    if (!line) return std::nullopt;
    return reading_from(std::move(*line), 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Reading> read_qfe(Groups groups) {
  if (groups.empty() || !groups[0].starts_with(U"QFE"sv)) return std::nullopt;
  const TextView rest = groups[0].substr(3);
  if (rest.empty()) {
    auto line = qfe_single(group_at(groups, 1));
    if (!line) return std::nullopt;
    return reading_from(std::move(*line), 2);
  }
  const std::size_t slash = rest.find(U'/');
  auto line = slash == TextView::npos ? qfe_single(rest)
                                      : qfe_pair(rest.substr(0, slash), rest.substr(slash + 1));
  if (!line) return std::nullopt;
  return reading_from(std::move(*line), 1);
}

std::optional<Reading> read_cis_remark(Groups groups) {
  if (groups.empty() || groups[0].empty()) return std::nullopt;
  const TextView first = groups[0];
  switch (first[0]) {
    case U'Q':
      if (first.starts_with(U"QFE"sv)) return read_qfe(groups);
      if (first.starts_with(U"QBB"sv)) return read_qbb(first);
      return std::nullopt;
    case U'M':
    case U'O':
      if (auto obscured = read_obscured(groups)) return obscured;
      return read_place_wind(groups);
    case U'R':
      if (auto line = runway_wind(U"Ветер на", first)) return reading_from(std::move(*line), 1);
      return std::nullopt;
    case U'T':
    case U'E':
      return read_place_wind(groups);
    default:
      return std::nullopt;
  }
}

}  // namespace vorlaks
