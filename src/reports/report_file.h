// Loading a report file into text, as the file box shows it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "decoder/text.h"

namespace vorlaks {

// The most characters the file box takes; a larger file is refused whole with
// "Text exceeds memo capacity", well before it could exhaust memory.
inline constexpr std::size_t kMaxReportTextBytes = std::size_t{512} << 20;

// The text of a report file's bytes: only the bytes before the first zero byte count; a
// leading UTF-8 byte-order mark is dropped; the rest is read as UTF-8 when it is valid
// UTF-8, otherwise as Windows-1251. Every CR LF, lone CR and lone LF becomes one "\n".
[[nodiscard]] Text report_text_from_bytes(std::string_view bytes);

struct LoadedFile {
  Text text;                  // empty when `error` is set
  std::optional<Text> error;  // "Cannot open file <name>" or "Text exceeds memo capacity"
};

// Reads the whole file at `path` and closes it at once.
[[nodiscard]] LoadedFile load_report_file(const std::filesystem::path& path);

}  // namespace vorlaks
