#include "visibility.h"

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

constexpr Named kDirections[] = {
    {U"N", U"север."},          {U"S", U"юг."},
    {U"W", U"запад."},          {U"E", U"восток."},
    {U"NE", U"северо-восток."}, {U"NW", U"северо-запад."},
    {U"SE", U"юго-восток."},    {U"SW", U"юго-запад."},
};

template <typename Row, std::size_t N>
const Row* find(const Row (&table)[N], TextView key) {
  for (const Row& row : table) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

constexpr double kMetresPerKilometre = 1000;

// Statute miles in metres for the values, to the metre.
std::optional<int> metres_of_miles(double miles) {
  const double metres = round_half_even(miles * kMetresPerStatuteMile);
  if (!(metres >= 0 && metres <= 1e9)) return std::nullopt;
  return static_cast<int>(metres);
}

// Slashes alone in place of statute miles ("/SM", "////SM"): an automatic station that
// could not measure the visibility, as "/////" says in metres.
bool is_unmeasured_miles(TextView copy) {
  return copy.size() > 2 && copy.ends_with(U"SM") &&
         copy.find_first_not_of(U'/') == copy.size() - 2;
}

// "M" reads "less than", "P" "more than"; either way the number starts after it.
struct Lead {
  TextView text;
  int number_start;
  Bound bound;
};

Lead lead_of(TextView copy) {
  if (char_is(copy, 1, U'M')) return {U"Видимость менее ", 2, Bound::kLess};
  if (char_is(copy, 1, U'P')) return {U"Видимость более ", 2, Bound::kMore};
  return {U"Видимость ", 1, Bound::kNone};
}

}  // namespace

int decode_visibility(GroupList& groups, int at, char32_t decimal_separator,
                      VisibilityValues& values) {
  const TextView entry = groups.read(at);
  TextView copy = entry;
  const bool more = char_is(copy, 1, U'P');
  if (more) copy.remove_prefix(1);

  const Named* direction = nullptr;
  const int len = length(copy);
  if (len == 5) {
    direction = find(kDirections, substring(copy, 5, 1));
  } else if (len == 6) {
    // Only NE, NW, SE, SW are two long.
    direction = find(kDirections, substring(copy, 5, 2));
  }
  if (direction != nullptr) copy = substring(copy, 1, 4);

  if (const Special* special = find(kSpecialValues, copy)) {
    groups.replace(at, special->text);
    values = special->values;
    return at + 1;
  }

  if (length(copy) >= 4) {
    if (try_to_int(copy)) {
      // Metres as written; a "P" that the sentence drops still says "more than".
      values = {digits_value(copy), more ? Bound::kMore : Bound::kNone};
      if (direction == nullptr) {
        groups.replace(at, U"Видимость ", copy, U" м.");
      } else {
        groups.replace(at, U"Видимость ", copy, U" м.", U" Минимальная в направлении на ",
                       direction->text);
      }
      return at + 1;
    }
    copy = entry;  // the "P" and the direction letters come back
  }

  if (const int k = position_of(U"KM", copy); k != 0) {
    const Lead lead = lead_of(copy);
    const TextView kilometres = substring(copy, lead.number_start, k - lead.number_start);
    // Copied as written, without conversion.
    groups.replace(at, lead.text, kilometres, U" км.");
    if (const auto number = digits_value(kilometres)) {
      values = {static_cast<int>(*number * kMetresPerKilometre), lead.bound};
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
      groups.replace(at, lead.text, miles_as_kilometres(miles), U" км.");
      values = {metres_of_miles(miles), lead.bound};
    } else {
      const double numerator = to_double(substring(copy, b, slash - b), decimal_separator);
      const double denominator =
          to_double(substring(copy, slash + 1, s - slash - 1), decimal_separator);
      // The intermediates stay doubles.
      const double miles = divide(numerator, denominator);
      groups.replace(at, lead.text, miles_as_metres(miles), U" м.");
      values = {metres_of_miles(miles), lead.bound};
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
  groups.replace(at, U"Видимость ", miles_as_metres(miles), U" м.");
  values = {metres_of_miles(miles), Bound::kNone};
  groups.erase(at + 1);
  return at + 1;
}

}  // namespace vorlaks
