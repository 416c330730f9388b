/*
 * Looks up station codes in an aerodrome directory and prints each aerodrome found, as Russian
 * lines or as a JSON object. print_station_info drives the work: it resolves a code, finds the
 * aerodrome, then either hands it to put_station_info_json or works out its zone's present offset
 * and prints what station_info_lines returns. Both forms go through one Output on standard output,
 * while messages are written straight to standard error, so the Output is flushed before a message
 * to keep the two in order.
 */
#include "station_info.h"

#include <unistd.h>

#include <cmath>

#include "cli/runner.h"
#include "cli/values_json.h"
#include "decoder/aerodrome_text.h"
#include "reports/encoding.h"
#include "stations/local_time.h"
#include "stations/station_code.h"

namespace vorlaks::cli {

namespace {

// A true heading as charts give it, in whole degrees: north is 360, never 0.
Text heading_text(const std::optional<double>& heading) {
  if (!heading) return U"неизвестен";
  const long degrees = std::lround(*heading);
  // A heading just under 360 may round up to 360 and is kept; only a rounded 0 is replaced, so
  // 359.7 and 0.2 both give 360°.
  return cat(integer_text(static_cast<std::int64_t>(degrees == 0 ? 360 : degrees)), U"°");
}

// "ВПП 06C/24C: истинный курс 75°/255°.": the ends the data names, the headings of both when
// either is known.
Text runway_line(const Runway& runway) {
  Text names;
  Text headings;
  bool any_heading = false;
  for (const RunwayEnd& end : runway.ends) {
    if (end.identifier.empty() && !end.true_heading) continue;
    if (!names.empty()) {
      names += U'/';
      headings += U'/';
    }
    names += runway_end_name(end.identifier);
    headings += heading_text(end.true_heading);
    any_heading = any_heading || end.true_heading.has_value();
  }
  // With no heading known the word stands once for the whole runway; with one known, the other end
  // still shows its own, as in 75°/неизвестен.
  Text line = cat(U"ВПП ", names, U": истинный курс ",
                  any_heading ? TextView(headings) : TextView(U"неизвестен"));
  if (runway.closed) line += U", закрыта";
  line += U'.';
  return line;
}

// One line on standard error.
void tell(std::string_view line) {
  std::string bytes(line);
  bytes += '\n';
  write_all(STDERR_FILENO, bytes);
}

}  // namespace

std::vector<Text> station_info_lines(const Aerodrome& aerodrome,
                                     std::optional<std::chrono::seconds> offset) {
  std::vector<Text> lines{aerodrome_sentence(aerodrome)};
  lines.push_back(aerodrome.iata
                      ? cat(U"Код ИКАО ", aerodrome.icao, U", код ИАТА ", *aerodrome.iata, U".")
                      : cat(U"Код ИКАО ", aerodrome.icao, U", кода ИАТА нет."));
  if (aerodrome.time_zone.empty()) {
    lines.emplace_back(U"Часовой пояс неизвестен.");
  } else if (offset) {
    lines.push_back(
        cat(U"Часовой пояс ", aerodrome.time_zone, U", сейчас ", utc_offset_text(*offset), U"."));
  } else {
    lines.push_back(cat(U"Часовой пояс ", aerodrome.time_zone, U", смещение от UTC неизвестно."));
  }
  for (const Runway& runway : aerodrome.runways) lines.push_back(runway_line(runway));
  if (aerodrome.runways.empty()) lines.emplace_back(U"Сведений о ВПП нет.");
  return lines;
}

void put_station_info_json(Output& out, const Aerodrome& aerodrome) {
  out.put(R"({"aerodrome":)");
  put_aerodrome_json(out, &aerodrome);
  out.put(R"(,"runways":)");
  put_runways_json(out, aerodrome.runways);
  out.put("}\n");
}

int print_station_info(const Directory& directory, std::span<const std::string> codes, bool json) {
  if (const std::optional<Text> problem = directory.problem()) {
    tell("vorlaks-decode: " + to_utf8(*problem));
    return kCannotRun;
  }
  Output out(STDOUT_FILENO);
  // Read once, so that the offsets of all the aerodromes are taken at the same instant.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  int status = kAllDecoded;
  bool printed_any = false;
  for (const std::string& typed : codes) {
    const StationCode code = station_code(directory, typed);
    // A refused code has no ICAO code and is not looked up, so null means either a refusal or an
    // absence; code.icao then tells which message to give.
    const Aerodrome* aerodrome = code.icao ? directory.find(decode_text(*code.icao)) : nullptr;
    if (aerodrome == nullptr) {
      out.flush();  // what came before it stands before the message
      tell(code.icao ? "Аэродрома " + *code.icao + " нет в справочнике." : code.refusal);
      // Later codes that succeed do not reset this, so one failure decides the result.
      status = kStopped;
      continue;
    }
    if (json) {
      put_station_info_json(out, *aerodrome);
      continue;
    }
    // The blank line goes before an aerodrome, not after it, so a code that names none leaves no
    // stray one.
    if (printed_any) out.put("\n");
    printed_any = true;
    const std::optional<std::chrono::seconds> offset =
        aerodrome->time_zone.empty() ? std::nullopt : utc_offset(aerodrome->time_zone, now);
    for (const Text& line : station_info_lines(*aerodrome, offset)) out.put_line(line);
  }
  out.flush();
  return status;
}

}  // namespace vorlaks::cli
