#include "program_directory.h"

#include "data_folder.h"
#include "directory_facts.h"

namespace vorlaks {

const Directory& program_directory() {
  // Nothing is read until a lookup: a program that decodes no report of the full mode and
  // writes no JSON never opens the tables.
  static const Directory directory(stations_folder().value_or(std::filesystem::path()));
  return directory;
}

const AerodromeFacts& program_aerodrome_facts() {
  static const DirectoryFacts facts(program_directory());
  return facts;
}

}  // namespace vorlaks
