#include <algorithm>
#include <deque>
#include <vector>

#include "decoder/aerodrome.h"
#include "decoder/failure.h"
#include "decoder/notices.h"
#include "decoder/pass.h"
#include "fuzz_check.h"

namespace vorlaks::fuzz {

namespace {

constexpr TextView kIntegerSuffix = U"' is not a valid integer value";
constexpr TextView kFloatSuffix = U"' is not a valid floating point value";

bool is_keyword(TextView g) {
  return std::any_of(std::begin(kKeywords), std::end(kKeywords),
                     [g](const Keyword& k) { return k.group == g; });
}

// The groups as the pass must see them: the pieces between spaces, written independently
// of the pass's own splitting; a last piece that is empty is dropped.
std::vector<TextView> groups_of(TextView report) {
  std::vector<TextView> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= report.size(); ++i) {
    if (i == report.size() || report[i] == U' ') {
      pieces.push_back(report.substr(start, i - start));
      start = i + 1;
    }
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// A failure message the product can give, with a piece that indeed does not convert.
void check_message(TextView m, char32_t decimal_separator) {
  if (m == kDivisionByZero || m == kInvalidOperation) return;
  const auto piece_before = [m](TextView suffix) -> std::optional<TextView> {
    if (m.size() < suffix.size() + 1 || m.front() != U'\'' || !m.ends_with(suffix)) {
      return std::nullopt;
    }
    return m.substr(1, m.size() - 1 - suffix.size());
  };
  if (const auto piece = piece_before(kIntegerSuffix)) {
    check(!try_to_int(*piece), "the integer in the message converts", m);
    return;
  }
  if (const auto piece = piece_before(kFloatSuffix)) {
    check(!try_to_double(*piece, decimal_separator), "the number in the message converts", m);
    return;
  }
  fail("the pass failed with a message not in the product's list", m);
}

bool has_cyrillic(TextView t) {
  return std::any_of(t.begin(), t.end(),
                     [](char32_t c) { return c >= U'\u0400' && c <= U'\u04FF'; });
}

// A directory in which every code is an aerodrome with two crossing runways, one end without a
// heading, in a zone half an hour off the hour: the lines of where and when for every input.
class EveryCodeFacts final : public AerodromeFacts {
 public:
  EveryCodeFacts() {
    aerodrome_.name = U"Test";
    aerodrome_.country = U"ZZ";
    aerodrome_.latitude = -33.99;
    aerodrome_.longitude = -0.001;
    aerodrome_.elevation = -3.5;
    aerodrome_.time_zone = U"Test/Zone";
    aerodrome_.runways = {{{{{U"6", 64.0}, {U"24", 244.0}}}, false},
                          {{{{U"18L", std::nullopt}, {U"36R", 359.9}}}, false}};
  }
  const Aerodrome* find(TextView) const override { return &aerodrome_; }
  std::optional<LocalOffset> utc_offset(const Aerodrome&, std::chrono::sys_seconds) const override {
    return LocalOffset{.offset = std::chrono::minutes(-(9 * 60 + 30))};
  }
  void runway_winds(const Aerodrome&, const Wind& wind, std::span<const TextView> named,
                    std::vector<RunwayEndWind>& ends) const override {
    ends.clear();
    // The ends are named in the facts' own text, which outlives the answer, as a directory
    // names them in its aerodrome's. A pass asks once, so the last answer's are read no more.
    asked_.clear();
    for (const TextView end : named) {
      ends.push_back({asked_.emplace_back(end), {{1, 2, CrosswindSide::kFromLeft}}});
    }
    if (ends.empty()) {
      ends.push_back({U"24", {{-wind.speed, 0, CrosswindSide::kNone}, std::nullopt}});
    }
  }

 private:
  Aerodrome aerodrome_;
  mutable std::deque<Text> asked_;  // a deque: the ends already answered stay where they are
};

// The group without the "=" signs that close a forecast.
TextView unclosed(TextView g) {
  while (!g.empty() && g.back() == U'=') g.remove_suffix(1);
  return g;
}

// Whether the full mode may word a sentence of the default stages again, in Russian practice:
// the remarks line, the runway visual range, whole statute miles, the second pressure of a
// report with both Q and A, and a cloud layer's sentence.
bool may_be_reworded(TextView entry, TextView origin) {
  const auto cloud = [origin] {
    for (const TextView amount : {U"FEW", U"SCT", U"BKN", U"OVC"}) {
      if (origin.starts_with(amount)) return true;
    }
    return false;
  };
  return origin == U"RMK" || entry.starts_with(U"Видимость на ВПП") || origin.ends_with(U"SM") ||
         entry.starts_with(U"Приведенное давление ") || (entry.ends_with(U" м.") && cloud());
}

// Whether every entry of `part` stands in `whole` in the same order.
bool in_order(const std::vector<Text>& part, const std::vector<Text>& whole) {
  auto next = whole.begin();
  for (const Text& e : part) {
    next = std::find(next, whole.end(), e);
    if (next == whole.end()) return false;
    ++next;
  }
  return true;
}

// The full mode over the same report, given the default mode's list and result: it stops
// where the default mode stops, with the same list; otherwise every entry that a default
// stage wrote (but those it words again: may_be_reworded) stands in its output in the same
// order, and a reused list and a fresh one agree.
// With an aerodrome for every code, the lines of where and when only add to it.
void check_full_mode(TextView report, PassOptions options, const GroupList& plain,
                     const std::optional<Text>& error) {
  static GroupList reused;
  static ReportValues values;
  options.mode = Mode::kFull;
  int notices = 0;
  options.on_notice = [&notices](const GroupList&, TextView) { ++notices; };
  const PassOutcome outcome = run_pass(reused, values, report, options);
  // A forecast is read by a decoder of its own, which check_forecast checks.
  if (outcome.forecast) return;
  const std::optional<Text>& full_error = outcome.error;
  const std::vector<Text> full = reused.entries();

  static const EveryCodeFacts facts;
  PassOptions placed = options;
  placed.aerodromes = &facts;
  placed.reference_date = std::chrono::sys_days(std::chrono::year(2026) / 2 / 28);
  static GroupList with_aerodrome;
  check(run_pass(with_aerodrome, values, report, placed).error == full_error,
        "the lines of where and when change how the full mode ends", report);
  check(in_order(full, with_aerodrome.entries()),
        "the lines of where and when lost or moved an entry of the full mode", report);
  check(full_error == error, "the full mode stops where the default mode does not", report);
  const Decoded fresh = decode(report, options.decimal_separator, Mode::kFull);
  check(fresh.entries == full && fresh.error == full_error,
        "a reused group list and a fresh one disagree in the full mode", report);
  if (error) {
    check(full == plain.entries(), "a stopped report differs in the full mode", report);
    return;
  }
  std::size_t next = 0;
  for (int i = 0; i < plain.size(); ++i) {
    const TextView entry = plain.read(i);
    if (plain.as_written(i) || may_be_reworded(entry, plain.written_as(i))) continue;
    while (next < full.size() && full[next] != entry) ++next;
    check(next < full.size(), "the full mode lost or moved an entry of the default mode", report);
    ++next;
  }
}

}  // namespace

void check_forecast(TextView text, char32_t decimal_separator) {
  static GroupList reused;
  static ReportValues values;
  PassOptions options;
  options.decimal_separator = decimal_separator;
  options.mode = Mode::kFull;
  options.forecast = true;
  std::vector<Text> notices;
  options.on_notice = [&notices](const GroupList&, TextView notice) {
    notices.emplace_back(notice);
  };
  check(!run_pass(reused, values, text, options).error, "a forecast stopped", text);
  const std::vector<Text> entries = reused.entries();
  {
    // Its validity in local time lengthens one line and adds none.
    static const EveryCodeFacts facts;
    PassOptions placed = options;
    placed.aerodromes = &facts;
    placed.reference_date = std::chrono::sys_days(std::chrono::year(2026) / 2 / 28);
    placed.on_notice = {};
    static GroupList local;
    static_cast<void>(run_pass(local, values, text, placed));
    check(local.size() == reused.size(), "the local validity changed a forecast's lines", text);
  }
  GroupList fresh;
  std::vector<Text> fresh_notices;
  options.on_notice = [&fresh_notices](const GroupList&, TextView notice) {
    fresh_notices.emplace_back(notice);
  };
  static_cast<void>(run_pass(fresh, values, text, options));
  check(fresh.entries() == entries && fresh_notices == notices,
        "a reused group list and a fresh one disagree on a forecast", text);

  check(notices.size() <= 1, "a forecast told more than one notice", text);
  const std::vector<TextView> groups = groups_of(text);
  check(entries.size() <= 2 * groups.size() + 1, "a forecast with far more entries than groups",
        text);
  std::vector<TextView> named;
  if (!notices.empty()) {
    const TextView notice = notices.front();
    check(notice.starts_with(kForecastNoticeOpening), "an unknown notice", notice);
    named = groups_of(notice.substr(kForecastNoticeOpening.size()));
    auto next = groups.begin();
    for (const TextView g : named) {
      next =
          std::find_if(next, groups.end(), [g](TextView h) { return h == g || unclosed(h) == g; });
      check(next != groups.end() && !g.empty(), "the notice names no group of the text in order",
            text);
      ++next;
    }
  }
  if (has_cyrillic(text)) return;

  // Every entry that the decoder did not write is a group of the text, in order; those before
  // the remarks line are the ones the notice names.
  std::vector<TextView> left;
  bool remarks = false;
  auto next = groups.begin();
  for (const Text& e : entries) {
    if (e == U"Примечания:") remarks = true;
    if (has_cyrillic(e)) continue;
    next =
        std::find_if(next, groups.end(), [&e](TextView h) { return h == e || unclosed(h) == e; });
    check(next != groups.end(), "an entry that is no group of the forecast, or out of order", text);
    ++next;
    if (!remarks && !e.empty()) left.emplace_back(e);
  }
  check(left == named, "the notice does not name the groups left as written", text);
}

void check_pass(TextView report, char32_t decimal_separator) {
  static GroupList reused;  // keeps the slots of earlier inputs, as the window's list does
  static ReportValues values;
  PassOptions options;
  options.decimal_separator = decimal_separator;
  int notices = 0;
  options.on_notice = [&notices](const GroupList&, TextView notice) {
    check(notice == kMissingTimeNotice, "an unknown notice", notice);
    ++notices;
  };
  const std::optional<Text> error = run_pass(reused, values, report, options).error;
  const std::vector<Text> entries = reused.entries();
  check(notices <= 1, "the missing time group was told more than once");
  check_full_mode(report, options, reused, error);

  const Decoded fresh = decode(report, decimal_separator);
  check(fresh.entries == entries && fresh.error == error,
        "a reused group list and a fresh one disagree", report);
  check(fresh.notices.size() == static_cast<std::size_t>(notices), "notices differ", report);
  if (error) check_message(*error, decimal_separator);

  // The keyword sentences, then the station, lead the list whatever follows.
  const std::vector<TextView> groups = groups_of(report);
  std::vector<TextView> rest;
  std::size_t at = 0;
  for (auto k = std::rbegin(kKeywords); k != std::rend(kKeywords); ++k) {
    const auto n = std::count(groups.begin(), groups.end(), k->group);
    for (std::ptrdiff_t i = 0; i < n; ++i, ++at) {
      check(at < entries.size() && entries[at] == k->sentence, "keyword sentences out of place",
            report);
    }
  }
  for (TextView g : groups) {
    if (!is_keyword(g)) rest.push_back(g);
  }
  const std::size_t keywords = at;
  check(keywords < entries.size(), "no station entry", report);
  const TextView station = rest.empty() ? TextView{} : rest.front();
  check(entries[keywords] == cat(U"Погода ", station), "the station entry is wrong", report);

  // Nothing is added but the station entry of a report made of keywords only, and
  // nothing is removed but a split fraction's second group and a wind-shear runway.
  const std::size_t appended = rest.empty() ? 1 : 0;
  check(entries.size() <= groups.size() + appended, "more entries than groups", report);
  const std::size_t lost = groups.size() + appended - entries.size();
  std::size_t shear_pairs = 0;
  std::size_t fraction_groups = 0;
  std::size_t trends = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const TextView g = rest[i];
    if ((g == U"WSLDG" || g == U"WSTOF") && i + 1 < rest.size() &&
        rest[i + 1].starts_with(U"RWY")) {
      ++shear_pairs;
    }
    if (g.find(U"SM") != TextView::npos) ++fraction_groups;
    if (g == U"TEMPO" || g == U"BECMG") ++trends;
  }
  // The fraction is merged once at the visibility group and at most once per trend block.
  const std::size_t fraction_merges = std::min(fraction_groups, 1 + trends);
  check(lost <= shear_pairs + fraction_merges, "entries lost beyond the documented merges", report);

  check_forecast(report, decimal_separator);
  check_forecast(cat(U"TAF ", report), decimal_separator);
}

}  // namespace vorlaks::fuzz
