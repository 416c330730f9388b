// The decoding pass: a report in, one Russian line per group out.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "decoder/aerodrome.h"
#include "decoder/group_list.h"
#include "decoder/notices.h"
#include "decoder/values.h"

namespace vorlaks {

// The default mode is the decoder as its users have always known it, exactly; the full
// mode goes on where it stops and reads every group of real traffic into Russian.
enum class Mode { kDefault, kFull };

struct PassOptions {
  // The decimal separator of the floating-point conversion; the user's locale gives it.
  char32_t decimal_separator = U'.';
  // Told about a missing time group while the pass waits; may be empty.
  NoticeHandler on_notice;
  Mode mode = Mode::kDefault;
  // In the full mode, read the text as a forecast whatever its first groups are: the
  // bulletin runner knows the reports of a TAF bulletin by its heading, and their first
  // groups may not show it ("EGOV 011221 03010KT", the old form without an issue time).
  bool forecast = false;
  // In the full mode, what the directory knows of aerodromes (their names, local time and
  // runways), for the lines of where and when the report was observed; without it the full mode
  // writes what the report alone says. Not owned.
  const AerodromeFacts* aerodromes = nullptr;
  // The day the report was received, which dates it (a report gives only its day of the
  // month): for its local time in the full mode. The full mode gives no local time without it.
  std::optional<std::chrono::sys_days> reference_date;
};

// How a pass ended.
struct PassOutcome {
  std::optional<Text> error;  // the failure message, when an unguarded step failed
  bool forecast = false;      // the text was read as a forecast, which has no values
};

// Splits `report` at every space into `groups` (cleared first) and rewrites the groups
// stage by stage, and gives `values` (cleared first) what the stages read. When an
// unguarded step failed, the outcome has its message; `groups` then holds exactly what was
// written up to the failing step, and `values` what was read before it. The views in
// `values` point into `groups`: they live until it is cleared. In the full mode a forecast
// (see is_forecast, and PassOptions::forecast) is read by the forecast decoder instead,
// which never fails and tells the groups it leaves as written to `on_notice`.
[[nodiscard]] PassOutcome run_pass(GroupList& groups, ReportValues& values, TextView report,
                                   const PassOptions& options);

// One decoded report.
struct Decoded {
  std::vector<Text> entries;
  std::vector<Text> notices;  // each as told, e.g. kMissingTimeNotice
  std::optional<Text> error;  // the failure message, without the error box's full stop
  bool forecast = false;
  // The values read, whose views point into `groups`, which the result keeps for them.
  ReportValues values;
  GroupList groups;
};

// The whole pass, collecting notices: decode(U"METAR ABCD 301230Z 24005MPS").
[[nodiscard]] Decoded decode(TextView report, char32_t decimal_separator = U'.',
                             Mode mode = Mode::kDefault);

}  // namespace vorlaks
