/*
 * Turns a typed code into either an ICAO code or a Russian sentence that says why there is none.
 * The ICAO form is tried first and never consults the directory; only a code of three Latin
 * letters goes on to the lookup. Each check that fails returns at once through refused(), so a
 * result holds a code or a refusal, not both.
 */
#include "station_code.h"

#include <vector>

namespace vorlaks {

namespace {

bool is_latin_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `code` in capitals when it has the form of an ICAO code: four Latin letters or digits.
std::optional<std::string> icao_form(std::string_view code) {
  // This counts bytes: two Cyrillic letters in UTF-8 also make four, and it is the letter test
  // below that refuses them.
  if (code.size() != 4) return std::nullopt;
  std::string capitals;
  for (const char c : code) {
    if (!is_latin_letter(c) && !is_digit(c)) return std::nullopt;
    capitals += upper(c);
  }
  return capitals;
}

bool is_iata_form(std::string_view code) {
  return code.size() == 3 && is_latin_letter(code[0]) && is_latin_letter(code[1]) &&
         is_latin_letter(code[2]);
}

// A code of the directory as a message names it; the data's codes are Latin letters and
// digits, and anything else stands as "?".
std::string message_text(TextView code) {
  std::string out;
  for (const char32_t c : code) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

StationCode refused(std::string_view typed, std::string_view why) {
  return {std::nullopt, "Код «" + std::string(typed) + "» не годится: " + std::string(why) + "."};
}

}  // namespace

StationCode station_code(const Directory& directory, std::string_view typed) {
  if (std::optional<std::string> icao = icao_form(typed)) return {std::move(icao), {}};
  if (!is_iata_form(typed)) {
    return refused(typed,
                   "нужен код ИКАО из четырёх латинских букв или цифр или код ИАТА из трёх "
                   "латинских букв");
  }
  // Asked before the lookup, so that an unread directory is not reported as an unknown code.
  if (directory.problem()) {
    return refused(typed, "справочник аэродромов не прочитан, и код ИАТА не перевести в код ИКАО");
  }
  Text iata;
  for (const char c : typed) iata += static_cast<char32_t>(upper(c));
  const std::vector<const Aerodrome*> found = directory.find_iata(iata);
  if (found.empty()) return refused(typed, "справочник аэродромов не знает такого кода ИАТА");
  if (found.size() > 1) {
    std::string codes;
    for (const Aerodrome* a : found) {
      if (!codes.empty()) codes += ", ";
      codes += message_text(a->icao);
    }
    return refused(typed, "этот код ИАТА носят несколько аэродромов (" + codes +
                              "), нужен код ИКАО одного из них");
  }
  // The directory's own code must pass the same form: "_MLH" has four characters, but its
  // underscore fails, so the aerodrome counts as having no ICAO code.
  std::optional<std::string> icao = icao_form(message_text(found.front()->icao));
  if (!icao) return refused(typed, "у аэродрома с этим кодом ИАТА нет кода ИКАО");
  return {std::move(icao), {}};
}

}  // namespace vorlaks
