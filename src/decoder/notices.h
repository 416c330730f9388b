// What a pass tells the user beside its lines, while it goes on.
#pragma once

#include <functional>

#include "decoder/group_list.h"

namespace vorlaks {

// Called with the list as it stands at that moment and the notice; the pass goes on once it
// returns.
using NoticeHandler = std::function<void(const GroupList& groups, TextView notice)>;

// Told to the user when the group after the station does not end in "Z".
inline constexpr TextView kMissingTimeNotice =
    U"Пропущена группа времени\rили неверный порядок групп.";

// How the notice that names the groups a forecast leaves as written begins; the groups follow,
// separated by spaces: "Не раскодированы группы прогноза: ?RA KBKN080".
inline constexpr TextView kForecastNoticeOpening = U"Не раскодированы группы прогноза: ";

}  // namespace vorlaks
