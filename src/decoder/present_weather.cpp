#include "present_weather.h"

#include <array>

namespace vorlaks {

namespace {

enum class Gender { kMasculine, kFeminine, kNeuter, kPlural };

struct Phenomenon {
  TextView code;
  TextView name;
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
struct Phrase {
  TextView code;
  TextView phrase;
};

constexpr Phrase kPhrases[] = {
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
  for (const Phenomenon& p : kPhenomena) {
    if (p.code == code) return &p;
  }
  return nullptr;
}

TextView agreeing(const Adjective& adjective, Gender gender) {
  return adjective[static_cast<std::size_t>(gender)];
}

// The words of what follows intensity and vicinity: "ливневый дождь, снег".
std::optional<Text> body_text(TextView rest) {
  for (const Phrase& p : kPhrases) {
    if (rest == p.code) return Text(p.phrase);
  }
  TextView descriptor;
  if (rest.starts_with(U"SH") || rest.starts_with(U"TS") || rest.starts_with(U"FZ")) {
    descriptor = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  Text names;
  const Phenomenon* first = nullptr;
  for (int n = 0; !rest.empty(); ++n) {
    const Phenomenon* p = n < kMostPhenomena ? phenomenon_of(rest.substr(0, 2)) : nullptr;
    if (p == nullptr) return std::nullopt;
    if (first == nullptr) {
      first = p;
      if (descriptor == U"SH") names = cat(agreeing(kShowery, p->gender), U" ");
      if (descriptor == U"FZ") names = cat(agreeing(kFreezing, p->gender), U" ");
    } else {
      names.append(U", ");
    }
    names.append(p->name);
    rest.remove_prefix(2);
  }
  if (descriptor == U"TS") return first == nullptr ? Text(U"гроза") : cat(U"гроза, ", names);
  if (descriptor == U"SH" && first == nullptr) return Text(U"ливень");
  if (first == nullptr) return std::nullopt;  // nothing, or a freezing without what freezes
  return names;
}

}  // namespace

std::optional<Text> weather_line(TextView group) {
  TextView rest = group;
  const bool recent = rest.starts_with(U"RE");
  if (recent) rest.remove_prefix(2);
  TextView intensity;
  if (!recent && (rest.starts_with(U"-") || rest.starts_with(U"+"))) {
    intensity = rest.front() == U'-' ? U"слаб. " : U"сильн. ";
    rest.remove_prefix(1);
  }
  const bool vicinity = !recent && intensity.empty() && rest.starts_with(U"VC");
  if (vicinity) rest.remove_prefix(2);
  const auto body = body_text(rest);
  if (!body) return std::nullopt;
  const Text words = cat(intensity, *body, vicinity ? U" в окрестности аэродрома" : U"");
  if (recent) return cat(U"Явления предшествующей погоды: ", words, U".");
  return cat(capitalized(words), U".");
}

}  // namespace vorlaks
