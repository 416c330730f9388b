/*
 * Turns the groups of one remark into a Russian phrase in `line`. Each reader first checks its
 * keyword, so it needs at least one group, then parses the values by position and returns how many
 * groups it used, or 0 when the remark is not one it can read. The visibility readers share
 * `read_visibility`, where `skip` counts the groups before "VIS"; the wind readers end in
 * `read_wind_at`. A reader may already have written to `line` when it gives up, so the text counts
 * only with a result above 0.
 */
#include "decoder/full/na_wind_visibility.h"

#include <optional>

#include "decoder/full/clock.h"
#include "decoder/full/group_forms.h"
#include "decoder/full/names.h"
#include "decoder/full/numbers.h"
#include "decoder/full/places.h"
#include "decoder/stages/visibility.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

// A height in feet with "FT", perhaps below sea level: "3000FT", "-300FT".
std::optional<Text> feet_as_metres(TextView group) {
  if (!has_suffix(group, U"FT"sv)) return std::nullopt;
  // The minus comes off before the length is checked, so "-300FT" leaves "300" and becomes -300
  // feet. At most five characters may remain.
  TextView digits = group.substr(0, group.size() - 2);
  const bool below = has_prefix(digits, U"-"sv);
  if (below) digits.remove_prefix(1);
  if (digits.size() > 5) return std::nullopt;
  const auto feet = digits_value(digits);
  if (!feet) return std::nullopt;
  return height_from_feet(below ? -*feet : *feet);
}

// ---- Visibility ----

struct Value {
  Text text;
  int groups;
};

// A visibility as remarks write it: four digits are metres as in the report ("2800";
// "9999" 10 km or more, "0000" less than 50 m), anything else statute miles.
std::optional<Text> distance_text(TextView whole, TextView fraction) {
  // Length alone decides the unit, and only when there is no fraction. A group of four characters
  // that are not digits is refused here rather than tried as miles.
  if (fraction.empty() && whole.size() == 4) {
    const auto metres = digits_value(whole);
    if (!metres) return std::nullopt;
    if (*metres == 9999) return Text(U"10 км и более");
    if (*metres == 0) return Text(U"менее 50 м");
    return cat(Figures::whole(*metres), U" м");
  }
  return miles_text(whole, fraction);
}

// A visibility in statute miles or metres from the front of `groups`: "2", "1/2", "2 3/4",
// "2800", with "M" for "less than"; `tail` is what follows the last number in its group
// ("V4"), cut off.
std::optional<Value> miles_value(Groups groups, TextView& tail) {
  TextView first = group_at(groups, 0);
  TextView lead;
  if (bound_of(first.empty() ? U'\0' : first.front()) == Bound::kLess) {
    lead = bound_words(Bound::kLess);
    first.remove_prefix(1);
  }
  // Sets `tail` on each call, to empty when there is no separator, so nothing the caller left
  // there survives. "1/2V2" gives the number "1/2" and the tail "V2".
  const auto cut = [&tail](TextView t) {
    const std::size_t v = t.find_first_of(U"V-"sv);
    tail = v == TextView::npos ? TextView{} : t.substr(v);
    return t.substr(0, v);
  };
  const TextView number = cut(first);
  // A slash in the first group means there are no whole miles, so the value ends within this
  // group.
  if (number.find(U'/') != TextView::npos) {
    auto text = distance_text(U"", number);
    if (!text) return std::nullopt;
    return Value{cat(lead, *text), 1};
  }
  // Whole miles, perhaps with a fraction in the next group.
  if (tail.empty()) {
    // Reached only when nothing was cut off the first group: in "1V1 1/2" the second group belongs
    // to the upper value. For "2 3/4V4" the fraction is "3/4", `tail` becomes "V4" and two groups
    // are used. If the pair is not a mileage, the first group is still tried by itself below.
    const TextView second = group_at(groups, 1);
    const std::size_t v = second.find_first_of(U"V-"sv);
    const TextView fraction = second.substr(0, v);
    if (fraction.find(U'/') != TextView::npos) {
      if (auto text = miles_text(number, fraction)) {
        tail = v == TextView::npos ? TextView{} : second.substr(v);
        return Value{cat(lead, *text), 2};
      }
    }
  }
  auto text = distance_text(number, U"");
  if (!text) return std::nullopt;
  return Value{cat(lead, *text), 1};
}

