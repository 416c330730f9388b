// The saved copy of each answer: one file per query under the user's cache folder, written
// whole or not at all.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorlaks::fetch {

// $XDG_CACHE_HOME/vorlaks, or ~/.cache/vorlaks when XDG_CACHE_HOME is unset or not an
// absolute path; empty when neither it nor HOME is known, and nothing is saved then.
[[nodiscard]] std::filesystem::path default_saved_copies_folder();

struct SavedCopy {
  std::chrono::sys_seconds fetched;  // when the source answered
  long status = 0;                   // its HTTP status
  std::string url;                   // the URL asked, without credentials
  std::string bytes;                 // the body as it came
};

// The file name of the copy of the answer to `url`: the product's word and a hash of the
// whole URL, "metar-3f2a9c0e1b4d5a67"; no character of the URL reaches it.
[[nodiscard]] std::string saved_copy_name(std::string_view url);

// The copy that the bytes of a copy's file hold; nothing when they are not what `save_copy`
// writes, whole.
[[nodiscard]] std::optional<SavedCopy> parse_saved_copy(std::string_view bytes);

// The copy in `file`, as `parse_saved_copy` reads it; nothing when there is none.
[[nodiscard]] std::optional<SavedCopy> read_saved_copy(const std::filesystem::path& file);

// Writes `copy` to `file`, its folder made when missing: into a temporary file beside it,
// renamed over `file` once complete, so that a crash never leaves half a copy. A copy that
// cannot be saved is given up silently: the answer itself is good.
void save_copy(const std::filesystem::path& file, const SavedCopy& copy);

}  // namespace vorlaks::fetch
