/*
 * Writes aerodromes, runways and report values as JSON straight to an Output, piece by piece, with
 * no document built first. The keys are literal text that already holds the quotes, the colon and
 * any leading comma, so the order of the calls is the order of the output, and each key must be
 * followed by exactly one value. The put_optional overloads write that value or null, and put_list
 * takes care of brackets and commas for clouds, weather, runways and their ends.
 */
#include "values_json.h"

namespace vorlaks::cli {

namespace {

void put_optional(Output& out, const std::optional<int>& value) {
  if (value) {
    out.put_integer(*value);
  } else {
    out.put("null");
  }
}

void put_optional(Output& out, const std::optional<double>& value) {
  if (value) {
    out.put_decimal(*value);
  } else {
    out.put("null");
  }
}

// For fields that mark a missing value by an empty text, such as time_zone, and not by an
// optional.
void put_text_or_null(Output& out, TextView text) {
  if (text.empty()) {
    out.put("null");
  } else {
    out.put_json(text);
  }
}

// Only an unset optional becomes null here; one that holds an empty text still goes to put_json.
void put_optional(Output& out, const std::optional<Text>& text) {
  if (text) {
    out.put_json(*text);
  } else {
    out.put("null");
  }
}

// Writes `items` as a JSON list, each as `put_item` writes it: [a,b,c].
template <typename Items, typename PutItem>
void put_list(Output& out, const Items& items, const PutItem& put_item) {
  out.put("[");
  bool first = true;
  for (const auto& item : items) {
    // The comma goes before each item but the first, so one item gives [a] and none gives [].
    if (!first) out.put(",");
    first = false;
    put_item(item);
  }
  out.put("]");
}

}  // namespace

void put_aerodrome_json(Output& out, const Aerodrome* aerodrome) {
  if (aerodrome == nullptr) {
    out.put("null");
    return;
  }
  const Aerodrome& a = *aerodrome;
  out.put(R"({"icao":)");
  out.put_json(a.icao);
  out.put(R"(,"iata":)");
  put_optional(out, a.iata);
  out.put(R"(,"name":)");
  out.put_json(a.name);
  out.put(R"(,"name_ru":)");
  put_optional(out, a.name_ru);
  out.put(R"(,"city":)");
  put_optional(out, a.city);
  out.put(R"(,"country":)");
  out.put_json(a.country);
  out.put(R"(,"country_ru":)");
  put_optional(out, a.country_ru);
  out.put(R"(,"latitude":)");
  out.put_decimal(a.latitude);
  out.put(R"(,"longitude":)");
  out.put_decimal(a.longitude);
  out.put(R"(,"elevation":)");
  // Rounding is done only when there is a value: 189.5856 is written as 189.6, and a missing
  // elevation as null.
  put_optional(out, a.elevation ? std::optional<double>(to_tenth(*a.elevation)) : std::nullopt);
  out.put(R"(,"time_zone":)");
  put_text_or_null(out, a.time_zone);
  out.put("}");
}

void put_runways_json(Output& out, std::span<const Runway> runways) {
  put_list(out, runways, [&out](const Runway& runway) {
    out.put(R"({"ends":)");
    // The inner list keeps a first flag of its own. Both ends are written even when the data
    // leaves one unnamed, so a runway has two entries here.
    put_list(out, runway.ends, [&out](const RunwayEnd& end) {
      out.put(R"({"identifier":)");
      out.put_json(end.identifier);
      out.put(R"(,"true_heading":)");
      put_optional(out, end.true_heading ? std::optional<double>(to_tenth(*end.true_heading))
                                         : std::nullopt);
      out.put("}");
    });
    out.put(runway.closed ? R"(,"closed":true})" : R"(,"closed":false})");
  });
}

std::string_view bound_name(Bound bound) {
  switch (bound) {
    case Bound::kMore:
      return "more";
    case Bound::kLess:
      return "less";
    case Bound::kNone:
      break;
  }
  // kNone ends here, as the empty view that put_values_json turns into null.
  return {};
}

void put_values_json(Output& out, const ReportValues& values) {
  out.put(R"({"day":)");
  put_optional(out, values.time.day);
  out.put(R"(,"hour":)");
  put_optional(out, values.time.hour);
  out.put(R"(,"minute":)");
  put_optional(out, values.time.minute);
  out.put(R"(,"wind_direction":)");
  put_optional(out, values.wind.direction);
  out.put(R"(,"wind_variable":)");
  // Three outcomes: an unset value is null, which a reader can tell from false.
  if (values.wind.variable) {
    out.put(*values.wind.variable ? "true" : "false");
  } else {
    out.put("null");
  }
  out.put(R"(,"wind_speed":)");
  put_optional(out, values.wind.speed);
  out.put(R"(,"wind_gust":)");
  put_optional(out, values.wind.gust);
  out.put(R"(,"visibility":)");
  put_optional(out, values.visibility.metres);
  out.put(R"(,"visibility_qualifier":)");
  if (const std::string_view bound = bound_name(values.visibility.bound); bound.empty()) {
    out.put("null");
  } else {
    // bound_name gives plain words with nothing to escape, so the quotes are put by hand.
    out.put("\"");
    out.put(bound);
    out.put("\"");
  }
  out.put(R"(,"ceiling":)");
  put_optional(out, ceiling(values));
  out.put(R"(,"clouds":)");
  put_list(out, values.clouds, [&out](const CloudLayer& layer) {
    out.put(R"({"amount":)");
    out.put_json(layer.amount);
    out.put(R"(,"height":)");
    put_optional(out, layer.height);
    out.put(R"(,"type":)");
    put_text_or_null(out, layer.type);
    out.put("}");
  });
  out.put(R"(,"temperature":)");
  put_optional(out, values.temperature);
  out.put(R"(,"dew_point":)");
  put_optional(out, values.dew_point);
  out.put(R"(,"pressure":)");
  put_optional(out, values.pressure);
  out.put(R"(,"weather":)");
  put_list(out, values.weather, [&out](TextView group) { out.put_json(group); });
  out.put("}");
}

}  // namespace vorlaks::cli
