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

void decode_groups(GroupList& groups, ReportValues& values, const PassOptions& options) {
  const char32_t separator = options.decimal_separator;
  const int station = decode_report_types(groups);
  decode_station(groups, station);
  int cursor = decode_time(groups, station, options.on_notice, values.time);
  cursor = decode_wind(groups, cursor, separator, values.wind);
  cursor = decode_variable_direction(groups, cursor);
  cursor = decode_visibility(groups, cursor, separator, values.visibility);
  cursor = decode_runway_range(groups, cursor, separator);

  ScanRange range = mark_remarks(groups, cursor);
  if (range.empty()) return;
  decode_sky(groups, range, separator, values.clouds);
  decode_weather(groups, range, values.weather);
  decode_temperature(groups, range, values);
  decode_pressure(groups, range, separator, values);
  range = decode_wind_shear(groups, range);
  decode_trends(groups, range, separator);
}

}  // namespace

PassOutcome run_pass(GroupList& groups, ReportValues& values, TextView report,
                     const PassOptions& options) {
  groups.clear();
  values.clear();
  groups.split(report);
  if (options.mode == Mode::kFull && (options.forecast || is_forecast(groups))) {
    // A forecast is read by a decoder of its own from its first group on.
    decode_forecast(groups, options.on_notice);
    return {.error = std::nullopt, .forecast = true};
  }
  try {
    decode_groups(groups, values, options);
  } catch (const DecodeFailure& failure) {
    // A report a default stage stops on stops in both modes, where it stopped.
    return {.error = failure.message()};
  }
  // The full mode reads what the default stages leave; it never stops.
  if (options.mode == Mode::kFull) decode_in_full(groups);
  return {};
}

Decoded decode(TextView report, char32_t decimal_separator, Mode mode) {
  Decoded out;
  PassOptions options;
  options.decimal_separator = decimal_separator;
  options.mode = mode;
  options.on_notice = [&out](const GroupList&, TextView notice) {
    out.notices.emplace_back(notice);
  };
  PassOutcome outcome = run_pass(out.groups, out.values, report, options);
  out.error = std::move(outcome.error);
  out.forecast = outcome.forecast;
  out.entries = out.groups.entries();
  return out;
}

}  // namespace vorlaks