// "VIS 1/2V2", "VIS 2 3/4V4", "VIS 1V1 1/2", "VIS VRB 1 1/2-3": a variable visibility.
int read_variable_visibility(Groups groups, int skip, Line& line) {
  // `skip` is the index of the lower value here, not of "VIS". `line` is written only once both
  // values are read, so `read_visibility` can go on to other forms after a 0.
  TextView tail;
  const auto low = miles_value(groups.subspan(static_cast<std::size_t>(skip)), tail);
  // The tail needs its separator and at least one character after it; a plain "2" therefore is not
  // a variable visibility.
  if (!low || tail.size() < 2) return 0;
  const int after_low = skip + low->groups;
  // The upper value starts in the same group, after "V", and may take the next one too.
  const TextView upper_start = tail.substr(1);
  Text upper_text;
  int upper_groups = 0;
  // An upper value such as the "3/4" of "1/2V3/4" is complete in its group, so the next group is
  // not looked at.
  if (upper_start.find(U'/') != TextView::npos) {
    const auto text = miles_text(U"", upper_start);
    if (!text) return 0;
    upper_text = *text;
  } else {
    // In "VIS 1V1 1/2" `skip` is 1 and `after_low` 2, so `next` is "1/2" and the upper value is 1
    // 1/2, three groups in all. A group holding its own "V" is a range, not the missing fraction.
    // When no fraction fits, the upper value stands by itself and `next` stays unread.
    const TextView next = group_at(groups, static_cast<std::size_t>(after_low));
    const auto with_fraction =
        next.find(U'/') != TextView::npos && next.find(U'V') == TextView::npos
            ? miles_text(upper_start, next)
            : std::nullopt;
    if (with_fraction) {
      upper_text = *with_fraction;
      upper_groups = 1;
    } else {
      const auto text = distance_text(upper_start, U"");
      if (!text) return 0;
      upper_text = *text;
    }
  }
  return write_line(line, after_low + upper_groups, U"видимость меняется от ", low->text, U" до ",
                    upper_text);
}

// Visibility remarks after "VIS" (or "SFC VIS", "TWR VIS", whose place is `where`), `skip`
// groups in.
int read_visibility(Groups groups, int skip, TextView where, Line& line) {
  const auto at = [&](int i) { return group_at(groups, static_cast<std::size_t>(skip + i)); };
  // These forms are tried only after a bare "VIS"; with a place given, as for the surface or the
  // tower, only the general form at the end applies. A variable value goes first because the
  // general form refuses a value with a tail.
  if (where.empty()) {
    if (const int variable = read_variable_visibility(groups, skip + 1, line)) return variable;
    if (same(at(1), U"VRB"sv)) {
      if (const int variable = read_variable_visibility(groups, skip + 2, line)) return variable;
    }
    if (same(at(1), U"LWR"sv)) {
      // The opening must be in `line` before `append_places` adds the directions behind it.
      line.assign(U"видимость понижена ");
      const int places =
          append_places(groups.subspan(static_cast<std::size_t>(skip + 2)), line, PlaceForm::kIn);
      if (places == 0) return 0;
      return end_line(line, skip + 2 + places);
    }
    if (same(at(1), U"MIN"sv)) {
      // "VIS MIN 9999", "VIS MIN 8000", "VIS MIN 9999NW": the least visibility in metres.
      TextView value = at(2);
      std::optional<TextView> direction;
      // "9999NW" splits after the fourth character into "9999" and "NW". If the rest is no compass
      // name, the whole remark is refused rather than read without its direction.
      if (value.size() > 4) {
        direction = compass_name(value.substr(4));
        if (!direction) return 0;
        value = value.substr(0, 4);
      }
      // Exactly four characters keep `distance_text` on its metres branch, so a minimum is never
      // read as miles.
      if (value.size() != 4) return 0;
      const auto amount = distance_text(value, U"");
      if (!amount) return 0;
      if (!direction) return write_line(line, skip + 3, U"минимальная видимость ", *amount);
      // In that part of the sky, the ending of every compass name's locative.
      return write_line(line, skip + 3, U"минимальная видимость ", *amount, U" на ", *direction,
                        U"е");
    }
    if (same(at(1), U"MAR"sv) && (same(at(3), U"KM"sv) || same(at(3), U"M"sv))) {
      // "VIS MAR 12 KM", "VIS MAR 300 M": the visibility toward the sea.
      const auto value = digits_value(at(2));
      // The unit has its own group, so the figure is taken as it stands, without `distance_text`
      // and its special readings of 9999 and 0.
      if (!value || at(2).size() > 4) return 0;
      return write_line(line, skip + 4, U"видимость в сторону моря ", Figures::whole(*value),
                        same(at(3), U"KM"sv) ? U" км" : U" м");
    }
  }
  // "VIS NE 2", "VIS 3/4 RWY11", "SFC VIS 2": the place (where, in which directions), the
  // value, and the runway it was measured at.
  line.assign(U"видимость ");
  if (!where.empty()) append_all(line, where, U" ");
  int first_value = 1;
  if (const int places =
          append_places(groups.subspan(static_cast<std::size_t>(skip + 1)), line, PlaceForm::kIn)) {
    line.push_back(U' ');
    first_value = 1 + places;
  }
  TextView tail;
  const auto value =
      miles_value(groups.subspan(static_cast<std::size_t>(skip + first_value)), tail);
  // A leftover tail means a range that could not be read as one; giving only its lower value would
  // mislead.
  if (!value || !tail.empty()) return 0;
  int used = skip + first_value + value->groups;
  // The runway comes after the value in the report but before it in the phrase, so `value->text`
  // waits until this group is examined. In "VIS 3/4 RWY11" `used` goes from 2 to 3. A group that
  // names no runway is not counted and stays for another reader.
  const TextView after = group_at(groups, static_cast<std::size_t>(used));
  std::optional<Text> runway;
  if (has_prefix(after, U"RWY"sv)) runway = runway_name(after.substr(3));
  if (runway) {
    append_all(line, U"у ", *runway, U" ");
    ++used;
  }
  line.append(value->text);
  return end_line(line, used);
}

