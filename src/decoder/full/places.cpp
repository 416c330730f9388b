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

// Appends the sector `group` (is_sector) as "северу – северо-востоку" or "севере –
// северо-востоке": each compass name takes its ending, dative or locative alike for all eight.
void append_sector(TextView group, PlaceForm form, Line& line) {
  const TextView ending = form == PlaceForm::kToward ? U"у" : U"е";
  while (true) {
    const std::size_t dash = group.find(U'-');
    append_all(line, *compass_name(group.substr(0, dash)), ending);
    if (dash == TextView::npos) return;
    line.append(U" – ");
    group.remove_prefix(dash + 1);
  }
}

}  // namespace

int append_places(Groups groups, Line& line, PlaceForm form) {
  bool any = false;         // a place or a list of directions is written
  bool directions = false;  // a list of directions is open
  const auto close_directions = [&] {
    if (directions && form == PlaceForm::kToward) line.append(U" от аэродрома");
    directions = false;
  };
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
        line.append(form == PlaceForm::kToward ? U"к " : U"на ");
        any = directions = true;
      }
      append_sector(g, form, line);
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
    close_directions();
    if (any) line.append(U", ");
    line.append(place);
    any = true;
  }
  close_directions();
  return static_cast<int>(i);
}

}  // namespace vorlaks
