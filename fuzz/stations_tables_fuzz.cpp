// The aerodrome directory over tables of any bytes: the input up to its first zero byte is
// airports.csv, the rest runways.csv, beside small name tables. Every code-like word of the
// input is looked up as an ICAO and as an IATA code; what the directory gives must be what
// was asked for, with coordinates on the earth and headings on the compass; and what a typed
// code names through the tables is an ICAO code, whatever code the tables give its aerodrome.
#include <stdlib.h>  // mkdtemp

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "stations/directory.h"
#include "stations/station_code.h"

namespace {

using vorlaks::Aerodrome;
using vorlaks::Text;
using vorlaks::fuzz::check;

// One folder for the whole run; each input rewrites its tables.
const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlaks-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    const std::filesystem::path made = pattern;
    std::ofstream(made / "countries.csv") << "code,name\nRU,Russia\n";
    std::ofstream(made / "countries_ru.csv") << "code,name_ru\nRU,Россия\n";
    std::ofstream(made / "aerodromes_ru.csv") << "icao,name_ru\nUUEE,\"Москва, Шереметьево\"\n";
    return made;
  }();
  return path;
}

void write(const char* name, std::string_view bytes) {
  std::ofstream(folder() / name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs of letters and digits of one to eight characters, capitals as the directory reads
// codes: what a user or a report could ask for.
std::set<Text> words_of(std::string_view bytes) {
  std::set<Text> words;
  Text word;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    const char c = i < bytes.size() ? bytes[i] : ' ';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (letter) {
      word += static_cast<char32_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      continue;
    }
    if (!word.empty() && word.size() <= 8) words.insert(word);
    word.clear();
  }
  return words;
}

void check_aerodrome(const Aerodrome& a) {
  check(std::fabs(a.latitude) <= 90 && std::fabs(a.longitude) <= 180,
        "an aerodrome lies on the earth", a.icao);
  check(!a.elevation || std::isfinite(*a.elevation), "an elevation is a number", a.icao);
  check(!a.name.empty(), "an aerodrome has a name", a.icao);
  for (const vorlaks::Runway& runway : a.runways) {
    for (const vorlaks::RunwayEnd& end : runway.ends) {
      check(!end.true_heading || (*end.true_heading >= 0 && *end.true_heading < 360),
            "a heading is on the compass", a.icao);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = bytes.find('\0');
  write("airports.csv", bytes.substr(0, zero));
  write("runways.csv", zero == std::string_view::npos ? "" : bytes.substr(zero + 1));

  const vorlaks::Directory directory(folder());
  for (const Text& code : words_of(bytes.substr(0, zero))) {
    if (const Aerodrome* a = directory.find(code)) {
      check(a->icao == code, "the aerodrome found is the one asked for", code);
      check(directory.find(code) == a, "a second lookup gives the same aerodrome", code);
      check_aerodrome(*a);
    }
    for (const Aerodrome* a : directory.find_iata(code)) {
      check(a->iata == code, "an aerodrome found by IATA code has that code", code);
      check_aerodrome(*a);
    }
    std::string typed;  // the words are Latin letters and digits
    for (const char32_t c : code) typed += static_cast<char>(c);
    const vorlaks::StationCode named = vorlaks::station_code(directory, typed);
    check(named.icao.has_value() != !named.refusal.empty(), "a code is named or refused", code);
    if (named.icao) {
      check(named.icao->size() == 4, "a code named is four characters", code);
      for (const char c : *named.icao) {
        check((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'),
              "a code named is Latin capitals and digits", code);
      }
    }
  }
  return 0;
}
