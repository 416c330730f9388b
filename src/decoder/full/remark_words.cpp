#include "decoder/full/remark_words.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

// Makes `line`, a Line or a text, a sentence in place: its first letter capitalised, and a
// full stop at its end unless it has one.
template <typename Out>
void make_sentence(Out& line) {
  if (line.empty() || line.back() != U'.') line.push_back(U'.');
  line.front() = capital(line.front());
}

// Whether `group` is compass points joined by "-": "N-NE", "SE".
bool is_sector(TextView group) {
  while (true) {
    const std::size_t dash = group.find(U'-');
    if (!compass_name(group.substr(0, dash))) return false;
    if (dash == TextView::npos) return true;
    group.remove_prefix(dash + 1);
  }
}

// Appends the sector `group` (is_sector) as "север – северо-восток".
void append_sector(TextView group, Line& line) {
  while (true) {
    const std::size_t dash = group.find(U'-');
    line.append(*compass_name(group.substr(0, dash)));
    if (dash == TextView::npos) return;
    line.append(U" – ");
    group.remove_prefix(dash + 1);
  }
}

}  // namespace

int end_line(Line& line, int count) {
  make_sentence(line);
  return count;
}

Reading reading_from(Text line, int count) {
  make_sentence(line);
  return Reading{std::move(line), count};
}

int adopt(std::optional<Reading>&& reading, Line& line) {
  if (!reading) return 0;
  line.assign(reading->line);
  recycle(std::move(reading->line));
  return reading->groups;
}

std::optional<Reading> as_reading(LineWriter read, Groups groups) {
  // Written first in room of its own, which a group that no reader takes costs nothing, and
  // copied to a kept buffer only when there is a line.
  thread_local Line scratch;
  const int count = read(groups, scratch);
  if (count == 0) return std::nullopt;
  Text text = line_buffer(scratch.size());
  TextView::traits_type::copy(text.data(), scratch.data(), scratch.size());
  return Reading{std::move(text), count};
}

int append_places(Groups groups, Line& line) {
  bool any = false;         // a place or a list of directions is written
  bool directions = false;  // a list of directions is open
  TextView joint = U", ";
  std::size_t i = 0;
  for (; i < groups.size(); ++i) {
    const TextView g = groups[i];
    TextView place;
    if (same(g, U"ALQDS"sv) || same(g, U"ALQS"sv)) {
      place = U"во всех направлениях";
    } else if (same(g, U"OHD"sv)) {
      place = U"над станцией";
    } else if (is_sector(g)) {
      if (directions) {
        line.append(joint);
      } else {
        if (any) line.append(U", ");
        line.append(U"в направлении на ");
        any = directions = true;
      }
      append_sector(g, line);
      joint = U", ";
      continue;
    } else if ((same(g, U"AND"sv) || same(g, U"THRU"sv)) && directions &&
               is_sector(group_at(groups, i + 1))) {
      // Only between two points is a joint part of the places.
      joint = same(g, U"AND"sv) ? U" и " : U" – ";
      continue;
    } else {
      break;
    }
    if (any) line.append(U", ");
    line.append(place);
    any = true;
    directions = false;
  }
  return static_cast<int>(i);
}

std::optional<Phrase> read_places(Groups groups) {
  Line line;
  const int taken = append_places(groups, line);
  if (taken == 0) return std::nullopt;
  return Phrase{line.release(), taken};
}

}  // namespace vorlaks
