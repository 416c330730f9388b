// The aerodrome directory over the project's data, and over small tables that show what the
// real ones do not have (an IATA code of two aerodromes, malformed lines, a missing column).
#include "stations/directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, unsetenv

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../reports/scratch_folder.h"
#include "reports/encoding.h"
#include "stations/csv.h"
#include "stations/data_folder.h"
#include "stations/runway_wind.h"

namespace vorlaks {
namespace {

const std::filesystem::path kStations = std::filesystem::path(VORLAKS_CORPUS_DIR) / "stations";

std::string fixed(double value, int digits) {
  char out[64];
  std::snprintf(out, sizeof out, "%.*f", digits, value);
  return out;
}

std::string or_none(const std::optional<Text>& text) { return text ? to_utf8(*text) : "-"; }

// The whole entry on one line, so that a failure shows every field.
std::string described(const Aerodrome* a) {
  if (a == nullptr) return "none";
  return to_utf8(a->icao) + " " + or_none(a->iata) + " | " + to_utf8(a->name) + " | " +
         or_none(a->name_ru) + " | " + or_none(a->city) + " | " + to_utf8(a->country) + " " +
         or_none(a->country_name) + " " + or_none(a->country_ru) + " | " + fixed(a->latitude, 6) +
         " " + fixed(a->longitude, 6) + " | " +
         (a->elevation ? fixed(*a->elevation, 2) + " m" : "-") + " | " + to_utf8(a->time_zone);
}

// The runways, one a line: "06C 75.05 24C 255.10", "closed" after a closed one, "-" for an
// end without a heading.
std::vector<std::string> runway_lines(const Aerodrome* a) {
  std::vector<std::string> lines;
  if (a == nullptr) return lines;
  for (const Runway& r : a->runways) {
    std::string line;
    for (const RunwayEnd& end : r.ends) {
      if (!line.empty()) line += " ";
      line +=
          to_utf8(end.identifier) + " " + (end.true_heading ? fixed(*end.true_heading, 2) : "-");
    }
    lines.push_back(line + (r.closed ? " closed" : ""));
  }
  return lines;
}

struct AerodromeCase {
  const char* why;
  TextView code;
  const char* entry;
};

TEST(Directory, FindsRealAerodromesWithTheirRussianNamesAndZones) {
  const AerodromeCase cases[] = {
      {"Russia: the city and the aerodrome's own name", U"UUEE",
       "UUEE SVO | Sheremetyevo International Airport | Москва, Шереметьево | Moscow | RU Russia "
       "Россия | 55.972600 37.414600 | 189.59 m | Europe/Moscow"},
      {"the Far East", U"UHHH",
       "UHHH KHV | Khabarovsk-Novy Airport | Хабаровск, Новый | Khabarovsk | RU Russia Россия | "
       "48.528000 135.188000 | 74.37 m | Asia/Vladivostok"},
      {"Kazakhstan: a city with one aerodrome", U"UASK",
       "UASK UKK | Ust-Kamennogorsk Airport | Усть-Каменогорск | Ust Kamenogorsk | KZ "
       "Kazakhstan Казахстан | 50.036600 82.494200 | 287.12 m | Asia/Almaty"},
      {"Moldova's LU codes are in the Russian table too", U"LUKK",
       "LUKK RMO | Chișinău International Airport | Кишинёв | Chișinău | MD Moldova Молдавия | "
       "46.927700 28.931000 | 121.62 m | Europe/Chisinau"},
      {"the USA: no Russian name, the published one stays", U"KJFK",
       "KJFK JFK | John F Kennedy International Airport | - | New York | US United States США | "
       "40.639928 -73.778692 | 3.96 m | America/New_York"},
      {"Europe, west of Greenwich", U"EGLL",
       "EGLL LHR | London Heathrow Airport | - | London | GB United Kingdom Великобритания | "
       "51.470600 -0.461940 | 25.30 m | Europe/London"},
      {"the southern hemisphere", U"YSSY",
       "YSSY SYD | Sydney Kingsford Smith International Airport | - | Sydney | AU Australia "
       "Австралия | -33.946100 151.177000 | 6.40 m | Australia/Sydney"},
      {"a name with quotes inside, an elevation with a decimal", U"PAAQ",
       "PAAQ PAQ | Warren \"Bud\" Woods Palmer Municipal Airport | - | Palmer | US United States "
       "США | 61.594917 -149.088722 | 75.77 m | America/Anchorage"},
      {"no city and no IATA code", U"UGMM",
       "UGMM - | Mukhrani Airport | - | - | GE Georgia Грузия | 41.916000 44.566000 | 550.77 m | "
       "Asia/Tbilisi"},
      {"a code the data does not have", U"ZZZZ", "none"},
      {"a former code the data has under its new one (Tashkent, now UZTT)", U"UTTT", "none"},
      {"an empty code", U"", "none"},
      {"a code outside ASCII", U"УУЕЕ", "none"},
  };
  const Directory directory(kStations);
  for (const AerodromeCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(described(directory.find(c.code)), c.entry);
  }
  EXPECT_EQ(directory.problem(), std::nullopt);
}

TEST(Directory, GivesTheSameEntryEachTimeWhateverTheCase) {
  const Directory directory(kStations);
  const Aerodrome* first = directory.find(U"UUEE");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(directory.find(U"uuee"), first);
  EXPECT_EQ(directory.find_iata(U"SVO"), std::vector<const Aerodrome*>{first});
}

// The values of column `column` of every record of the data's table `file`.
std::vector<std::string> column_of(const char* file, std::size_t column) {
  std::vector<std::string> values;
  std::vector<CsvField> fields;
  const std::optional<CsvFile> table = CsvFile::open(kStations / file);
  EXPECT_TRUE(table) << file;
  if (!table) return values;
  const bool read =
      table->read_lines(table->records(), kCsvBlock, [&](std::string_view line, std::uint64_t) {
        EXPECT_TRUE(split_csv_record(line, fields, column + 1) && fields.size() > column) << line;
        values.push_back(fields.size() > column ? fields[column].value() : "");
        return true;
      });
  EXPECT_TRUE(read);
  return values;
}

TEST(Directory, EveryCountryAndEveryRussianNameBelongsToTheData) {
  // The hand-written tables name only codes that the data has, and every country has a
  // Russian name: a slip in a code would leave a name that nobody sees.
  EXPECT_EQ(column_of("countries_ru.csv", 0), column_of("countries.csv", 1));
  const Directory directory(kStations);
  for (const std::string& code : column_of("aerodromes_ru.csv", 0)) {
    const Aerodrome* a = directory.find(Text(code.begin(), code.end()));
    ASSERT_NE(a, nullptr) << code;
    EXPECT_TRUE(a->name_ru) << code;
    EXPECT_TRUE(a->country_ru) << code;
  }
}

TEST(Directory, TheTablesAreInTheOrderOfTheirCodes) {
  // The directory finds a code by its place among the codes of a few remembered lines, so a
  // table out of order would hide aerodromes without a word.
  const std::vector<std::string> icao = column_of("airports.csv", 0);
  EXPECT_TRUE(std::ranges::is_sorted(icao));
  EXPECT_EQ(std::ranges::adjacent_find(icao), icao.end()) << "one line a code";
  EXPECT_TRUE(std::ranges::is_sorted(column_of("runways.csv", 0)));
}

TEST(Directory, TakesARunwayEndsTrueHeadingFromTheThresholds) {
  struct RunwayCase {
    const char* why;
    TextView code;
    std::vector<std::string> runways;
  };
  const RunwayCase cases[] = {
      {"the data's 64 and 244 are magnetic; the thresholds give 75 and 255",
       U"UUEE",
       {"06C 75.05 24C 255.10", "06L 75.05 24R 255.09", "06R 74.98 24L 255.03"}},
      {"runways of the southern hemisphere",
       U"YSSY",
       {"07 73.97 25 253.96", "16L 166.98 34R 346.97", "16R 167.92 34L 347.92"}},
      {"no thresholds: the data's true heading; a closed runway without either has none",
       U"CYBQ",
       {"06 - 24 - closed", "07 72.00 25 252.00"}},
      {"both thresholds at one point: the data's true heading", U"UNCC", {"02 26.00 20 206.00"}},
      {"an aerodrome without runways in the data (Berlin Tegel)", U"EDDT", {}},
  };
  const Directory directory(kStations);
  for (const RunwayCase& c : cases) {
    SCOPED_TRACE(c.why);
    const Aerodrome* a = directory.find(c.code);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(runway_lines(a), c.runways);
  }
}

TEST(Directory, GivesTheWindOnTheRunwaysOfARealAerodrome) {
  // "UASK 141830Z 09004MPS": the end of each runway that faces the wind, and what it meets.
  const struct {
    const char* why;
    TextView code;
    Wind wind;
    std::vector<std::string> lines;
  } cases[] = {
      {"Ust-Kamenogorsk, 4 m/s from 090 on its runways 12/30 and 12L/30R",
       U"UASK",
       {90, 4, std::nullopt},
       {"12: head 3.04 cross 2.60 left", "12L: head 3.03 cross 2.61 left"}},
      {"Sheremetyevo, 7 m/s gusting 12 from 300, on the true headings of its thresholds",
       U"UUEE",
       {300, 7, 12},
       {"24C: head 4.96 cross 4.94 right, gust head 8.50 cross 8.47 right",
        "24R: head 4.96 cross 4.94 right, gust head 8.50 cross 8.47 right",
        "24L: head 4.95 cross 4.95 right, gust head 8.49 cross 8.48 right"}},
  };
  const auto described = [](const WindComponents& c) {
    char out[64];
    std::snprintf(out, sizeof out, "head %.2f cross %.2f %s", c.headwind, c.crosswind,
                  c.side == CrosswindSide::kFromRight ? "right" : "left");
    return std::string(out);
  };
  const Directory directory(kStations);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Aerodrome* a = directory.find(c.code);
    ASSERT_NE(a, nullptr);
    std::vector<std::string> lines;
    for (const Runway& runway : a->runways) {
      const RunwayEnd* end = end_into_wind(runway, c.wind.direction);
      ASSERT_NE(end, nullptr);
      const RunwayWind w = runway_wind(c.wind, *end->true_heading);
      lines.push_back(to_utf8(end->identifier) + ": " + described(w.speed) +
                      (w.gust ? ", gust " + described(*w.gust) : ""));
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(Directory, FindsTheRunwayEndAReportNames) {
  const Directory directory(kStations);
  const Aerodrome* uuee = directory.find(U"UUEE");
  ASSERT_NE(uuee, nullptr);
  const RunwayEnd* end = find_runway_end(*uuee, U"24C");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->identifier, U"24C");
  EXPECT_EQ(find_runway_end(*uuee, U"24"), nullptr) << "the side letter counts";
  EXPECT_EQ(find_runway_end(*uuee, U"88"), nullptr);
  EXPECT_EQ(find_runway_end(*uuee, U""), nullptr);
}

class DirectoryTables : public ScratchFolderTest {
 protected:
  // A data folder of the five tables: `airports` and `runways` after the real headers, and
  // small name tables.
  void write_tables(const std::string& airports, const std::string& runways) {
    write("airports.csv",
          "\"icao\",\"iata\",\"name\",\"city\",\"subd\",\"country\",\"elevation\",\"lat\","
          "\"lon\",\"tz\",\"lid\"\n" +
              airports);
    write("runways.csv",
          "airport_ident,closed,le_ident,le_latitude_deg,le_longitude_deg,le_heading_degT,"
          "he_ident,he_latitude_deg,he_longitude_deg,he_heading_degT\n" +
              runways);
    write("countries.csv", "code,name\nXA,Xanadu\n");
    write("countries_ru.csv", "code,name_ru\nXA,Ксанаду\n");
    write("aerodromes_ru.csv", "icao,name_ru\nXAAB,\"Ксанаду, Южный\"\n");
  }
};

TEST_F(DirectoryTables, GivesEveryAerodromeOfAnIataCodeInIcaoOrder) {
  write_tables(
      "\"XAAA\",\"TWO\",\"North\",\"\",\"\",\"XA\",10,1,2,\"UTC\",\"\"\n"
      "\"XAAB\",\"TWO\",\"South\",\"\",\"\",\"XA\",10,1,2,\"UTC\",\"\"\n"
      "\"XAAC\",\"ONE\",\"East\",\"\",\"\",\"XA\",,1,2,\"UTC\",\"\"\n"
      "\"XAAC\",\"TWO\",\"A second line of XAAC\",\"\",\"\",\"XA\",,1,2,\"UTC\",\"\"\n"
      "\"XAAD\",\"\",\"No IATA code\",\"\",\"\",\"XA\",,1,2,\"UTC\",\"\"\n"
      "\"XAAD\",\"TWO\",\"A second line of XAAD\",\"\",\"\",\"XA\",,1,2,\"UTC\",\"\"\n",
      "");
  const Directory directory(dir_);
  const auto icao_of = [&directory](TextView iata) {
    std::vector<std::string> codes;
    for (const Aerodrome* a : directory.find_iata(iata)) codes.push_back(to_utf8(a->icao));
    return codes;
  };
  EXPECT_EQ(icao_of(U"TWO"), (std::vector<std::string>{"XAAA", "XAAB"}))
      << "the second line of a code counts no more for its IATA code than for the rest";
  EXPECT_EQ(icao_of(U"one"), std::vector<std::string>{"XAAC"});
  EXPECT_EQ(icao_of(U"NON"), std::vector<std::string>{});
  EXPECT_EQ(icao_of(U""), std::vector<std::string>{}) << "aerodromes without a code share none";
  EXPECT_EQ(described(directory.find(U"XAAB")),
            "XAAB TWO | South | Ксанаду, Южный | - | XA Xanadu Ксанаду | 1.000000 2.000000 | 3.05 "
            "m | UTC");
  EXPECT_EQ(described(directory.find(U"XAAC")),
            "XAAC ONE | East | - | - | XA Xanadu Ксанаду | 1.000000 2.000000 | - | UTC")
      << "no elevation in the data";
}

TEST_F(DirectoryTables, AMalformedLineIsNoEntryAndHarmsNoOther) {
  write_tables(
      "\"XAAA\",\"\",\"Quote not closed,\"\",\"XA\",1,1,2,\"UTC\",\"\"\n"
      "\"XAAB\",\"\",\"Not a number\",\"\",\"\",\"XA\",1,nan,2,\"UTC\",\"\"\n"
      "\"XAAC\",\"\",\"Past the pole\",\"\",\"\",\"XA\",1,90.5,2,\"UTC\",\"\"\n"
      "\"XAAD\",\"\",\"Too few fields\",\"\",\"\",\"XA\",1,1\n"
      "\"XAAE\",\"\",\"\",\"\",\"\",\"XA\",1,1,2,\"UTC\",\"\"\n"
      "\"XA\"\"F\",\"\",\"A quote in the code\",\"\",\"\",\"XA\",1,1,2,\"UTC\",\"\"\n"
      "\r\n"
      "\"XAAG\",\"\",\"Good\",\"\",\"\",\"XA\",1e1,-1.5,-2.5,\"UTC\",\"\"\r\n"
      "\"XAAG\",\"\",\"Second of the code\",\"\",\"\",\"XA\",1,1,2,\"UTC\",\"\"\n"
      "\"XAAH\",\"\",\"Runways of all kinds\",\"\",\"\",\"XA\",1,0,0,\"UTC\",\"\"",
      "XAAH,0,09,0,0,,27,0,0.01,\n"
      "XAAH,1,18,,,180,36,,,\n"
      "XAAH,0,5,0,0,,23\n"
      "XAAH,0,\"H1\",,,721,,,,-10\n"
      "XAAH,0,X,91,0,7,Y,0,0,nan\n");
  const Directory directory(dir_);
  for (const TextView code : {U"XAAA", U"XAAB", U"XAAC", U"XAAD", U"XAAE", U"XA\"F"}) {
    EXPECT_EQ(directory.find(code), nullptr) << to_utf8(code);
  }
  EXPECT_EQ(described(directory.find(U"XAAG")),
            "XAAG - | Good | - | - | XA Xanadu Ксанаду | -1.500000 -2.500000 | 3.05 m | UTC")
      << "CR LF ends a line too; of two lines of one code, the first counts";
  EXPECT_EQ(runway_lines(directory.find(U"XAAH")),
            (std::vector<std::string>{"09 90.00 27 270.00", "18 180.00 36 - closed",
                                      "H1 1.00  350.00", "X 7.00 Y -"}))
      << "a line with too few fields is no runway; headings come into 0 to 360; a threshold "
         "past the pole is none";
}

TEST_F(DirectoryTables, SaysWhyItKnowsNothing) {
  write_tables("\"XAAA\",\"\",\"A\",\"\",\"\",\"XA\",1,1,2,\"UTC\",\"\"\n", "");
  const std::filesystem::path started_in = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  const Directory no_folder{std::filesystem::path()};
  EXPECT_EQ(no_folder.find(U"XAAA"), nullptr) << "the tables of the current folder are not read";
  std::filesystem::current_path(started_in);
  EXPECT_EQ(to_utf8(no_folder.problem().value_or(U"")), "No folder of aerodrome data was found");

  Directory missing(dir_ / "nowhere");
  EXPECT_EQ(missing.find(U"UUEE"), nullptr);
  EXPECT_EQ(to_utf8(missing.problem().value_or(U"")),
            "Cannot open file " + (dir_ / "nowhere" / "airports.csv").string());

  write_tables("\"XAAA\",\"\",\"A\",\"\",\"\",\"XA\",1,1,2,\"UTC\",\"\"\n", "");
  write("runways.csv", "airport_ident,closed,le_ident\n");
  const Directory short_of_a_column(dir_);
  EXPECT_EQ(short_of_a_column.find(U"XAAA"), nullptr) << "the data is read whole or not at all";
  EXPECT_EQ(to_utf8(short_of_a_column.problem().value_or(U"")),
            (dir_ / "runways.csv").string() + " has no column le_latitude_deg");

  // A code out of order, and a kilobyte of lines after it, so that the lines the directory
  // remembers show it.
  std::string airports = "\"XZZZ\",\"\",\"Z\",\"\",\"\",\"XA\",1,1,2,\"UTC\",\"\"\n";
  for (char c = 'A'; c <= 'Z'; ++c) {
    airports += "\"XA" + std::string(2, c) + "\",\"\",\"A\",\"\",\"\",\"XA\",1,1,2,\"UTC\",\"\"\n";
  }
  write_tables(airports, "");
  const Directory out_of_order(dir_);
  EXPECT_EQ(out_of_order.find(U"XAAA"), nullptr);
  EXPECT_EQ(to_utf8(out_of_order.problem().value_or(U"")),
            (dir_ / "airports.csv").string() + " is not in the order of its column icao");
}

TEST_F(DirectoryTables, FindsTheDataBesideTheProgram) {
  const std::filesystem::path prefix = dir_ / "prefix";
  const std::filesystem::path build = dir_ / "build";
  std::filesystem::create_directories(prefix / "share/vorlaks/stations");
  std::filesystem::create_directories(build / "share/vorlaks/stations");
  EXPECT_EQ(stations_folder_for(prefix / "bin/vorlaks-decode", nullptr),
            prefix / "share/vorlaks/stations")
      << "installed under a prefix";
  EXPECT_EQ(stations_folder_for(build / "src/cli/vorlaks-decode", nullptr),
            build / "share/vorlaks/stations")
      << "in a build tree, one folder deeper";
  EXPECT_EQ(stations_folder_for(build / "src/cli/vorlaks-decode", ""),
            build / "share/vorlaks/stations")
      << "an empty variable counts as none";
  EXPECT_EQ(stations_folder_for(build / "src/cli/vorlaks-decode", "/elsewhere"),
            std::filesystem::path("/elsewhere/stations"))
      << "the variable wins, whether or not the folder exists";
  EXPECT_EQ(stations_folder_for(dir_ / "a/b/c/vorlaks-decode", nullptr), std::nullopt)
      << "nothing further up is looked at";
}

TEST(DataFolder, TheBuildTreeFindsTheProjectsData) {
  ASSERT_EQ(::unsetenv("VORLAKS_DATA_DIR"), 0);
  const std::optional<std::filesystem::path> found = stations_folder();
  ASSERT_TRUE(found);
  EXPECT_TRUE(std::filesystem::equivalent(*found, kStations)) << found->string();

  ASSERT_EQ(::setenv("VORLAKS_DATA_DIR", "/elsewhere", 1), 0);
  EXPECT_EQ(stations_folder(), std::filesystem::path("/elsewhere/stations"));
  ASSERT_EQ(::unsetenv("VORLAKS_DATA_DIR"), 0);
}

}  // namespace
}  // namespace vorlaks
