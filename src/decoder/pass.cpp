#include "pass.h"

#include "failure.h"
#include "full_mode.h"
#include "remarks.h"
#include "runway_range.h"
#include "sky.h"
#include "taf.h"
#include "temperature.h"
#include "trend.h"
#include "visibility.h"
#include "weather.h"
#include "wind.h"
#include "wind_shear.h"

namespace vorlaks {

namespace {

void decode_groups(GroupList& groups, const PassOptions& options) {
  const char32_t separator = options.decimal_separator;
  const int station = decode_report_types(groups);
  decode_station(groups, station);
  int cursor = decode_time(groups, station, options.on_notice);
  cursor = decode_wind(groups, cursor, separator);
  cursor = decode_variable_direction(groups, cursor);
  cursor = decode_visibility(groups, cursor, separator);
  cursor = decode_runway_range(groups, cursor, separator);

  ScanRange range = mark_remarks(groups, cursor);
  if (range.empty()) return;
  decode_sky(groups, range, separator);
  decode_weather(groups, range);
  decode_temperature(groups, range);
  decode_pressure(groups, range, separator);
  range = decode_wind_shear(groups, range);
  decode_trends(groups, range, separator);
}

}  // namespace

std::optional<Text> run_pass(GroupList& groups, TextView report, const PassOptions& options) {
  groups.clear();
  groups.split(report);
  if (options.mode == Mode::kFull && (options.forecast || is_forecast(groups))) {
    // A forecast is read by a decoder of its own from its first group on.
    decode_forecast(groups, options.on_notice);
    return std::nullopt;
  }
  try {
    decode_groups(groups, options);
  } catch (const DecodeFailure& failure) {
    // A report a default stage stops on stops in both modes, where it stopped.
    return failure.message();
  }
  // The full mode reads what the default stages leave; it never stops.
  if (options.mode == Mode::kFull) decode_in_full(groups);
  return std::nullopt;
}

Decoded decode(TextView report, char32_t decimal_separator, Mode mode) {
  Decoded out;
  GroupList groups;
  PassOptions options;
  options.decimal_separator = decimal_separator;
  options.mode = mode;
  options.on_notice = [&out](const GroupList&, TextView notice) {
    out.notices.emplace_back(notice);
  };
  out.error = run_pass(groups, report, options);
  out.entries = groups.entries();
  return out;
}

}  // namespace vorlaks
