#include "visibility.h"

namespace vorlaks {

namespace {

struct Named {
  TextView key;
  TextView text;
};

constexpr TextView kNotMeasured = U"Видимость неустановлена.";

constexpr Named kSpecialValues[] = {
    {U"/////", kNotMeasured},
    {U"9999", U"Видимость более 10 км."},
    {U"CAVOK", U"Видимость не ограничена. Облаков нет."},
};

constexpr Named kDirections[] = {
    {U"N", U"север."},          {U"S", U"юг."},
    {U"W", U"запад."},          {U"E", U"восток."},
    {U"NE", U"северо-восток."}, {U"NW", U"северо-запад."},
    {U"SE", U"юго-восток."},    {U"SW", U"юго-запад."},
};

const Named* find(const auto& table, TextView key) {
  for (const Named& row : table) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

// Miles as a fraction (plus whole miles) in metres, cut down to whole tens; the
// intermediates stay doubles.
Text fraction_metres(double numerator, double denominator, double whole) {
  return miles_as_metres(divide(numerator, denominator) + whole);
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
};

Lead lead_of(TextView copy) {
  if (char_is(copy, 1, U'M')) return {U"Видимость менее ", 2};
  if (char_is(copy, 1, U'P')) return {U"Видимость более ", 2};
  return {U"Видимость ", 1};
}

}  // namespace

int decode_visibility(GroupList& groups, int at, char32_t decimal_separator) {
  const TextView entry = groups.read(at);
  TextView copy = entry;
  if (char_is(copy, 1, U'P')) copy.remove_prefix(1);

  const Named* direction = nullptr;
  const int len = length(copy);
  if (len == 5) {
    direction = find(kDirections, substring(copy, 5, 1));
  } else if (len == 6) {
    direction = find(kDirections, substring(copy, 5, 2));  // only NE, NW, SE, SW are two long
  }
  if (direction != nullptr) copy = substring(copy, 1, 4);

  if (const Named* special = find(kSpecialValues, copy)) {
    groups.replace(at, special->text);
    return at + 1;
  }

  if (length(copy) >= 4) {
    if (try_to_int(copy)) {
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
    // Copied as written, without conversion.
    groups.replace(at, lead.text, substring(copy, lead.number_start, k - lead.number_start),
                   U" км.");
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
    } else {
      const double numerator = to_double(substring(copy, b, slash - b), decimal_separator);
      const double denominator =
          to_double(substring(copy, slash + 1, s - slash - 1), decimal_separator);
      groups.replace(at, lead.text, fraction_metres(numerator, denominator, 0), U" м.");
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
  groups.replace(at, U"Видимость ", fraction_metres(numerator, denominator, whole), U" м.");
  groups.erase(at + 1);
  return at + 1;
}

}  // namespace vorlaks
