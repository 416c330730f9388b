// Reading report files into text: whole, in pieces for the file box, or line by line for the
// bulletin splitter.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "decoder/text.h"
#include "line_reader.h"
#include "report_text.h"

namespace vorlaks {

// The most bytes the file box takes; a larger file is refused whole with
// "Text exceeds memo capacity", well before it could exhaust memory.
inline constexpr std::size_t kMaxReportTextBytes = std::size_t{512} << 20;

// The text of a report file's bytes: only the bytes before the first zero byte count; a
// leading UTF-8 byte-order mark is dropped; the rest is read as UTF-8 when it is valid
// UTF-8, otherwise as Windows-1251. Every CR LF, lone CR and lone LF becomes one "\n".
[[nodiscard]] FileText report_text_from_bytes(std::string_view bytes);

struct LoadedFile {
  FileText text;              // empty when `error` is set
  std::optional<Text> error;  // "Cannot open file <name>" or "Text exceeds memo capacity"
};

// Reads the whole file at `path` into the text `report_text_from_bytes` makes of its bytes,
// and closes it at once.
[[nodiscard]] LoadedFile load_report_file(const std::filesystem::path& path);

// Handed the next piece of a file's text; the view stays valid only while the handler runs.
using TextPieceHandler = std::function<void(FileTextView piece)>;

// The text of the report file at `path`, the very text `load_report_file` gives, handed to
// `on_piece` in pieces of about `block` units that end anywhere, so that the whole text is
// never held beside what the handler makes of it. A first pass over the file takes the
// code-page decision, a second decodes. Nothing when the file was read to its end; else
// "Cannot open file <name>" (also when a read fails half-way, after the pieces before it) or
// "Text exceeds memo capacity".
[[nodiscard]] std::optional<Text> read_report_file(const std::filesystem::path& path,
                                                   const TextPieceHandler& on_piece,
                                                   std::size_t block = kLineBlock);

// Handed each line of a text, without its line end.
using TextLineHandler = std::function<void(TextView line)>;

// The lines of the report file at `path`, the very lines of the text `load_report_file`
// gives, read in blocks so that memory does not grow with the file: a first pass over the
// file takes the code-page decision, a second hands `on_line` each line. A text that ends
// with a line end has no empty last line. Nothing when the file was read to its end, else
// "Cannot open file <name>" (also when a read fails half-way, after the lines before it).
[[nodiscard]] std::optional<Text> read_report_file_lines(const std::filesystem::path& path,
                                                         const TextLineHandler& on_line);

// The lines of a stream such as standard input, which cannot be read twice: each line is
// read as UTF-8 when it is valid UTF-8, else as Windows-1251; a leading UTF-8 byte-order
// mark is dropped; every CR LF, lone CR and lone LF ends a line. A failed read ends the
// stream.
void read_stream_lines(int fd, const TextLineHandler& on_line);

}  // namespace vorlaks
