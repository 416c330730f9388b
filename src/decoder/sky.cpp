#include "sky.h"

#include <algorithm>

namespace vorlaks {

namespace {

// What a layer's sentence opens with: the amount's name, then the words of its base.
constexpr TextView kBaseWords = U", нижняя кромка на ";

struct Amount {
  TextView code;
  TextView opening;  // the name and kBaseWords, so that the sentence is written in three pieces
};

constexpr Amount kAmounts[] = {
    {U"FEW", U"Следы облаков, нижняя кромка на "},
    {U"SCT", U"Отдельные облака, нижняя кромка на "},
    {U"BKN", U"Рассеянная облачность, нижняя кромка на "},
    {U"OVC", U"Сплошная облачность, нижняя кромка на "},
};

static_assert(std::ranges::all_of(kAmounts,
                                  [](const Amount& a) { return a.opening.ends_with(kBaseWords); }));

constexpr double kFeetPerUnit = 100;  // the base is given in hundreds of feet

// The cloud types that the values name: those that matter to aviation.
constexpr TextView kNamedTypes[] = {U"CB", U"TCU"};

CloudLayer layer_of(TextView group, TextView amount, double hundreds) {
  const TextView type = tail(group, 7);
  return {
      .group = group,
      .amount = amount,
      .height = hundreds_of_feet_in_metres(hundreds),
      .type = std::ranges::find(kNamedTypes, type) != std::end(kNamedTypes) ? type : TextView{},
  };
}

}  // namespace

std::optional<TextView> cloud_amount_name(TextView code) {
  for (const Amount& amount : kAmounts) {
    if (code == amount.code)
      return amount.opening.substr(0, amount.opening.size() - kBaseWords.size());
  }
  return std::nullopt;
}

void decode_sky(GroupList& groups, ScanRange range, char32_t decimal_separator,
                std::vector<CloudLayer>& clouds) {
  for (int i = range.start; i < range.end; ++i) {
    const TextView entry = groups.read(i);
    if (entry == U"CLR" || entry == U"SKC") {
      groups.replace(i, U"Небо чистое.");
      continue;
    }
    const TextView code = substring(entry, 1, 3);
    for (const Amount& amount : kAmounts) {
      if (code != amount.code) continue;
      // Characters after the base (CB, TCU) are neither tested nor shown.
      const auto base = try_to_double(substring(entry, 4, 3), decimal_separator);
      if (!base) break;
      if (auto metres = height_from_feet(*base * kFeetPerUnit)) {
        groups.replace(i, amount.opening, *metres, U" м.");
        if (range.observed(i)) clouds.push_back(layer_of(entry, amount.code, *base));
      }
      break;
    }
  }
}

}  // namespace vorlaks
