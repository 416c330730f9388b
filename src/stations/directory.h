// The aerodrome directory: aerodromes by ICAO and IATA code, from the data folder's tables,
// read when a lookup first needs them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "aerodrome.h"
#include "decoder/text.h"

namespace vorlaks {

// The files of a data folder that the directory reads: airports.csv (the aerodromes, in
// the order of their ICAO codes), runways.csv (in the order of their aerodromes' codes),
// countries.csv (English country names), countries_ru.csv and aerodromes_ru.csv (Russian
// names written by hand). Columns are found by their names in each file's first line, so
// the tables may hold more columns, in any order.
//
// The first lookup reads the two large tables once through, remembering one line in each
// kilobyte (see code_table.h), and the name tables whole: about 3 ms and 100 KB kept. An
// aerodrome's lines are read again, by their place, the first time it is asked for, and the
// `Aerodrome` made of them is kept. A line that is not a well-formed record with the values
// the directory needs (a code, a name, a finite latitude and longitude) is no entry; of
// several lines of one ICAO code, the first counts. The files stay open while the directory
// lives.
//
// One directory may be asked from several threads.
class Directory {
 public:
  // A directory over the data folder `folder` (see `stations_folder`); nothing is read yet.
  // An empty path, where no folder was found, gives a directory that knows no aerodrome.
  explicit Directory(std::filesystem::path folder);
  ~Directory();
  Directory(const Directory&) = delete;
  Directory& operator=(const Directory&) = delete;

  // The aerodrome whose ICAO code is `icao` ("UUEE"; small letters are read as capitals),
  // with its runways; nothing when the directory does not know the code or could not read
  // its data. The aerodrome stays valid and unchanged as long as the directory.
  [[nodiscard]] const Aerodrome* find(TextView icao) const;

  // The aerodromes whose IATA code is `iata` ("SVO" gives UUEE; small letters are read as
  // capitals), in the order of their ICAO codes: none, one, or several, which a caller that
  // needs one aerodrome refuses. The first such lookup reads the airports table through once
  // more (a few milliseconds).
  [[nodiscard]] std::vector<const Aerodrome*> find_iata(TextView iata) const;

  // Why the directory knows no aerodrome: "No folder of aerodrome data was found" for an
  // empty path, "Cannot open file <path>" or "Cannot read file
  // <path>" for a table that cannot be read, "<path> has no column <name>" for one without a
  // column the directory reads, "<path> is not in the order of its column icao" for a large
  // table whose remembered lines are out of order; nothing when the data was read. Reads the
  // data if no lookup has yet.
  [[nodiscard]] std::optional<Text> problem() const;

 private:
  struct Data;
  // The data, read on the first call.
  [[nodiscard]] Data& data() const;

  std::filesystem::path folder_;
  std::unique_ptr<Data> data_;
  // This directory among all a program makes, never given twice: what a thread remembers of
  // its last lookup is this directory's only while the numbers agree.
  std::uint64_t serial_;
};

}  // namespace vorlaks
