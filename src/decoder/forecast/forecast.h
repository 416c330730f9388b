// The forecast decoder of the full-decoding mode: an aerodrome forecast (TAF) read into
// Russian, one line per group.
//
// A forecast is read by a decoder of its own from its first group, not by the stages of the
// report pass: its groups stand in another order, and it has groups of its own (validity,
// change groups, forecast temperatures). Where a group is the same as in a report (wind,
// visibility, weather, cloud), the same decoder reads it, so that the forecast and the
// report say it in the same words.
#pragma once

#include "decoder/forecast/room.h"
#include "decoder/full/aerodrome_lines.h"
#include "decoder/group_list.h"
#include "decoder/notices.h"

namespace vorlaks {

// Whether the groups of a text just split are a forecast: the first is "TAF" ("TAF AMD",
// "TAF COR" too), or the second is an issue time ddhhmmZ and the third a validity period
// ddhh/ddhh, as TAF bulletins list their stations ("KFAY 141906Z 1419/1518 ...").
[[nodiscard]] bool is_forecast(const GroupList& groups);

// Rewrites the groups of a forecast, just split, one line per group:
//   TAF [AMD|COR], the station, the issue time, the validity period, NIL and CNL;
//   the wind, visibility (metres, CAVOK, kilometres, statute miles), weather, cloud, NSC,
//     NSW and vertical visibility, in the words of the report pass and of the full mode;
//   change groups, each with its probability and period one line (periods.h);
//   forecast temperatures, wind shear, icing, turbulence, lowest pressure (elements.h);
//   the services' notes in plain words (notes.h), and remarks after RMK.
// A closing "=", attached or alone, ends the forecast and is not shown; groups after it stay
// as written. It never throws: a group it cannot read stays as written, and once the forecast
// is read `notice` is told, once, the groups so left (kForecastNoticeOpening), remarks after
// RMK aside, which are free text. `notice` may be empty. Given the facts and the day it was
// received (`context`), the validity line of a forecast for an aerodrome they know also gives
// the validity in its local time (append_local_validity).
void decode_forecast(GroupList& groups, const NoticeHandler& notice,
                     const AerodromeContext& context = {});

}  // namespace vorlaks
