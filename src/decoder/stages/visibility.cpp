#include "decoder/stages/visibility.h"

namespace vorlaks {

namespace {

struct Named {
  TextView key;
  TextView text;
};

// A visibility of 10 km or more, as "9999" and "CAVOK" give it.
constexpr VisibilityValues kTenKilometresOrMore{10000, Bound::kMore};

constexpr TextView kNotMeasured = U"Видимость неустановлена.";

struct Special {
  TextView key;
  TextView text;
  VisibilityValues values;
};

constexpr Special kSpecialValues[] = {
    {U"/////", kNotMeasured, {}},
    {U"9999", U"Видимость более 10 км.", kTenKilometresOrMore},
    {U"CAVOK", U"Видимость не ограничена. Облаков нет.", kTenKilometresOrMore},
};

constexpr Named kCompassPoints[] = {
    {U"N", U"север"}, {U"NE", U"северо-восток"}, {U"E", U"восток"}, {U"SE", U"юго-восток"},
    {U"S", U"юг"},    {U"SW", U"юго-запад"},     {U"W", U"запад"},  {U"NW", U"северо-запад"},
};

template <typename Row, std::size_t N>
const Row* find(const Row (&table)[N], TextView key) {
  for (const Row& row : table) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

// Slashes alone in place of statute miles ("/SM", "////SM"): an automatic station that
// could not measure the visibility, as "/////" says in metres.
bool is_unmeasured_miles(TextView copy) {
  return copy.size() > 2 && copy.ends_with(U"SM") &&
         copy.find_first_not_of(U'/') == copy.size() - 2;
}

// "M" reads "less than", "P" "more than"; either way the number starts after it.
struct Lead {
  Bound bound;
  int number_start;
};

Lead lead_of(TextView copy) {
  const Bound bound = bound_of(copy.empty() ? U'\0' : copy.front());
  return {bound, bound == Bound::kNone ? 1 : 2};
}

constexpr TextView kVisibility = U"Видимость ";

}  // namespace

std::optional<TextView> compass_name(TextView code) {
  const Named* row = find(kCompassPoints, code);
  if (row == nullptr) return std::nullopt;
  return row->text;
}

TextView bound_words(Bound bound) {
  switch (bound) {
    case Bound::kMore:
      return U"более ";
    case Bound::kLess:
      return U"менее ";
    case Bound::kNone:
      break;
  }
  return {};
}

int decode_visibility(GroupList& groups, int at, char32_t decimal_separator,
                      VisibilityValues& values) {
  const TextView entry = groups.read(at);
  TextView copy = entry;
  const bool more = char_is(copy, 1, U'P');
  if (more) copy.remove_prefix(1);

  std::optional<TextView> direction;
  const int len = length(copy);
  if (len == 5) {
    direction = compass_name(substring(copy, 5, 1));
  } else if (len == 6) {
    // Only NE, NW, SE, SW are two long.
    direction = compass_name(substring(copy, 5, 2));
  }
  if (direction) copy = substring(copy, 1, 4);

  if (const Special* special = find(kSpecialValues, copy)) {
    groups.replace(at, special->text);
    values = special->values;
    return at + 1;
  }

  if (length(copy) >= 4) {
    if (try_to_int(copy)) {
      // Metres as written; a "P" that the sentence drops still says "more than".
      values = {digits_value(copy), more ? Bound::kMore : Bound::kNone};
      if (!direction) {
        groups.replace(at, kVisibility, copy, U" м.");
      } else {
        groups.replace(at, kVisibility, copy, U" м.", U" Минимальная в направлении на ", *direction,
                       U".");
      }
      return at + 1;
    }
    copy = entry;  // the "P" and the direction letters come back
  }

  if (const int k = position_of(U"KM", copy); k != 0) {
    const Lead lead = lead_of(copy);
    const TextView kilometres = substring(copy, lead.number_start, k - lead.number_start);
    // Copied as written, without conversion.
    groups.replace(at, kVisibility, bound_words(lead.bound), kilometres, U" км.");
    if (const auto number = digits_value(kilometres)) {
      values = {kilometres_in_metres(*number), lead.bound};
    }
    return at + 1;
  }

  if (const int s = position_of(U"SM", copy); s != 0) {
    if (is_unmeasured_miles(copy)) {
      groups.replace(at, kNotMeasured);
      return at + 1;
    }
    const Lead lead = lead_of(copy);
    const int b = lead.number_start;
    const int slash = position_of(U"/", copy);
    if (slash == 0) {
      const double miles = to_double(substring(copy, b, s - b), decimal_separator);
      groups.replace(at, kVisibility, bound_words(lead.bound), miles_as_kilometres(miles), U" км.");
      values = {miles_in_metres(miles), lead.bound};
    } else {
      const double numerator = to_double(substring(copy, b, slash - b), decimal_separator);
      const double denominator =
          to_double(substring(copy, slash + 1, s - slash - 1), decimal_separator);
      // The intermediates stay doubles.
      const double miles = divide(numerator, denominator);
      groups.replace(at, kVisibility, bound_words(lead.bound), miles_as_metres(miles), U" м.");
      values = {miles_in_metres(miles), lead.bound};
    }
    return at + 1;
  }

  // Whole miles and a fraction written as two groups: "1" then "1/2SM".
  const TextView next = groups.read(at + 1);
  const int s2 = position_of(U"SM", next);
  if (s2 == 0) return at;
  const int slash2 = position_of(U"/", next);
  const double whole = to_double(entry, decimal_separator);
  const double numerator = to_double(substring(next, 1, slash2 - 1), decimal_separator);
  const double denominator =
      to_double(substring(next, slash2 + 1, s2 - slash2 - 1), decimal_separator);
  const double miles = divide(numerator, denominator) + whole;
  groups.replace(at, kVisibility, miles_as_metres(miles), U" м.");
  values = {miles_in_metres(miles), Bound::kNone};
  groups.erase(at + 1);
  return at + 1;
}

}  // namespace vorlaks
