#include "remarks_full.h"

#include <algorithm>
#include <array>

#include "remarks_cis.h"
#include "remarks_na.h"
#include "remarks_weather.h"

namespace vorlaks {

namespace {

bool starts_a_remark(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'$';
}

std::optional<Reading> read_any(Groups groups) {
  const char32_t c = groups[0][0];
  if (!starts_a_remark(c)) return std::nullopt;
  switch (c) {
    case U'E':
    case U'M':
    case U'O':
    case U'Q':
    case U'R':
    case U'T':
      if (auto cis = read_cis_remark(groups)) return cis;
      break;
    default:
      break;
  }
  if (auto na = read_na_remark(groups)) return na;
  return read_weather_remark(groups);
}

// The most groups that are copied so that the last one can lose its "=". No reader looks
// more than a few groups ahead, so a remark that starts farther from the end never reaches
// the last group and is read from the groups as they are.
constexpr std::size_t kMostCopied = 16;

}  // namespace

std::optional<Reading> read_remark(std::span<const TextView> groups) {
  if (groups.empty() || groups[0].empty()) return std::nullopt;
  if (!groups.back().ends_with(U'=') || groups.size() > kMostCopied) return read_any(groups);
  // The end-of-message sign belongs to no remark.
  std::array<TextView, kMostCopied> copy{};
  std::copy(groups.begin(), groups.end(), copy.begin());
  copy[groups.size() - 1].remove_suffix(1);
  if (copy[0].empty()) return std::nullopt;
  return read_any(Groups(copy.data(), groups.size()));
}

}  // namespace vorlaks
