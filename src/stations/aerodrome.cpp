#include "aerodrome.h"

namespace vorlaks {

namespace {

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Whether `a` and `b` name the same runway end, a one-digit direction read as with a
// leading zero: the data writes "6" where reports write "06".
bool same_designator(TextView a, TextView b) {
  const auto one_digit = [](TextView t) {
    return !t.empty() && is_digit(t[0]) && (t.size() == 1 || !is_digit(t[1]));
  };
  if (one_digit(a) != one_digit(b)) {
    if (one_digit(a)) return b.size() == a.size() + 1 && b[0] == U'0' && b.substr(1) == a;
    return a.size() == b.size() + 1 && a[0] == U'0' && a.substr(1) == b;
  }
  return a == b;
}

}  // namespace

const RunwayEnd* find_runway_end(const Aerodrome& aerodrome, TextView designator) {
  if (designator.empty()) return nullptr;
  for (const Runway& runway : aerodrome.runways) {
    for (const RunwayEnd& end : runway.ends) {
      if (same_designator(end.identifier, designator)) return &end;
    }
  }
  return nullptr;
}

}  // namespace vorlaks
