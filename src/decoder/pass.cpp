#include "decoder/pass.h"

#include "decoder/failure.h"
#include "decoder/forecast/forecast.h"
#include "decoder/full/aerodrome_lines.h"
#include "decoder/full/walk.h"
#include "decoder/stages/heading.h"
#include "decoder/stages/remarks_marker.h"
#include "decoder/stages/runway_range.h"
#include "decoder/stages/sky.h"
#include "decoder/stages/temperature.h"
#include "decoder/stages/trend.h"
#include "decoder/stages/visibility.h"
#include "decoder/stages/weather.h"
#include "decoder/stages/wind.h"
#include "decoder/stages/wind_shear.h"

namespace vorlaks {

namespace {

// The default mode's stages in their order; returns where the observation ends (the first
// trend block or remarks), and gives `landmarks` where its first lines are, for the full mode.
int decode_groups(GroupList& groups, ReportValues& values, const PassOptions& options,
                  ReportLandmarks& landmarks) {
  const char32_t separator = options.decimal_separator;
  const int station = decode_report_types(groups, values.type);
  decode_station(groups, station, values.station);
  landmarks.station = station;
  int cursor = decode_time(groups, station, options.on_notice, values.time);
  if (cursor > station + 1) landmarks.time = station + 1;
  const int wind = cursor;
  cursor = decode_wind(groups, cursor, separator, values.wind);
  cursor = decode_variable_direction(groups, cursor);
  if (cursor > wind) landmarks.wind_end = cursor;
  cursor = decode_visibility(groups, cursor, separator, values.visibility);
  cursor = decode_runway_range(groups, cursor, separator);

  ScanRange range = mark_remarks(groups, cursor);
  if (range.empty()) return range.observed_end;
  decode_sky(groups, range, separator, values.clouds);
  decode_weather(groups, range, values.weather);
  decode_temperature(groups, range, values);
  decode_pressure(groups, range, separator, values);
  range = decode_wind_shear(groups, range);
  decode_trends(groups, range, separator);
  return range.observed_end;
}

}  // namespace

PassOutcome run_pass(GroupList& groups, ReportValues& values, TextView report,
                     const PassOptions& options) {
  groups.clear();
  values.clear();
  groups.split(report);
  if (options.mode == Mode::kFull && (options.forecast || is_forecast(groups))) {
    // A forecast is read by a decoder of its own from its first group on.
    decode_forecast(groups, options.on_notice,
                    {.facts = options.aerodromes, .reference_date = options.reference_date});
    return {.error = std::nullopt, .forecast = true};
  }
  int observed_end = 0;
  ReportLandmarks landmarks;
  try {
    observed_end = decode_groups(groups, values, options, landmarks);
  } catch (const DecodeFailure& failure) {
    // A report a default stage stops on stops in both modes, where it stopped.
    return {.error = failure.message()};
  }
  // The full mode reads what the default stages leave, then adds where and when; it never
  // stops.
  if (options.mode == Mode::kFull) {
    const AerodromeContext context{.facts = options.aerodromes,
                                   .reference_date = options.reference_date};
    // The runway ends the observation names, read while its groups still stand apart; room
    // kept from report to report.
    thread_local std::vector<TextView> named;
    named.clear();
    if (context.facts != nullptr && landmarks.wind_end >= 0 && wind_for_runways(values.wind)) {
      named_in_groups(groups, landmarks.wind_end, observed_end, report, named);
    }
    decode_in_full(groups, values, observed_end);
    insert_aerodrome_lines(groups, values, landmarks, named, context);
  }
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
