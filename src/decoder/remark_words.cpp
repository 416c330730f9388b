#include "remark_words.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

constexpr int kMostDegrees = 360;

// The capital of a lower-case Latin or Cyrillic letter; other characters stay.
char32_t capital(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я')) return c - 0x20;
  if (c == U'ё') return U'Ё';
  return c;
}

struct Unit {
  TextView code;
  double metres_per_second;  // of one unit of the group
};

constexpr Unit kWindUnits[] = {
    {U"KT", kKilometresPerHourPerKnot / kKilometresPerHourPerMetrePerSecond},
    {U"MPS", 1},
    {U"KMH", 1 / kKilometresPerHourPerMetrePerSecond},
};

// Two or three digits of a speed in `unit`, as whole metres per second.
std::optional<Text> speed_text(TextView digits, const Unit& unit) {
  if (digits.size() < 2 || digits.size() > 3) return std::nullopt;
  const auto value = digits_value(digits);
  if (!value) return std::nullopt;
  return decimal_text(*value * unit.metres_per_second, 0);
}

// "N-NE" as "север – северо-восток": compass points joined by "-".
std::optional<Text> sector_text(TextView group) {
  Text text;
  while (true) {
    const std::size_t dash = group.find(U'-');
    const auto name = compass_name(group.substr(0, dash));
    if (!name) return std::nullopt;
    text.append(*name);
    if (dash == TextView::npos) return text;
    text.append(U" – ");
    group.remove_prefix(dash + 1);
  }
}

}  // namespace

std::optional<std::int32_t> degrees_value(TextView three_digits) {
  if (three_digits.size() != 3) return std::nullopt;
  const auto degrees = digits_value(three_digits);
  if (!degrees || *degrees > kMostDegrees) return std::nullopt;
  return degrees;
}

TextView group_at(Groups groups, std::size_t i) { return i < groups.size() ? groups[i] : U""; }

void end_sentence(Text& line) {
  line.front() = capital(line.front());
  if (line.size() >= 2 && line[line.size() - 2] == U'.') line.pop_back();
}

Reading reading_from(Text line, int count) {
  if (!line.empty()) line.front() = capital(line.front());
  if (line.empty() || line.back() != U'.') line.push_back(U'.');
  return Reading{std::move(line), count};
}

Figures Figures::tenths(std::int32_t tenths) {
  Figures f;
  // In 64 bits, so that even the most negative value has its magnitude.
  const std::int64_t magnitude = tenths < 0 ? -std::int64_t{tenths} : tenths;
  f.push_front(static_cast<char32_t>(U'0' + magnitude % 10));
  f.push_front(U',');
  f.push_number(magnitude / 10, tenths < 0);
  return f;
}

Figures Figures::whole(std::int32_t value) {
  Figures f;
  f.push_number(value < 0 ? -std::int64_t{value} : value, value < 0);
  return f;
}

void Figures::push_number(std::int64_t magnitude, bool negative) {
  do {
    push_front(static_cast<char32_t>(U'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  if (negative) push_front(U'-');
}

std::optional<Text> wind_line(TextView opening, TextView group) {
  for (const Unit& unit : kWindUnits) {
    if (!group.ends_with(unit.code)) continue;
    const TextView wind = group.substr(0, group.size() - unit.code.size());
    if (wind == U"/////"sv) return cat(opening, U": не определён");
    if (wind.size() < 5) return std::nullopt;
    const TextView direction = wind.substr(0, 3);
    const std::size_t g = wind.find(U'G', 3);
    const auto speed = speed_text(wind.substr(3, g == TextView::npos ? g : g - 3), unit);
    if (!speed) return std::nullopt;
    Text text(opening);
    if (direction == U"VRB"sv) {
      text.append(U" переменный ");
    } else {
      const auto degrees = degrees_value(direction);
      if (!degrees) return std::nullopt;
      if (*degrees == 0 && *speed == U"0"sv && g == TextView::npos) return cat(opening, U": штиль");
      append_all(text, U" ", direction, U" градусов ");
    }
    append_all(text, *speed, U" м/с");
    if (g != TextView::npos) {
      const auto gust = speed_text(wind.substr(g + 1), unit);
      if (!gust) return std::nullopt;
      append_all(text, U" с порывами до ", *gust, U" м/с");
    }
    return text;
  }
  return std::nullopt;
}

std::optional<Phrase> read_places(Groups groups) {
  Phrase phrase;
  Text directions;  // compass points wait here until the list ends
  TextView joint = U", ";
  const auto close_directions = [&] {
    if (directions.empty()) return;
    if (!phrase.text.empty()) phrase.text.append(U", ");
    phrase.text.append(U"в направлении на ");
    phrase.text.append(directions);
    directions.clear();
  };
  const auto add_place = [&](TextView words) {
    close_directions();
    if (!phrase.text.empty()) phrase.text.append(U", ");
    phrase.text.append(words);
  };
  std::size_t i = 0;
  for (; i < groups.size(); ++i) {
    const TextView g = groups[i];
    if (g == U"ALQDS"sv || g == U"ALQS"sv) {
      add_place(U"во всех направлениях");
    } else if (g == U"OHD"sv) {
      add_place(U"над станцией");
    } else if (const auto sector = sector_text(g)) {
      if (!directions.empty()) directions.append(joint);
      directions.append(*sector);
      joint = U", ";
    } else if ((g == U"AND"sv || g == U"THRU"sv) && !directions.empty() &&
               sector_text(group_at(groups, i + 1))) {
      // Only between two points is a joint part of the places.
      joint = g == U"AND"sv ? U" и " : U" – ";
    } else {
      break;
    }
  }
  close_directions();
  if (i == 0) return std::nullopt;
  phrase.groups = static_cast<int>(i);
  return phrase;
}

}  // namespace vorlaks
