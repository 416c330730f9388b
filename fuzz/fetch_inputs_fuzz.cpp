// What reaches the network layer from outside it: a typed station code, a source's address,
// and the bytes of a saved copy's file. Nothing a user types may reach a URL unchecked, and
// no file in the cache folder may make the program misbehave.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fetch/saved_copy.h"
#include "fetch/source.h"
#include "fuzz_check.h"
#include "stations/station_code.h"

namespace {

using vorlaks::fuzz::check;
namespace fetch = vorlaks::fetch;

bool is_code_character(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// What a typed code names, with no aerodrome data to map an IATA code (the tables' own target
// maps them): an ICAO code or nothing.
void check_code(std::string_view typed) {
  static const vorlaks::Directory no_data{std::filesystem::path()};
  const std::optional<std::string> code = vorlaks::station_code(no_data, typed).icao;
  if (!code) return;
  check(code->size() == 4, "a code is four characters");
  for (const char c : *code) check(is_code_character(c), "a code is Latin capitals and digits");
  const std::string url =
      fetch::query_url(fetch::kDefaultSource, {fetch::Product::kReports, {*code}, 1});
  check(url == std::string(fetch::kDefaultSource) + "metar?ids=" + *code + "&format=raw&hours=1",
        "a code adds nothing to its query but itself");
}

void check_source(std::string_view typed) {
  const std::optional<std::string> source = fetch::checked_source(typed);
  if (!source) return;
  check(source->starts_with(typed), "a source is the address as typed");
  check(source->back() == '/', "a source ends in a slash");
  check(source->find_first_of("?# \n\r\t") == std::string::npos, "a source has no query");
  check(!fetch::host_of(*source).empty(), "a source names a host");
  const std::string shown = fetch::without_credentials(*source);
  check(shown.size() <= source->size(), "what is shown is the address less its credentials");
  check(fetch::host_of(shown) == fetch::host_of(*source), "what is shown names the same host");
  check(fetch::without_credentials(shown) == shown, "what is shown has no credentials left");
}

void check_copy(std::string_view bytes) {
  const std::optional<fetch::SavedCopy> copy = fetch::parse_saved_copy(bytes);
  if (!copy) return;
  check(bytes.ends_with(copy->bytes), "a copy's body is the end of its file");
  check(copy->fetched.time_since_epoch().count() >= 0, "a copy's time is one a clock shows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_code(bytes);
  check_source(bytes);
  check_copy(bytes);
  return 0;
}
