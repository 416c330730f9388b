#include "decoder/full/remark_readers.h"

#include <algorithm>
#include <array>

#include "decoder/full/cis_remarks.h"
#include "decoder/full/na_remarks.h"
#include "decoder/full/weather_remarks.h"

namespace vorlaks {

namespace {

// The remark at the front of `groups`: CIS remarks first, then North-American ones, then
// weather and clouds.
int read_any(Groups groups, Line& line, const ObservationTime& time) {
  if (const int cis = read_cis_remark(groups, line, time)) return cis;
  if (const int na = read_na_remark(groups, line, time)) return na;
  return read_weather_remark(groups, line, time);
}

// The most groups that are copied so that the last one can lose its "=". No reader looks
// more than a few groups ahead, so a remark that starts farther from the end never reaches
// the last group and is read from the groups as they are.
constexpr std::size_t kMostCopied = 16;

}  // namespace

int read_remark(Groups groups, Line& line, const ObservationTime& time) {
  if (groups.empty() || groups[0].empty()) return 0;
  if (!groups.back().ends_with(U'=') || groups.size() > kMostCopied)
    return read_any(groups, line, time);
  // The end-of-message sign belongs to no remark.
  std::array<TextView, kMostCopied> copy{};
  std::copy(groups.begin(), groups.end(), copy.begin());
  copy[groups.size() - 1].remove_suffix(1);
  if (copy[0].empty()) return 0;
  return read_any(Groups(copy.data(), groups.size()), line, time);
}

}  // namespace vorlaks
