// Clear sky and cloud layers.
#pragma once

#include "group_list.h"
#include "scan_range.h"
#include "values.h"

namespace vorlaks {

// Rewrites "CLR", "SKC" and cloud layers ("FEW030", "BKN020CB") in the scan range; the
// base in hundreds of feet becomes metres rounded to tens. A base that is not a number
// ("BKN///") leaves the group as written. The layers it writes of the observation are added
// to `clouds`.
void decode_sky(GroupList& groups, ScanRange range, char32_t decimal_separator,
                std::vector<CloudLayer>& clouds);

// The words that a cloud layer's sentence opens with, by its amount:
// cloud_amount_name(U"BKN") == U"Рассеянная облачность"; nothing for other codes.
[[nodiscard]] std::optional<TextView> cloud_amount_name(TextView code);

}  // namespace vorlaks
