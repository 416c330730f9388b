#include "sky.h"

namespace vorlaks {

namespace {

struct Amount {
  TextView code;
  TextView opening;
};

constexpr Amount kAmounts[] = {
    {U"FEW", U"Следы облаков, нижняя кромка на "},
    {U"SCT", U"Отдельные облака, нижняя кромка на "},
    {U"BKN", U"Рассеянная облачность, нижняя кромка на "},
    {U"OVC", U"Сплошная облачность, нижняя кромка на "},
};

constexpr double kFeetPerUnit = 100;  // the base is given in hundreds of feet
constexpr double kFeetPerMetre = 3.28084;

}  // namespace

void decode_sky(GroupList& groups, ScanRange range, char32_t decimal_separator) {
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
      const double metres = *base * kFeetPerUnit / kFeetPerMetre;
      if (auto tens = try_tens_text(round_half_even(metres / 10))) {
        groups.replace(i, amount.opening, *tens, U" м.");
      }
      break;
    }
  }
}

}  // namespace vorlaks
