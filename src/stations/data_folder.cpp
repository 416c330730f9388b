#include "data_folder.h"

#include <cstdlib>
#include <system_error>

// The path from the folder of installed programs to that of the aerodrome data, as the
// build's install folders lay them out; "../share/vorlaks/stations" under any prefix with
// the usual layout.
#ifndef VORLAKS_STATIONS_FROM_BINDIR
#define VORLAKS_STATIONS_FROM_BINDIR "../share/vorlaks/stations"
#endif

namespace vorlaks {

std::optional<std::filesystem::path> stations_folder_for(const std::filesystem::path& executable,
                                                         const char* data_dir) {
  if (data_dir != nullptr && *data_dir != '\0') return std::filesystem::path(data_dir) / "stations";
  const std::filesystem::path bin = executable.parent_path();
  // The program's own path has no links in it, so ".." may be taken away before asking.
  const std::filesystem::path installed = (bin / VORLAKS_STATIONS_FROM_BINDIR).lexically_normal();
  const std::filesystem::path build_tree =
      (bin / ".." / VORLAKS_STATIONS_FROM_BINDIR).lexically_normal();
  for (const std::filesystem::path& folder : {installed, build_tree}) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> stations_folder() {
  const char* data_dir = std::getenv("VORLAKS_DATA_DIR");
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error && (data_dir == nullptr || *data_dir == '\0')) return std::nullopt;
  return stations_folder_for(self, data_dir);
}

}  // namespace vorlaks
