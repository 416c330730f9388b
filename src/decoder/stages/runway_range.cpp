#include "decoder/stages/runway_range.h"

namespace vorlaks {

namespace {

constexpr TextView kOpening = U"Видимость на ВПП";

// Feet to metres, cut toward zero to whole tens. A leading "P" (more than) or "M" (less
// than) stays in front of the metres, as the values in metres keep it: "P6000" -> "P1820".
Text metres_from_feet(TextView piece, char32_t decimal_separator) {
  const bool bound = char_is(piece, 1, U'P') || char_is(piece, 1, U'M');
  const TextView number = bound ? tail(piece, 2) : piece;
  const double metres = to_double(number, decimal_separator) / kFeetPerMetre;
  return cat(substring(piece, 1, bound ? 1 : 0), tens_text(truncate(metres / 10)));
}

}  // namespace

int decode_runway_range(GroupList& groups, int at, char32_t decimal_separator) {
  const TextView s = groups.read(at);
  if (!char_is(s, 1, U'R')) return at;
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
