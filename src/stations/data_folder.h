// Where a program finds the aerodrome data: installed with it, in a build tree beside it, or
// where the environment says.
#pragma once

#include <filesystem>
#include <optional>

namespace vorlaks {

// The folder of the aerodrome data for the running program: `stations_folder_for` with the
// program's own path (/proc/self/exe) and the environment variable VORLAKS_DATA_DIR.
[[nodiscard]] std::optional<std::filesystem::path> stations_folder();

// The folder of the aerodrome data for a program at `executable`: `<data_dir>/stations` when
// `data_dir` (VORLAKS_DATA_DIR, null when it is not set) is not empty, whether or not it
// exists; else the first folder that exists of `<bin>/../share/vorlaks/stations`, where a
// package installs the data beside `<prefix>/bin`, and `<bin>/../../share/vorlaks/stations`,
// where a build tree lays it out for programs one folder deeper (`<build>/src/cli`,
// `<build>/tests/stations`); `<bin>` is the folder of `executable`. Nothing when neither
// exists. Under a prefix whose bin and data folders are laid out otherwise, the path from
// one to the other is the one the build was configured with.
[[nodiscard]] std::optional<std::filesystem::path> stations_folder_for(
    const std::filesystem::path& executable, const char* data_dir);

}  // namespace vorlaks
