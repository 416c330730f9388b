#include "sky.h"

namespace vorlaks {

namespace {

struct Amount {
  TextView code;
  TextView name;
};

constexpr Amount kAmounts[] = {
    {U"FEW", U"Следы облаков"},
    {U"SCT", U"Отдельные облака"},
    {U"BKN", U"Рассеянная облачность"},
    {U"OVC", U"Сплошная облачность"},
};

constexpr double kFeetPerUnit = 100;  // the base is given in hundreds of feet

}  // namespace

std::optional<TextView> cloud_amount_name(TextView code) {
  for (const Amount& amount : kAmounts) {
    if (code == amount.code) return amount.name;
  }
  return std::nullopt;
}

void decode_sky(GroupList& groups, ScanRange range, char32_t decimal_separator) {
  for (int i = range.start; i < range.end; ++i) {
    const TextView entry = groups.read(i);
    if (entry == U"CLR" || entry == U"SKC") {
      groups.replace(i, U"Небо чистое.");
      continue;
    }
    const auto amount = cloud_amount_name(substring(entry, 1, 3));
    if (!amount) continue;
    // Characters after the base (CB, TCU) are neither tested nor shown.
    const auto base = try_to_double(substring(entry, 4, 3), decimal_separator);
    if (!base) continue;
    if (auto metres = height_from_feet(*base * kFeetPerUnit)) {
      groups.replace(i, *amount, U", нижняя кромка на ", *metres, U" м.");
    }
  }
}

}  // namespace vorlaks
