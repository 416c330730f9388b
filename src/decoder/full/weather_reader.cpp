/*
 * Turns the weather group at the front of the list into a Russian phrase. read_weather strips the
 * leading marks from a view of the group, parts_of splits the remainder into table entries, and
 * append_phenomena words those entries. Splitting finishes before the line is touched, so a group
 * that cannot be split gives 0 and leaves the line as it was. The tables are constant and no state
 * is kept between calls.
 */
#include "decoder/full/weather_reader.h"

#include <array>
#include <optional>

#include "decoder/full/names.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

// The order matters: agreeing uses the enumerator's value as the index into an Adjective, so
// kFeminine (1) picks the second form.
enum class Gender { kMasculine, kFeminine, kNeuter, kPlural };

struct Phenomenon {
  // Two letters in each row, because parts_of cuts the group into pairs.
  TextView code;
  TextView name;
  // Only consulted for the first phenomenon after SH or FZ.
  Gender gender;
};

constexpr Phenomenon kPhenomena[] = {
    {U"DZ", U"морось", Gender::kFeminine},
    {U"RA", U"дождь", Gender::kMasculine},
    {U"SN", U"снег", Gender::kMasculine},
    {U"SG", U"снежные зёрна", Gender::kPlural},
    {U"IC", U"ледяные иглы", Gender::kPlural},
    {U"PL", U"ледяная крупа", Gender::kFeminine},
    {U"PE", U"ледяная крупа", Gender::kFeminine},  // the old code of ice pellets
    {U"GR", U"град", Gender::kMasculine},
    {U"GS", U"снежная крупа", Gender::kFeminine},
    {U"UP", U"неопознанные осадки", Gender::kPlural},
    {U"BR", U"дымка", Gender::kFeminine},
    {U"FG", U"туман", Gender::kMasculine},
    {U"FU", U"дым", Gender::kMasculine},
    {U"VA", U"вулканический пепел", Gender::kMasculine},
    {U"DU", U"пыль", Gender::kFeminine},
    {U"SA", U"песок", Gender::kMasculine},
    {U"HZ", U"мгла", Gender::kFeminine},
    {U"PY", U"водяная пыль", Gender::kFeminine},
    {U"PO", U"пыльные вихри", Gender::kPlural},
    {U"SQ", U"шквал", Gender::kMasculine},
    {U"FC", U"смерч", Gender::kMasculine},
    {U"SS", U"песчаная буря", Gender::kFeminine},
    {U"DS", U"пыльная буря", Gender::kFeminine},
};

// A descriptor that is an adjective agreeing with the phenomenon after it.
using Adjective = std::array<TextView, 4>;  // by Gender
constexpr Adjective kShowery = {U"ливневый", U"ливневая", U"ливневое", U"ливневые"};
constexpr Adjective kFreezing = {U"переохлаждённый", U"переохлаждённая", U"переохлаждённое",
                                 U"переохлаждённые"};

// Descriptors that go with one phenomenon only, and the phrase the two make.
constexpr Named kPhrases[] = {
    {U"MIFG", U"поземный туман"},
    {U"BCFG", U"клочья тумана"},
    {U"PRFG", U"туман, покрывающий часть аэродрома"},
    {U"DRSN", U"снежный позёмок"},
    {U"DRSA", U"песчаный позёмок"},
    {U"DRDU", U"пыльный позёмок"},
    {U"BLSN", U"низовая метель"},
    {U"BLSA", U"песчаная низовая метель"},
    {U"BLDU", U"пыльная низовая метель"},
};

constexpr int kMostPhenomena = 3;

const Phenomenon* phenomenon_of(TextView code) {
  return find_code(std::span<const Phenomenon>(kPhenomena), code);
}

TextView agreeing(const Adjective& adjective, Gender gender) {
  return adjective[static_cast<std::size_t>(gender)];
}

