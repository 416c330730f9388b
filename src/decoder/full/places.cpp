#include "decoder/full/places.h"

#include "decoder/full/names.h"
#include "decoder/stages/visibility.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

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

}  // namespace vorlaks
