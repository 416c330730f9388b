#include "weather.h"

#include <array>

namespace vorlaks {

namespace {

struct Code {
  TextView code;
  TextView phrase;
  bool replaces;  // "RE", "+" and "-" drop what was collected before them
};

// Tried in this order within one sweep; a code that follows a later one in a group costs
// another sweep.
constexpr Code kCodes[] = {
    {U"RE", U"Явления предшествующей погоды: ", true},
    {U"+", U"сильн. ", true},
    {U"-", U"слаб. ", true},
    {U"VC", U"в окресности ", false},
    {U"MI", U"тонк.  ", false},
    {U"BC", U"обрывк. ", false},
    {U"DR", U"поземок, ", false},
    {U"BL", U"низовая метель, ", false},
    {U"SH", U"ливень, ", false},
    {U"TS", U"гроза, ", false},
    {U"FZ", U"переохл. ", false},
    {U"DZ", U"морось ", false},
    {U"RA", U"дождь ", false},
    {U"SN", U"снег ", false},
    {U"SG", U"снежные зерна ", false},
    {U"IC", U"ледяные иглы ", false},
    {U"PE", U"ледяной дождь ", false},
    {U"GR", U"град ", false},
    {U"GS", U"ледяная или снежная крупа ", false},
    {U"UP", U"неизвестное явление ", false},
    {U"BR", U"дымка ", false},
    {U"FG", U"туман ", false},
    {U"FU", U"дым ", false},
    {U"VA", U"вулканический пепел ", false},
    {U"SU", U"пыль ", false},
    {U"SA", U"песок ", false},
    {U"HZ", U"мгла ", false},
    {U"PO", U"выраженные песаные/пыльные вихри ", false},
    {U"SQ", U"шквал ", false},
    {U"FC", U"торнадо ", false},
    {U"SS", U"песчаная буря ", false},
    {U"DS", U"пыльная буря ", false},
};

constexpr int kSweepLimit = 6;

// Whether some code starts with `c`: a group whose front starts none is not swept at
// all, which spares the Russian sentences and numbers that fill most of the range.
constexpr bool starts_a_code(char32_t c) {
  for (const Code& code : kCodes) {
    if (code.code.front() == c) return true;
  }
  return false;
}

constexpr auto kCodeStarts = [] {
  std::array<bool, 128> starts{};
  for (char32_t c = 0; c < 128; ++c) starts[c] = starts_a_code(c);
  return starts;
}();

// One pass over the table; returns whether anything was consumed.
bool sweep(TextView& remainder, Text& collected) {
  bool consumed = false;
  for (const Code& c : kCodes) {
    if (!remainder.starts_with(c.code)) continue;
    if (c.replaces) collected.clear();
    collected.append(c.phrase);
    remainder.remove_prefix(c.code.size());
    consumed = true;
  }
  return consumed;
}

}  // namespace

void decode_weather(GroupList& groups, ScanRange range, std::vector<TextView>& weather) {
  Text collected;
  for (int i = range.start; i < range.end; ++i) {
    const TextView group = groups.read(i);
    TextView remainder = group;
    if (remainder.empty() || remainder.front() >= 128 || !kCodeStarts[remainder.front()]) continue;
    collected.clear();
    // A sweep that consumes nothing leaves the remainder as it was, so later sweeps
    // cannot change the outcome either.
    for (int n = 0; n < kSweepLimit && !remainder.empty(); ++n) {
      if (!sweep(remainder, collected)) break;
    }
    if (!remainder.empty()) continue;
    groups.replace(i, collected);
    // Recent weather ("RERA") is no weather at the time of the observation.
    if (range.observed(i) && !group.starts_with(U"RE")) weather.push_back(group);
  }
}

}  // namespace vorlaks
