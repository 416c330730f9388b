// Reports built so that no stage recognises their groups: lower-case letters other than
// "x" (no hexadecimal lead), digits, and characters far from any code (Cyrillic, an emoji,
// controls, a surrogate, a value past U+10FFFF). Only the opening is always rewritten
// (keywords, station, time group), and the two merges that remove an entry are mixed in
// where they apply: a wind-shear word with its runway, and whole miles with a fraction at
// the visibility position. Everything else must come back exactly as written, one group
// per entry, and the number of entries must be the number of groups less the merges.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "decoder/failure.h"
#include "decoder/pass.h"
#include "fuzz_check.h"

namespace {

using vorlaks::Text;
using vorlaks::TextView;
using vorlaks::fuzz::check;
using vorlaks::fuzz::kKeywords;

// clang-format off
constexpr char32_t kAlphabet[] = {
    U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'p',
    U'q', U'r', U's', U't', U'u', U'v', U'w', U'y', U'z', U'0', U'1', U'2', U'3', U'4', U'5', U'6',
    U'7', U'8', U'9', U'ж', U'Ё', U'é', U'€', U'\U0001F600', U'\0', U'\t', U'\r', U'\n',
    char32_t{0xD800}, char32_t{0x110000},
};
// clang-format on

Text plain_group(FuzzedDataProvider& in) {
  Text g(in.ConsumeIntegralInRange<std::size_t>(0, 12), U'a');
  for (char32_t& c : g)
    c = kAlphabet[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kAlphabet) - 1)];
  return g;
}

Text station_code(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return plain_group(in);
  Text code(4, U'A');
  for (char32_t& c : code) c = U'A' + in.ConsumeIntegralInRange<char32_t>(0, 25);
  return code == U"AUTO" ? Text(U"ABCD") : code;
}

bool all_digits(TextView g) {
  return std::all_of(g.begin(), g.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

Text digit(FuzzedDataProvider& in) {
  return Text(1, U'0' + in.ConsumeIntegralInRange<char32_t>(0, 9));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);

  std::vector<Text> groups;    // the report's groups without keywords
  std::vector<Text> expected;  // the entries after the keyword sentences, pass completed
  std::vector<Text> stopped;   // the same when the fraction's zero divisor stops the pass
  std::size_t merges = 0;
  std::optional<std::size_t> fraction_entry;
  std::optional<Text> error;
  bool time_group = false;

  if (in.ConsumeBool()) {
    const Text station = station_code(in);
    groups.push_back(station);
    expected.push_back(vorlaks::cat(U"Погода ", station));
    time_group = in.ConsumeBool();
    if (time_group) {
      groups.push_back(U"301230Z");
      expected.push_back(U"12:30GMT");
    }
    stopped = expected;

    // The visibility position: a plain group, or whole miles and a fraction in two groups.
    if (in.ConsumeBool()) {
      const Text whole = digit(in);
      const Text numerator = digit(in);
      const Text denominator = digit(in);
      groups.push_back(whole);
      groups.push_back(vorlaks::cat(numerator, U"/", denominator, U"SM"));
      stopped.push_back(groups[groups.size() - 2]);
      stopped.push_back(groups.back());
      if (denominator == U"0") {
        error = Text(numerator == U"0" ? vorlaks::kInvalidOperation : vorlaks::kDivisionByZero);
      } else {
        fraction_entry = expected.size();
        expected.push_back(U"");  // "Видимость N м.", checked by its form below
        ++merges;
      }
    } else {
      Text g = plain_group(in);
      if (g.size() >= 4 && all_digits(g)) g.push_back(U'a');  // would read as metres
      groups.push_back(g);
      expected.push_back(g);
      stopped.push_back(g);
    }

    const std::size_t more = in.ConsumeIntegralInRange<std::size_t>(0, 24);
    for (std::size_t i = 0; i < more; ++i) {
      if (in.ConsumeIntegralInRange<int>(0, 5) == 0) {
        const bool landing = in.ConsumeBool();
        const Text runway = plain_group(in);
        groups.push_back(landing ? U"WSLDG" : U"WSTOF");
        groups.push_back(vorlaks::cat(U"RWY", runway));
        stopped.push_back(groups[groups.size() - 2]);
        stopped.push_back(groups.back());
        expected.push_back(vorlaks::cat(
            landing ? U"Сдвиг ветра при посадке на ВПП" : U"Сдвиг ветра при взлете с ВПП", runway));
        ++merges;
      } else {
        const Text g = plain_group(in);
        groups.push_back(g);
        expected.push_back(g);
        stopped.push_back(g);
      }
    }
    // A last group that is empty would vanish with the report's trailing space.
    if (groups.back().empty()) {
      groups.back() = U"0";
      expected.back() = U"0";
      stopped.back() = U"0";
    }
  } else {
    expected.push_back(U"Погода ");  // a report of keywords only gains the station entry
    stopped = expected;
  }

  // Keywords anywhere, even between the two groups of a merge: they are taken out first.
  std::vector<Text> tokens = groups;
  std::size_t counts[std::size(kKeywords)] = {};
  const std::size_t keywords = in.ConsumeIntegralInRange<std::size_t>(0, 5);
  for (std::size_t i = 0; i < keywords; ++i) {
    const auto k = in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeywords) - 1);
    const auto at = in.ConsumeIntegralInRange<std::size_t>(0, tokens.size());
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(at), Text(kKeywords[k].group));
    ++counts[k];
  }
  Text report;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i != 0) report.push_back(U' ');
    report += tokens[i];
  }

  std::vector<Text> sentences;
  for (std::size_t k = std::size(kKeywords); k-- > 0;) {
    for (std::size_t n = 0; n < counts[k]; ++n) sentences.emplace_back(kKeywords[k].sentence);
  }
  std::vector<Text> want = sentences;
  const std::vector<Text>& after = error ? stopped : expected;
  want.insert(want.end(), after.begin(), after.end());

  vorlaks::fuzz::check_forecast(report, U'.');
  const vorlaks::Decoded got = vorlaks::decode(report);
  check(got.error == error, "the pass ended otherwise than expected", report);
  check(got.notices.size() == (time_group ? 0u : 1u), "the missing-time notice is wrong", report);
  const std::size_t appended = groups.empty() ? 1 : 0;
  const std::size_t deletions = error ? 0 : merges;
  check(got.entries.size() == tokens.size() + appended - deletions,
        "entries are not the groups less the merges", report);
  for (std::size_t i = 0; i < want.size(); ++i) {
    const Text& entry = got.entries[i];
    if (!error && fraction_entry && i == sentences.size() + *fraction_entry) {
      const bool metres = entry.starts_with(U"Видимость ") && entry.ends_with(U" м.") &&
                          entry.size() > 13 &&
                          all_digits(TextView(entry).substr(10, entry.size() - 13));
      check(metres, "the split fraction is not a visibility in metres", entry);
      continue;
    }
    check(entry == want[i], "an entry differs from its group", report);
  }
  return 0;
}