// ---- Winds ----

// A wind group and, when one follows, the range its direction varies over, after `opening`.
int read_wind_at(Groups groups, std::size_t at, TextView opening, Line& line) {
  // `at` is the index of the wind group, and the result counts from the front of `groups`,
  // keywords included.
  const auto words = wind_line(opening, group_at(groups, at));
  if (!words) return 0;
  line.assign(*words);
  // The range is optional: "120V160" is added and counted, while a group of another shape, or with
  // a direction above 360, is left unread and the wind still stands. The length is tested first,
  // so index 3 and both halves exist.
  const TextView range = group_at(groups, at + 1);
  const auto from =
      range.size() == 7 && range[3] == U'V' ? degrees_value(range.substr(0, 3)) : std::nullopt;
  const auto to = from ? degrees_value(range.substr(4)) : std::nullopt;
  if (to) {
    append_all(line, U", направление меняется от ", Figures::whole(*from), U" до ",
               Figures::whole(*to), U" градусов");
    return end_line(line, static_cast<int>(at) + 2);
  }
  return end_line(line, static_cast<int>(at) + 1);
}

// "RWY23 21004KT", "RWY 23 21004KT"; `skip` groups ("WIND") stand before.
int read_wind_after_runway(Groups groups, std::size_t skip, Line& line) {
  // The caller must have seen the "RWY" prefix, as `substr(3)` throws on a shorter group. When
  // nothing follows it, the designator is the next group and the wind moves one further: in "RWY
  // 23 21004KT" it is at index 2.
  TextView designator = group_at(groups, skip).substr(3);
  std::size_t wind = skip + 1;
  if (designator.empty()) {
    designator = group_at(groups, skip + 1);
    ++wind;
  }
  const auto runway = runway_name(designator);
  if (!runway) return 0;
  return read_wind_at(groups, wind, cat(U"ветер на ", *runway), line);
}

}  // namespace

int read_peak_wind(Groups groups, Line& line, const ObservationTime& time) {
  if (!same(groups.front(), U"PK"sv) || !same(group_at(groups, 1), U"WND"sv)) return 0;
  const TextView g = group_at(groups, 2);
  const std::size_t slash = g.find(U'/');
  // Three digits of direction plus two or three of speed put the slash at 5 or 6. This also turns
  // away a group without a slash before it is cut up.
  if (slash != 5 && slash != 6) return 0;
  const auto degrees = degrees_value(g.substr(0, 3));
  const auto knots = digits_value(g.substr(3, slash - 3));
  if (!degrees || !knots) return 0;
  // Two or three digits of knots: a speed that fits the figures.
  const Figures speed = Figures::rounded(knots_in_metres_per_second(*knots), 0);
  const auto when = at_time(g.substr(slash + 1), time);
  if (!when) return 0;
  return write_line(line, 3, U"максимальный порыв ветра ", Figures::whole(*degrees), U" градусов ",
                    speed, U" м/с ", *when);
}

