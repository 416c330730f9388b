// The full-decoding mode: stages that run after the default ones and read into Russian
// what those leave as written.
#pragma once

#include "decoder/full/room.h"
#include "decoder/group_list.h"
#include "decoder/values.h"

namespace vorlaks {

// Rewrites, after every default stage has run and none has stopped:
// - each entry that is still a group as written, by the readers of report-body groups up
//   to the last remarks line and by the readers of remarks after it ("NSC" -> "Нет
//   существенной облачности."; "PK WND 27039/51" -> one line for the three groups);
// - the runway-visual-range sentence, in full ("Видимость на ВПП23R P2000U м." ->
//   "Видимость на ВПП23R более 2000 м, увеличивается.");
// - every remarks line, which becomes "Примечания:";
// and adds after a cloud sentence the line of the cloud type that it drops (BKN020CB ->
// "Кучево-дождевые облака."). Every other entry stays as the default stages wrote it, in
// the same order. A group no reader knows stays as written; nothing here throws.
//
// The readers of body groups before `observed_end` (where the default stages found the first
// trend block or remarks) give `values` what the default stages left unread (VV002, BKN///,
// 9999NDV, -PL); its cloud layers and weather groups stay in report order.
void decode_in_full(GroupList& groups, ReportValues& values, int observed_end);

}  // namespace vorlaks