// What follows intensity and vicinity, taken apart: a phrase of its own, or a descriptor
// (SH, TS, FZ or none) and up to three phenomena.
struct Parts {
  // When set, the other fields keep their defaults and append_phenomena writes this name alone.
  const Named* phrase = nullptr;
  TextView descriptor;
  // Only the first `count` pointers are set; the rest stay null.
  std::array<const Phenomenon*, kMostPhenomena> phenomena{};
  std::size_t count = 0;
};

// The whole remainder is looked up as a phrase first, since MI, BC, PR, DR and BL are not
// descriptors the code below knows. SHRASN matches no phrase, so it gives descriptor SH, then RA
// and SN with a count of 2.
std::optional<Parts> parts_of(TextView rest) {
  Parts parts;
  parts.phrase = find_code(std::span<const Named>(kPhrases), rest);
  if (parts.phrase != nullptr) return parts;
  if (has_prefix(rest, U"SH"sv) || has_prefix(rest, U"TS"sv) || has_prefix(rest, U"FZ"sv)) {
    parts.descriptor = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  while (!rest.empty()) {
    const Phenomenon* p = phenomenon_of(rest.substr(0, 2));
    // Both tests come before the store below, which keeps it inside the array: in RASNGRPL the
    // fourth code, PL, finds the count at 3 and the whole group is refused.
    if (p == nullptr || parts.count == parts.phenomena.size()) return std::nullopt;
    parts.phenomena[parts.count++] = p;
    rest.remove_prefix(2);
  }
  // A shower or a thunderstorm may stand alone; freezing needs what freezes.
  if (parts.count == 0 && !same(parts.descriptor, U"SH"sv) && !same(parts.descriptor, U"TS"sv)) {
    // An empty remainder ends here too, as when the group is just "-", "RE" or "VC".
    return std::nullopt;
  }
  return parts;
}

// "ливневый дождь, снег", "гроза, дождь", "ливень", appended to `line`.
void append_phenomena(const Parts& parts, Line& line) {
  if (parts.phrase != nullptr) return line.append(parts.phrase->name);
  // The line may already hold the recent-weather lead or an intensity, so a comma depends on
  // growth since this point, not on the line being empty.
  const std::size_t start = line.size();
  if (same(parts.descriptor, U"TS"sv)) line.append(U"гроза");
  if (same(parts.descriptor, U"SH"sv) && parts.count == 0) line.append(U"ливень");
  for (std::size_t i = 0; i < parts.count; ++i) {
    const Phenomenon& p = *parts.phenomena[i];
    if (line.size() > start) line.append(U", ");
    // The adjective agrees with the first phenomenon only and is not repeated: SHSNRA gives
    // "ливневый снег, дождь".
    if (i == 0 && same(parts.descriptor, U"SH"sv))
      append_all(line, agreeing(kShowery, p.gender), U" ");
    if (i == 0 && same(parts.descriptor, U"FZ"sv))
      append_all(line, agreeing(kFreezing, p.gender), U" ");
    line.append(p.name);
  }
}

}  // namespace

int read_weather(Groups groups, Line& line) {
  if (groups.empty()) return 0;
  TextView rest = groups.front();
  const bool recent = has_prefix(rest, U"RE"sv);
  if (recent) rest.remove_prefix(2);
  TextView intensity;
  if (!recent && (has_prefix(rest, U"-"sv) || has_prefix(rest, U"+"sv))) {
    intensity = rest.front() == U'-' ? U"слаб. " : U"сильн. ";
    rest.remove_prefix(1);
  }
  // VC counts only without RE or a sign before it. In -VCSH it stays in the remainder, where VC is
  // no known code, so the group is refused.
  const bool vicinity = !recent && intensity.empty() && has_prefix(rest, U"VC"sv);
  if (vicinity) rest.remove_prefix(2);
  const auto parts = parts_of(rest);
  if (!parts) return 0;
  // Assigning, even an empty text, drops what an earlier reading left in the line; the appends
  // below rely on that.
  line.assign(recent ? U"Явления предшествующей погоды: " : U"");
  line.append(intensity);
  append_phenomena(*parts, line);
  if (vicinity) line.append(U" в окрестности аэродрома");
  return end_line(line, 1);
}

}  // namespace vorlaks