int read_wind_shift(Groups groups, Line& line, const ObservationTime& time) {
  if (!same(groups.front(), U"WSHFT"sv)) return 0;
  const auto when = at_time(group_at(groups, 1), time);
  if (!when) return 0;
  // "FROPA" is optional and is counted only when present; any other group after the time is left
  // for the next reader.
  if (same(group_at(groups, 2), U"FROPA"sv)) {
    return write_line(line, 3, U"смена направления ветра ", *when, U", прохождение фронта");
  }
  return write_line(line, 2, U"смена направления ветра ", *when);
}

int read_visibility_remark(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"VIS"sv)) return 0;
  return read_visibility(groups, 0, U"", line);
}

int read_surface_visibility(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"SFC"sv) || !same(group_at(groups, 1), U"VIS"sv)) return 0;
  return read_visibility(groups, 1, U"у земли", line);
}

int read_tower_visibility(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"TWR"sv) || !same(group_at(groups, 1), U"VIS"sv)) return 0;
  return read_visibility(groups, 1, U"с вышки", line);
}

int read_ceiling_remark(Groups groups, Line& line, const ObservationTime&) {
  if (!has_prefix(groups.front(), U"CIG"sv)) return 0;
  TextView value = groups[0].substr(3);
  int used = 1;
  // `used` is 1 for "CIG080" and 2 for "CIG 080", and everything below counts on from it.
  if (value.empty()) {
    value = group_at(groups, 1);
    used = 2;
  }
  constexpr TextView kOpening = U"высота нижней границы облаков ";
  // A variable ceiling has three characters on each side of the "V". Both ends must be readable,
  // or the remark is refused.
  if (value.size() == 7 && value[3] == U'V') {
    const auto low = hundreds_text(value.substr(0, 3));
    const auto high = hundreds_text(value.substr(4));
    if (!low || !high) return 0;
    return write_line(line, used, kOpening, U"меняется от ", *low, U" до ", *high, U" м");
  }
  const auto metres = hundreds_text(value);
  if (!metres) return 0;
  const TextView after = group_at(groups, static_cast<std::size_t>(used));
  if (has_prefix(after, U"RWY"sv)) {
    // An unreadable designator does not spoil the ceiling: the height is written without it and
    // the group is not counted.
    if (const auto runway = runway_name(after.substr(3))) {
      return write_line(line, used + 1, kOpening, U"у ", *runway, U" ", *metres, U" м");
    }
  }
  return write_line(line, used, kOpening, *metres, U" м");
}

int read_runway_wind_remark(Groups groups, Line& line, const ObservationTime&) {
  // There is no "WIND" keyword here, so a group starting with "RWY" is accepted only if a valid
  // designator and a readable wind follow.
  if (!has_prefix(groups.front(), U"RWY"sv)) return 0;
  return read_wind_after_runway(groups, 0, line);
}

int read_wind_remark(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"WIND"sv) && !same(groups.front(), U"WND"sv)) return 0;
  const TextView where = group_at(groups, 1);
  if (same(where, U"DATA"sv) && same(group_at(groups, 2), U"ESTMD"sv)) {
    return write_line(line, 3, U"данные о ветре оценочные");
  }
  if (has_prefix(where, U"THR"sv)) {
    // Unlike "RWY", "THR" must carry its designator in the same group; "THR 03" is refused.
    const auto runway = runway_name(where.substr(3));
    if (!runway) return 0;
    return read_wind_at(groups, 2, cat(U"ветер у порога ", *runway), line);
  }
  if (has_prefix(where, U"RWY"sv)) return read_wind_after_runway(groups, 1, line);
  // Tried last, as a height has no keyword of its own, only its "FT" ending.
  if (const auto metres = feet_as_metres(where)) {
    return read_wind_at(groups, 2, cat(U"ветер на высоте ", *metres, U" м"), line);
  }
  return 0;
}

int read_density_altitude(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"DENSITY"sv) || !same(group_at(groups, 1), U"ALT"sv)) return 0;
  const TextView value = group_at(groups, 2);
  // Checked before the figure, since "MISG" would fail as a height and the remark would be lost.
  if (same(value, U"MISG"sv)) return write_line(line, 3, U"нет данных о высоте по плотности");
  const auto metres = feet_as_metres(value);
  if (!metres) return 0;
  return write_line(line, 3, U"высота по плотности ", *metres, U" м");
}

}  // namespace vorlaks
