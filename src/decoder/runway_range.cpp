#include "runway_range.h"

namespace vorlaks {

namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr TextView kOpening = U"Видимость на ВПП";

// Feet to metres, cut toward zero to whole tens.
Text metres_from_feet(TextView piece, char32_t decimal_separator) {
  const double metres = to_double(piece, decimal_separator) / kFeetPerMetre;
  return tens_text(truncate(metres / 10));
}

}  // namespace

int decode_runway_range(GroupList& groups, int at, char32_t decimal_separator) {
  if (!char_is(groups.read(at), 1, U'R')) return at;
  const Text s(groups.read(at));  // a copy: the range in feet is written in two steps
  const int slash = position_of(U"/", s);
  if (slash == 0) return at;
  const int len = length(s);
  const int v = position_of(U"V", s);
  const int ft = position_of(U"FT", s);
  const TextView runway = substring(s, 2, slash - 2);

  if (v != 0 && ft != 0) {
    // Two steps: a maximum that fails leaves the minimum shown.
    const Text minimum =
        metres_from_feet(substring(s, slash + 1, v - slash - 1), decimal_separator);
    groups.replace(at, kOpening, runway, U" минимальная ", minimum, U" м,");
    const Text maximum = metres_from_feet(substring(s, v + 1, ft - v - 1), decimal_separator);
    groups.replace(at, groups.read(at), U" максимальная ", maximum, U" м.");
  } else if (v != 0) {
    groups.replace(at, kOpening, runway, U" минимальная ", substring(s, slash + 1, v - slash - 1),
                   U" м, максимальная ", substring(s, v + 1, len - v), U" м.");
  } else if (ft != 0) {
    groups.replace(at, kOpening, runway, U" ",
                   metres_from_feet(substring(s, slash + 1, ft - slash - 1), decimal_separator),
                   U" м.");
  } else {
    groups.replace(at, kOpening, runway, U" ", substring(s, slash + 1, len - slash), U" м.");
  }
  return at + 1;
}

}  // namespace vorlaks
