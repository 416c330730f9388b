// Bytes from a file or a pipe, read in large blocks: memory holds one block and what the
// reader has left of the one before (the longest line, when it reads lines), however long
// the input. A mapping would count every page of a large file as resident memory; blocks read
// with read() do not.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace vorlaks {

inline constexpr std::size_t kLineBlock = std::size_t{1} << 20;

// What a zero byte means: a byte of the text, or the end of what counts (as in report
// files, whose text ends before their first zero byte).
enum class ZeroByte { kIsText, kEndsInput };

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a leading UTF-8 byte-order mark is: bytes of the first line, or a mark to drop.
enum class ByteOrderMark { kIsText, kDropped };

// Handed the bytes read and not yet taken, and whether they run to the end of the input;
// returns how many of them, from the front, it takes, or nothing to stop reading. What it
// leaves is handed again at the next call, with the bytes read after it; at the end of the
// input, what it leaves is dropped.
using ByteBlockHandler =
    std::function<std::optional<std::size_t>(std::string_view bytes, bool at_end)>;

// Reads `fd` to its end, or with ZeroByte::kEndsInput to its first zero byte, `block` bytes
// at a time (more when the handler leaves a whole block), and hands `on_block` what was read
// after each read, the last time with `at_end` set; a byte-order mark that
// ByteOrderMark::kDropped drops is never handed. A read interrupted by a signal is tried
// again. Returns false when a read failed; what was read before was handed over.
[[nodiscard]] bool read_blocks(int fd, ZeroByte zero_byte, ByteOrderMark mark,
                               const ByteBlockHandler& on_block, std::size_t block = kLineBlock);

// Handed each line of bytes, without the "\n" that ends it; returns false to stop reading.
using ByteLineHandler = std::function<bool(std::string_view line)>;

// Reads as `read_blocks` does and hands `on_line` each line: the bytes up to a "\n" (a CR
// before it stays), and at the end the bytes after the last "\n" when there are any, so
// "A\nB" and "A\nB\n" both give "A" and "B", and "A\nB\0\nC" gives "A" and "B" when the zero
// byte ends the input. Returns false when a read failed; the lines before the failure were
// handed over.
[[nodiscard]] bool read_lines(int fd, ZeroByte zero_byte, ByteOrderMark mark,
                              const ByteLineHandler& on_line, std::size_t block = kLineBlock);

}  // namespace vorlaks
