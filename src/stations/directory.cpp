#include "directory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "csv.h"
#include "runway_heading.h"

namespace vorlaks {

namespace {

constexpr double kMetresPerFoot = 0.3048;

// The columns of a table that the directory reads, by name, and where the table has them.
template <std::size_t N>
struct Columns {
  std::array<std::string_view, N> names;
  std::array<std::size_t, N> at{};
  std::size_t count = 0;  // fields a record must have: one past the last column read

  // Finds every column in `table`; the name of the first one it lacks, if any.
  std::optional<std::string_view> find_in(const CsvTable& table) {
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

// `code` as the tables write codes: small letters as capitals; nothing for a code with a
// character outside ASCII, which no table holds.
std::optional<std::string> table_code(TextView code) {
  std::string out;
  out.reserve(code.size());
  for (const char32_t c : code) {
    if (c > 0x7F) return std::nullopt;
    out += static_cast<char>(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
  }
  return out;
}

Text path_text(const std::filesystem::path& path) { return text_of_utf8(path.string()); }

}  // namespace

struct Directory::Data {
  struct Row {
    std::string_view icao;
    std::string_view iata;
    std::string_view line;
  };
  struct RunwayRow {
    std::string_view ident;
    std::string_view line;
  };
  // A table of names by code, from its columns `code` and `name`.
  using Names = std::unordered_map<std::string, Text>;

  std::once_flag once;
  std::optional<Text> problem;
  std::optional<CsvTable> airports;
  std::optional<CsvTable> runways;
  Columns<9> airport_columns{kAirportColumns};
  Columns<10> runway_columns{kRunwayColumns};
  Names country_names;
  Names country_names_ru;
  Names aerodrome_names_ru;
  std::vector<Row> rows;                 // by ICAO code; of one code, the first in the file
  std::vector<std::uint32_t> iata_rows;  // positions in `rows`, by IATA code, then ICAO
  std::vector<RunwayRow> runway_rows;    // by the aerodrome's code, in file order within one

  std::mutex mutex;                              // over what follows: the aerodromes made so far
  std::vector<std::unique_ptr<Aerodrome>> made;  // by position in `rows`
  std::vector<bool> tried;                       // the line was read, entry or not

  void load(const std::filesystem::path& folder);
  // Reads the table `name` of `folder`, finding `columns` in it; false with `problem` set
  // when it cannot.
  template <std::size_t N>
  bool read_table(const std::filesystem::path& folder, const char* name,
                  std::optional<CsvTable>& table, Columns<N>& columns);
  bool read_names(const std::filesystem::path& folder, const char* name, const char* code,
                  const char* text, Names& names);
  void index_airports();
  void index_runways();
  const Aerodrome* aerodrome_at(std::size_t row);
  std::optional<Aerodrome> make_aerodrome(std::string_view line) const;
  std::vector<Runway> runways_of(std::string_view icao) const;
};

template <std::size_t N>
bool Directory::Data::read_table(const std::filesystem::path& folder, const char* name,
                                 std::optional<CsvTable>& table, Columns<N>& columns) {
  const std::filesystem::path path = folder / name;
  table = CsvTable::read(path);
  if (!table) {
    problem = cat(U"Cannot open file ", path_text(path));
    return false;
  }
  if (const std::optional<std::string_view> missing = columns.find_in(*table)) {
    problem = cat(path_text(path), U" has no column ", text_of_utf8(*missing));
    return false;
  }
  return true;
}

bool Directory::Data::read_names(const std::filesystem::path& folder, const char* name,
                                 const char* code, const char* text, Names& names) {
  std::optional<CsvTable> table;
  Columns<2> columns{{code, text}};
  if (!read_table(folder, name, table, columns)) return false;
  std::vector<CsvField> fields;
  table->for_each_record([&](std::string_view line) {
    if (!split_csv_record(line, fields, columns.count) || fields.size() < columns.count) return;
    const CsvField& name_field = fields[columns.at[1]];
    if (name_field.raw.empty()) return;
    names.emplace(fields[columns.at[0]].value(), text_of_utf8(name_field.value()));
  });
  return true;
}

void Directory::Data::load(const std::filesystem::path& folder) {
  const bool read = read_table(folder, "airports.csv", airports, airport_columns) &&
                    read_table(folder, "runways.csv", runways, runway_columns) &&
                    read_names(folder, "countries.csv", "code", "name", country_names) &&
                    read_names(folder, "countries_ru.csv", "code", "name_ru", country_names_ru) &&
                    read_names(folder, "aerodromes_ru.csv", "icao", "name_ru", aerodrome_names_ru);
  if (!read) {
    airports.reset();
    runways.reset();
    return;
  }
  index_airports();
  index_runways();
}

void Directory::Data::index_airports() {
  // Only the two code columns are split here; the rest of a line waits for its lookup.
  const std::size_t icao_at = airport_columns.at[kIcao];
  const std::size_t iata_at = airport_columns.at[kIata];
  const std::size_t split = std::max(icao_at, iata_at) + 1;
  std::vector<CsvField> fields;
  airports->for_each_record([&](std::string_view line) {
    if (!split_csv_record(line, fields, split) || fields.size() < split) return;
    const CsvField& icao = fields[icao_at];
    const CsvField& iata = fields[iata_at];
    if (icao.raw.empty() || icao.doubled_quotes) return;  // no code has a quote in it
    rows.push_back({icao.raw, iata.doubled_quotes ? std::string_view() : iata.raw, line});
  });
  std::ranges::stable_sort(rows, {}, &Row::icao);
  const auto repeated = std::ranges::unique(rows, {}, &Row::icao);
  rows.erase(repeated.begin(), repeated.end());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].iata.empty()) iata_rows.push_back(static_cast<std::uint32_t>(i));
  }
  std::ranges::stable_sort(iata_rows, {}, [this](std::uint32_t row) { return rows[row].iata; });
  made.resize(rows.size());
  tried.resize(rows.size());
}

void Directory::Data::index_runways() {
  const std::size_t ident_at = runway_columns.at[kIdent];
  std::vector<CsvField> fields;
  runways->for_each_record([&](std::string_view line) {
    if (!split_csv_record(line, fields, ident_at + 1) || fields.size() <= ident_at) return;
    if (fields[ident_at].doubled_quotes) return;
    runway_rows.push_back({fields[ident_at].raw, line});
  });
  std::ranges::stable_sort(runway_rows, {}, &RunwayRow::ident);
}

std::vector<Runway> Directory::Data::runways_of(std::string_view icao) const {
  std::vector<Runway> out;
  std::vector<CsvField> fields;
  const auto& at = runway_columns.at;
  for (const RunwayRow& row : std::ranges::equal_range(runway_rows, icao, {}, &RunwayRow::ident)) {
    if (!split_csv_record(row.line, fields, runway_columns.count) ||
        fields.size() < runway_columns.count) {
      continue;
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
  a.runways = runways_of(icao);
  return a;
}

const Aerodrome* Directory::Data::aerodrome_at(std::size_t row) {
  const std::lock_guard<std::mutex> lock(mutex);
  if (!tried[row]) {
    tried[row] = true;
    if (std::optional<Aerodrome> a = make_aerodrome(rows[row].line)) {
      made[row] = std::make_unique<Aerodrome>(std::move(*a));
    }
  }
  return made[row].get();
}

Directory::Directory(std::filesystem::path folder)
    : folder_(std::move(folder)), data_(std::make_unique<Data>()) {}

Directory::~Directory() = default;

Directory::Data& Directory::data() const {
  std::call_once(data_->once, [this] { data_->load(folder_); });
  return *data_;
}

const Aerodrome* Directory::find(TextView icao) const {
  const std::optional<std::string> code = table_code(icao);
  if (!code || code->empty()) return nullptr;
  Data& d = data();
  const auto row = std::ranges::lower_bound(d.rows, std::string_view(*code), {}, &Data::Row::icao);
  if (row == d.rows.end() || row->icao != *code) return nullptr;
  return d.aerodrome_at(static_cast<std::size_t>(row - d.rows.begin()));
}

std::vector<const Aerodrome*> Directory::find_iata(TextView iata) const {
  std::vector<const Aerodrome*> out;
  const std::optional<std::string> code = table_code(iata);
  if (!code || code->empty()) return out;
  Data& d = data();
  const auto same = std::ranges::equal_range(d.iata_rows, std::string_view(*code), {},
                                             [&d](std::uint32_t row) { return d.rows[row].iata; });
  for (const std::uint32_t row : same) {
    if (const Aerodrome* a = d.aerodrome_at(row)) out.push_back(a);
  }
  return out;
}

std::optional<Text> Directory::problem() const { return data().problem; }

}  // namespace vorlaks
