#include "decoder/full/runway_range_reader.h"

#include <algorithm>

#include "decoder/full/names.h"
#include "decoder/stages/visibility.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

constexpr TextView kNotDetermined = U" не определяется.";

// One value of a range taken apart: "более " or "менее " for P or M, and four digits.
struct RangeValue {
  TextView mark;
  TextView digits;
};

std::optional<RangeValue> range_value(TextView value) {
  const Bound bound = bound_of(value.empty() ? U'\0' : value.front());
  if (bound != Bound::kNone) value.remove_prefix(1);
  if (value.size() != 4 || !all_digits(value)) return std::nullopt;
  return RangeValue{bound_words(bound), value};
}

// Metres as written without their leading zeros, or feet in metres cut toward zero to tens.
Text range_text(RangeValue value, bool feet) {
  // Four digits always give a number, and in feet a finite number of metres.
  const std::int32_t number = *digits_value(value.digits);
  if (!feet) return cat(value.mark, integer_text(std::int64_t{number}), U" м");
  return cat(value.mark, *range_from_feet(number), U" м");
}

constexpr Named kTendencies[] = {
    {U"U", U", увеличивается"},
    {U"D", U", уменьшается"},
    {U"N", U", без изменений"},
};

}  // namespace

int read_runway_range(Groups groups, Line& line) {
  if (groups.empty()) return 0;
  const TextView group = groups.front();
  if (group.size() < 6 || group[0] != U'R') return 0;
  // The runway and the range not observed: "//", "/", then four slashes.
  if (same(group, U"R///////"sv))
    return write_line(line, 1, U"Дальность видимости на ВПП", kNotDetermined);
  const std::size_t slash = group.find(U'/', 1);
  if (slash == TextView::npos) return 0;
  const TextView designator = group.substr(1, slash - 1);
  TextView rest = group.substr(slash + 1);
  // Four slashes (and one more for the tendency) for a range not observed.
  if (all_slashes(rest) && (rest.size() == 4 || rest.size() == 5)) {
    const auto runway = runway_name(designator);
    if (!runway) return 0;
    return write_line(line, 1, U"Дальность видимости на ", *runway, kNotDetermined);
  }

  // value [V value] [FT] [/] [U|D|N]
  TextView tendency_words;
  if (!rest.empty()) {
    tendency_words = name_in(kTendencies, rest.substr(rest.size() - 1));
    if (!tendency_words.empty()) rest.remove_suffix(1);
  }
  if (has_suffix(rest, U"/"sv)) rest.remove_suffix(1);
  const bool feet = has_suffix(rest, U"FT"sv);
  if (feet) rest.remove_suffix(2);
  const std::size_t v = rest.find(U'V');
  const auto first = range_value(rest.substr(0, v));
  const auto second = v == TextView::npos ? std::nullopt : range_value(rest.substr(v + 1));
  if (!first || (v != TextView::npos && !second)) return 0;
  const auto runway = runway_name(designator);
  if (!runway) return 0;
  if (!second) {
    return write_line(line, 1, U"Дальность видимости на ", *runway, U" ", range_text(*first, feet),
                      tendency_words, U".");
  }
  return write_line(line, 1, U"Дальность видимости на ", *runway, U" минимальная ",
                    range_text(*first, feet), U", максимальная ", range_text(*second, feet),
                    tendency_words, U".");
}

}  // namespace vorlaks
