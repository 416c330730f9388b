// What a typed station code names: an ICAO code as it stands, or an IATA code through the
// directory, over the project's data and over a small table with what the real one lacks (an
// IATA code of two aerodromes).
#include "stations/station_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../reports/scratch_folder.h"

namespace vorlaks {
namespace {

const std::filesystem::path kStations = std::filesystem::path(VORLAKS_CORPUS_DIR) / "stations";

// The common end of the refusals for text that has the form of neither code. The rows put the
// typed text in front of it, so a change of wording in the program has to be matched here once.
const std::string kNotACode =
    "не годится: нужен код ИКАО из четырёх латинских букв или цифр или код ИАТА из трёх "
    "латинских букв.";

// A row expects either a code with an empty refusal or no code with the full text of the refusal.
struct CodeCase {
  const char* why;
  const char* typed;
  std::optional<std::string> icao;
  std::string refusal;  // empty where a code is given
};

// Checks both fields of the result, so a code that comes with a refusal fails, and so does a
// missing code without one.
void expect_codes(const Directory& directory, std::initializer_list<CodeCase> cases) {
  for (const CodeCase& row : cases) {
    SCOPED_TRACE(row.why);
    const StationCode code = station_code(directory, row.typed);
    EXPECT_EQ(code.icao, row.icao);
    EXPECT_EQ(code.refusal, row.refusal);
  }
}

// The form of the text decides the path. Four Latin letters or digits are raised to capitals and
// stand without a lookup, so "ZZZZ" passes. Three Latin letters go through the directory, which
// may have no match or an aerodrome without an ICAO code. Refusals repeat the text as it was
// typed.
TEST(StationCode, IsAnIcaoCodeOrAnIataCodeThatTheDirectoryMapsToOne) {
  const Directory directory(kStations);
  expect_codes(
      directory,
      {
          // ICAO codes stand as they are, known to the directory or not.
          {"an ICAO code", "UUEE", "UUEE", ""},
          {"typed in small letters", "uuEe", "UUEE", ""},
          {"digits", "K1G4", "K1G4", ""},
          {"a station the directory does not list still reports", "ZZZZ", "ZZZZ", ""},
          // IATA codes name the ICAO code of their one aerodrome.
          {"an IATA code", "SVO", "UUEE", ""},
          {"an IATA code in small letters", "led", "ULLI", ""},
          {"an IATA code no aerodrome has", "XYZ", std::nullopt,
           "Код «XYZ» не годится: справочник аэродромов не знает такого кода ИАТА."},
          {"an aerodrome that the data lists under \"_\" has no ICAO code to ask for", "MLH",
           std::nullopt, "Код «MLH» не годится: у аэродрома с этим кодом ИАТА нет кода ИКАО."},
          // Nothing else reaches a URL.
          {"three digits are no IATA code", "123", std::nullopt, "Код «123» " + kNotACode},
          {"two letters", "SV", std::nullopt, "Код «SV» " + kNotACode},
          {"five letters", "UUEEE", std::nullopt, "Код «UUEEE» " + kNotACode},
          {"empty", "", std::nullopt, "Код «» " + kNotACode},
          {"a comma list is not one code", "UUEE,UHHH", std::nullopt,
           "Код «UUEE,UHHH» " + kNotACode},
          {"a character that would change the query", "UU&E", std::nullopt,
           "Код «UU&E» " + kNotACode},
          {"a space", "SV ", std::nullopt, "Код «SV » " + kNotACode},
          {"Cyrillic letters that look Latin", "УУЕЕ", std::nullopt, "Код «УУЕЕ» " + kNotACode},
          {"three Cyrillic letters are six bytes, no IATA code", "СВО", std::nullopt,
           "Код «СВО» " + kNotACode},
      });
}

// Adds nothing to the scratch folder fixture but a suite name of its own for the tests that make
// their own tables.
class StationCodeTables : public ScratchFolderTest {};

// XAAA and XAAB share the code TWO, so the answer would be a guess; the refusal lists both
// instead. It quotes "two" in small letters as typed, though the match ignores case.
TEST_F(StationCodeTables, AnIataCodeOfSeveralAerodromesNamesThemAndIsRefused) {
  write("airports.csv",
        "\"icao\",\"iata\",\"name\",\"city\",\"subd\",\"country\",\"elevation\",\"lat\",\"lon\","
        "\"tz\",\"lid\"\n"
        "\"XAAA\",\"TWO\",\"North\",\"\",\"\",\"XA\",10,1,2,\"UTC\",\"\"\n"
        "\"XAAB\",\"TWO\",\"South\",\"\",\"\",\"XA\",10,1,2,\"UTC\",\"\"\n"
        "\"XAAC\",\"ONE\",\"East\",\"\",\"\",\"XA\",10,1,2,\"UTC\",\"\"\n");
  // A header with no rows: the table is there, but the aerodromes have no runways.
  write("runways.csv",
        "airport_ident,closed,le_ident,le_latitude_deg,le_longitude_deg,le_heading_degT,"
        "he_ident,he_latitude_deg,he_longitude_deg,he_heading_degT\n");
  // Gives a name to XA, the country code used in the airport rows above.
  write("countries.csv", "code,name\nXA,Xanadu\n");
  write("countries_ru.csv", "code,name_ru\n");
  write("aerodromes_ru.csv", "icao,name_ru\n");
  // Built after all five tables are written. The row for ONE shows that a shared code elsewhere in
  // the table does not spoil a code with a single owner.
  expect_codes(Directory(dir_),
               {
                   {"two aerodromes", "two", std::nullopt,
                    "Код «two» не годится: этот код ИАТА носят несколько аэродромов (XAAA, "
                    "XAAB), нужен код ИКАО одного из них."},
                   {"one", "ONE", "XAAC", ""},
               });
}

// Nothing creates the "missing" folder, so no table can be read there. Building the directory must
// still succeed, and the refusal says that the directory was not read, not that the code is
// unknown, which would mislead whoever typed a valid one.
TEST_F(StationCodeTables, WithoutTheDirectoryAnIataCodeCannotBeMappedButAnIcaoCodeStands) {
  expect_codes(Directory(dir_ / "missing"),
               {
                   {"an ICAO code needs no directory", "UUEE", "UUEE", ""},
                   {"an IATA code does", "SVO", std::nullopt,
                    "Код «SVO» не годится: справочник аэродромов не прочитан, и код ИАТА не "
                    "перевести в код ИКАО."},
               });
}

}  // namespace
}  // namespace vorlaks
