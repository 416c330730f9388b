#include "decoder/full/names.h"

#include "decoder/full/numbers.h"

namespace vorlaks {

namespace {

constexpr Named kCloudTypes[] = {
    {U"CI", U"перистые"},
    {U"CC", U"перисто-кучевые"},
    {U"CS", U"перисто-слоистые"},
    {U"AC", U"высококучевые"},
    {U"ACC", U"высококучевые башенкообразные"},
    {U"AS", U"высокослоистые"},
    {U"NS", U"слоисто-дождевые"},
    {U"SC", U"слоисто-кучевые"},
    {U"ST", U"слоистые"},
    {U"SF", U"разорванно-слоистые"},
    {U"CU", U"кучевые"},
    {U"CF", U"разорванно-кучевые"},
    {U"TCU", U"мощные кучевые"},
    {U"CB", U"кучево-дождевые"},
};

// The standard Russian terms for the amounts of one to two, three to four, five to seven and
// eight oktas. The default mode's sentences name SCT and BKN one step lower, so that a BKN
// ceiling would read as scattered cloud: the full mode speaks as forecasters do.
constexpr Named kCloudAmounts[] = {
    {U"FEW", U"незначительная облачность"},
    {U"SCT", U"рассеянная облачность"},
    {U"BKN", U"значительная облачность"},
    {U"OVC", U"сплошная облачность"},
};

}  // namespace

TextView cloud_amount_words(TextView code) { return name_in(kCloudAmounts, code); }

TextView plural_form(std::int64_t n, TextView one, TextView few, TextView many) {
  // In unsigned arithmetic, so that even the most negative count has its magnitude.
  const auto bits = static_cast<std::uint64_t>(n);
  const std::uint64_t magnitude = n < 0 ? 0 - bits : bits;
  const std::uint64_t last_two = magnitude % 100;
  const std::uint64_t last = magnitude % 10;
  if (last_two >= 11 && last_two <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

Text capitalized(TextView t) {
  Text out(t);
  if (!out.empty()) out.front() = capital(out.front());
  return out;
}

bool is_runway(TextView designator) {
  const std::size_t size = designator.size();
  if (size != 2 && size != 3) return false;
  if (size == 3 && designator[2] != U'L' && designator[2] != U'C' && designator[2] != U'R') {
    return false;
  }
  return two_digits_in(designator.substr(0, 2), 1, 36);
}

std::optional<Text> runway_name(TextView designator) {
  if (!is_runway(designator)) return std::nullopt;
  return cat(U"ВПП", designator);
}

std::optional<TextView> cloud_type_name(TextView code) {
  const Named* row = find_code(std::span(kCloudTypes), code);
  if (row == nullptr) return std::nullopt;
  return row->name;
}

}  // namespace vorlaks
