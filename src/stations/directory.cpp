#include "directory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "code_table.h"
#include "csv.h"
#include "runway_heading.h"

namespace vorlaks {

namespace {

// The columns of a table that the directory reads, by name, and where the table has them.
template <std::size_t N>
struct Columns {
  std::array<std::string_view, N> names;
  std::array<std::size_t, N> at{};
  std::size_t count = 0;  // fields a record must have: one past the last column read

  // Finds every column in `table`; the name of the first one it lacks, if any.
  std::optional<std::string_view> find_in(const CsvFile& table) {
    for (std::size_t i = 0; i < N; ++i) {
      const std::optional<std::size_t> column = table.column(names[i]);
      if (!column) return names[i];
      at[i] = *column;
      count = std::max(count, *column + 1);
    }
    return std::nullopt;
  }
};

enum Airport : std::size_t { kIcao, kIata, kName, kCity, kCountry, kElevation, kLat, kLon, kZone };
constexpr std::array<std::string_view, 9> kAirportColumns = {
    "icao", "iata", "name", "city", "country", "elevation", "lat", "lon", "tz"};

enum RunwayColumn : std::size_t {
  kIdent,
  kClosed,
  kLowEnd,  // its identifier, latitude, longitude and heading follow in that order
  kHighEnd = kLowEnd + 4,
};
constexpr std::array<std::string_view, 10> kRunwayColumns = {
    "airport_ident",   "closed",   "le_ident",        "le_latitude_deg",  "le_longitude_deg",
    "le_heading_degT", "he_ident", "he_latitude_deg", "he_longitude_deg", "he_heading_degT"};

// A finite number written as the tables write them ("-33.393", "248.6"); nothing for an
// empty field or one that is not wholly such a number.
std::optional<double> number(std::string_view field) {
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<Position> position(std::string_view latitude, std::string_view longitude) {
  const std::optional<double> lat = number(latitude);
  const std::optional<double> lon = number(longitude);
  if (!lat || !lon || std::fabs(*lat) > 90 || std::fabs(*lon) > 180) return std::nullopt;
  return Position{*lat, *lon};
}

std::optional<Text> optional_text(const CsvField& field) {
  if (field.raw.empty()) return std::nullopt;
  return text_of_utf8(field.value());
}

// The key of a code asked for: small letters as capitals; nothing for a code with a
// character outside ASCII, which no table holds.
std::optional<CodeKey> asked_key(TextView code) {
  std::string bytes;
  for (const char32_t c : code) {
    if (c > 0x7F) return std::nullopt;
    bytes += static_cast<char>(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
  }
  return code_key(bytes);
}

Text path_text(const std::filesystem::path& path) { return text_of_utf8(path.string()); }

}  // namespace

struct Directory::Data {
  // A table of names by code, from its columns `code` and `name`.
  using Names = std::unordered_map<std::string, Text>;

  std::once_flag once;
  std::optional<Text> problem;
  Columns<9> airport_columns{kAirportColumns};
  Columns<10> runway_columns{kRunwayColumns};
  std::optional<CodeTable> airports;
  std::optional<CodeTable> runways;
  Names country_names;
  Names country_names_ru;
  Names aerodrome_names_ru;

  std::mutex mutex;  // over what follows
  // The aerodromes asked for so far; null for a code with no entry.
  std::unordered_map<CodeKey, std::unique_ptr<const Aerodrome>> made;
  // IATA code and ICAO code of every aerodrome with both, in that order; read through the
  // airports table when an IATA code is first asked for.
  std::optional<std::vector<std::pair<CodeKey, CodeKey>>> iata_codes;

  void load(const std::filesystem::path& folder);
  // Opens the table `name` of `folder`, finding `columns` in it; nothing, with `problem`
  // set, when it cannot.
  template <std::size_t N>
  std::optional<CsvFile> open_table(const std::filesystem::path& folder, const char* name,
                                    Columns<N>& columns);
  // Opens and indexes a table ordered by its column `code`.
  template <std::size_t N>
  std::optional<CodeTable> code_table(const std::filesystem::path& folder, const char* name,
                                      Columns<N>& columns, std::size_t code);
  bool read_names(const std::filesystem::path& folder, const char* name, const char* code,
                  const char* text, Names& names);
  // The aerodrome of `icao`, made the first time; the mutex is held.
  const Aerodrome* aerodrome(CodeKey icao);
  std::optional<Aerodrome> make_aerodrome(std::string_view line) const;
  std::vector<Runway> runways_of(CodeKey icao) const;
  void add_runway(std::string_view line, std::vector<CsvField>& fields,
                  std::vector<Runway>& out) const;
  // Reads `iata_codes` if no IATA code was asked for yet; the mutex is held.
  void read_iata_codes();
};

template <std::size_t N>
std::optional<CsvFile> Directory::Data::open_table(const std::filesystem::path& folder,
                                                   const char* name, Columns<N>& columns) {
  const std::filesystem::path path = folder / name;
  std::optional<CsvFile> table = CsvFile::open(path);
  if (!table) {
    problem = cat(U"Cannot open file ", path_text(path));
    return std::nullopt;
  }
  if (const std::optional<std::string_view> missing = columns.find_in(*table)) {
    problem = cat(path_text(path), U" has no column ", text_of_utf8(*missing));
    return std::nullopt;
  }
  return table;
}

template <std::size_t N>
std::optional<CodeTable> Directory::Data::code_table(const std::filesystem::path& folder,
                                                     const char* name, Columns<N>& columns,
                                                     std::size_t code) {
  std::optional<CsvFile> file = open_table(folder, name, columns);
  if (!file) return std::nullopt;
  CodeTable table(std::move(*file), columns.at[code]);
  switch (table.index()) {
    case CodeTable::Index::kDone:
      return table;
    case CodeTable::Index::kReadFailed:
      problem = cat(U"Cannot read file ", path_text(folder / name));
      return std::nullopt;
    case CodeTable::Index::kOutOfOrder:
      problem = cat(path_text(folder / name), U" is not in the order of its column ",
                    text_of_utf8(columns.names[code]));
      return std::nullopt;
  }
  return std::nullopt;
}

bool Directory::Data::read_names(const std::filesystem::path& folder, const char* name,
                                 const char* code, const char* text, Names& names) {
  Columns<2> columns{{code, text}};
  const std::optional<CsvFile> table = open_table(folder, name, columns);
  if (!table) return false;
  std::vector<CsvField> fields;
  const bool read =
      table->read_lines(table->records(), kCsvBlock, [&](std::string_view line, std::uint64_t) {
        if (!split_csv_record(line, fields, columns.count) || fields.size() < columns.count) {
          return true;
        }
        const CsvField& name_field = fields[columns.at[1]];
        if (!name_field.raw.empty()) {
          names.emplace(fields[columns.at[0]].value(), text_of_utf8(name_field.value()));
        }
        return true;
      });
  if (!read) problem = cat(U"Cannot read file ", path_text(folder / name));
  return read;
}

void Directory::Data::load(const std::filesystem::path& folder) {
  // No folder is not the current one: the tables of whatever folder a program was started
  // in are no aerodrome data.
  if (folder.empty()) {
    problem = U"No folder of aerodrome data was found";
    return;
  }
  airports = code_table(folder, "airports.csv", airport_columns, kIcao);
  if (airports) runways = code_table(folder, "runways.csv", runway_columns, kIdent);
  const bool read = airports && runways &&
                    read_names(folder, "countries.csv", "code", "name", country_names) &&
                    read_names(folder, "countries_ru.csv", "code", "name_ru", country_names_ru) &&
                    read_names(folder, "aerodromes_ru.csv", "icao", "name_ru", aerodrome_names_ru);
  if (!read) {
    airports.reset();
    runways.reset();
  }
}

void Directory::Data::add_runway(std::string_view line, std::vector<CsvField>& fields,
                                 std::vector<Runway>& out) const {
  const auto& at = runway_columns.at;
  if (!split_csv_record(line, fields, runway_columns.count) ||
      fields.size() < runway_columns.count) {
    return;
  }
  // Of each end: the identifier, the threshold, the heading the data gives.
  const auto end_field = [&](std::size_t end, std::size_t what) -> const CsvField& {
    return fields[at[end + what]];
  };
  const auto threshold = [&](std::size_t end) {
    return position(end_field(end, 1).raw, end_field(end, 2).raw);
  };
  Runway runway;
  runway.closed = fields[at[kClosed]].raw == "1";
  const std::size_t ends[2] = {kLowEnd, kHighEnd};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t here = ends[i];
    const std::size_t there = ends[1 - i];
    runway.ends[i].identifier = text_of_utf8(end_field(here, 0).value());
    runway.ends[i].true_heading =
        runway_end_heading(threshold(here), threshold(there), number(end_field(here, 3).raw));
  }
  out.push_back(std::move(runway));
}

std::vector<Runway> Directory::Data::runways_of(CodeKey icao) const {
  std::vector<Runway> out;
  std::vector<CsvField> fields;
  // A failed read leaves the runways read before it: the aerodrome is still worth giving.
  static_cast<void>(
      runways->lines_of(icao, [&](std::string_view line) { add_runway(line, fields, out); }));
  return out;
}

std::optional<Aerodrome> Directory::Data::make_aerodrome(std::string_view line) const {
  std::vector<CsvField> fields;
  if (!split_csv_record(line, fields, airport_columns.count) ||
      fields.size() < airport_columns.count) {
    return std::nullopt;
  }
  const auto field = [&](Airport column) -> const CsvField& {
    return fields[airport_columns.at[column]];
  };
  const std::optional<Position> where = position(field(kLat).raw, field(kLon).raw);
  if (!where || field(kName).raw.empty()) return std::nullopt;
  const std::string icao = field(kIcao).value();
  const std::string country = field(kCountry).value();
  const auto name_of = [](const Names& names, const std::string& code) -> std::optional<Text> {
    const auto found = names.find(code);
    if (found == names.end()) return std::nullopt;
    return found->second;
  };
  Aerodrome a;
  a.icao = text_of_utf8(icao);
  a.iata = optional_text(field(kIata));
  a.name = text_of_utf8(field(kName).value());
  a.name_ru = name_of(aerodrome_names_ru, icao);
  a.city = optional_text(field(kCity));
  a.country = text_of_utf8(country);
  a.country_name = name_of(country_names, country);
  a.country_ru = name_of(country_names_ru, country);
  a.latitude = where->latitude;
  a.longitude = where->longitude;
  if (const std::optional<double> feet = number(field(kElevation).raw)) {
    a.elevation = *feet * kMetresPerFoot;
  }
  a.time_zone = text_of_utf8(field(kZone).value());
  a.runways = runways_of(*code_key(icao));
  return a;
}

const Aerodrome* Directory::Data::aerodrome(CodeKey icao) {
  const auto [entry, first_time] = made.try_emplace(icao);
  if (first_time && airports) {
    // Of several lines of one code, the first.
    std::optional<Aerodrome> a;
    static_cast<void>(airports->lines_of(icao, [&](std::string_view line) {
      if (!a) a = make_aerodrome(line);
    }));
    if (a) entry->second = std::make_unique<const Aerodrome>(std::move(*a));
  }
  return entry->second.get();
}

void Directory::Data::read_iata_codes() {
  if (iata_codes) return;
  iata_codes.emplace();
  if (!airports) return;
  const std::size_t icao_at = airport_columns.at[kIcao];
  const std::size_t iata_at = airport_columns.at[kIata];
  // ICAO code and IATA code, if any, of every line with an ICAO code, in file order.
  std::vector<std::pair<CodeKey, std::optional<CodeKey>>> lines;
  std::vector<CsvField> fields;
  static_cast<void>(airports->file().read_lines(
      airports->file().records(), kCsvBlock, [&](std::string_view line, std::uint64_t) {
        if (const std::optional<CodeKey> icao = record_code(line, icao_at, fields)) {
          lines.emplace_back(*icao, record_code(line, iata_at, fields));
        }
        return true;
      }));
  // Of several lines of one ICAO code, the first counts, as for `aerodrome`.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  lines.erase(std::unique(lines.begin(), lines.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              lines.end());
  for (const auto& [icao, iata] : lines) {
    if (iata) iata_codes->emplace_back(*iata, icao);
  }
  std::sort(iata_codes->begin(), iata_codes->end());
}

namespace {

std::atomic<std::uint64_t> directories_made{0};

// The last code a thread looked up by ICAO code, in which directory, and what it found: the
// reports of a file come station by station, and the full mode and the JSON writer ask for the
// same code in turn.
struct LastFind {
  std::uint64_t serial = 0;  // no directory has 0
  std::array<char32_t, 8> code{};
  std::size_t size = 0;
  const Aerodrome* found = nullptr;
};
thread_local LastFind last_find;

}  // namespace

Directory::Directory(std::filesystem::path folder)
    : folder_(std::move(folder)), data_(std::make_unique<Data>()), serial_(++directories_made) {}

Directory::~Directory() = default;

Directory::Data& Directory::data() const {
  std::call_once(data_->once, [this] { data_->load(folder_); });
  return *data_;
}

const Aerodrome* Directory::find(TextView icao) const {
  LastFind& last = last_find;
  if (last.serial == serial_ && icao == TextView(last.code.data(), last.size)) return last.found;
  const std::optional<CodeKey> key = asked_key(icao);
  if (!key) return nullptr;
  Data& d = data();
  const Aerodrome* found = nullptr;
  {
    const std::lock_guard<std::mutex> lock(d.mutex);
    found = d.aerodrome(*key);
  }
  if (icao.size() <= last.code.size()) {
    last = {serial_, {}, icao.size(), found};
    std::copy(icao.begin(), icao.end(), last.code.begin());
  }
  return found;
}

std::vector<const Aerodrome*> Directory::find_iata(TextView iata) const {
  std::vector<const Aerodrome*> out;
  const std::optional<CodeKey> key = asked_key(iata);
  if (!key) return out;
  Data& d = data();
  const std::lock_guard<std::mutex> lock(d.mutex);
  d.read_iata_codes();
  // By IATA code alone: the ICAO codes beside it are all wanted.
  const auto same = std::equal_range(
      d.iata_codes->begin(), d.iata_codes->end(), std::pair<CodeKey, CodeKey>{*key, 0},
      [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto i = same.first; i != same.second; ++i) {
    // The line that makes the aerodrome is the one the IATA code was read from, unless the
    // table is out of order in a stretch that no remembered line shows.
    const Aerodrome* a = d.aerodrome(i->second);
    if (a != nullptr && a->iata && asked_key(*a->iata) == key) out.push_back(a);
  }
  return out;
}

std::optional<Text> Directory::problem() const { return data().problem; }

}  // namespace vorlaks
