// Bytes to text and back, at the edges of the program (files, arguments, standard input,
// output). Every byte that becomes text goes through `decode_bytes`, so a code page is added
// in this file alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "decoder/text.h"

namespace vorlaks {

// The code pages the program reads.
enum class CodePage {
  kUtf8,
  kWindows1251,  // the Cyrillic code page of files written on Windows
};

// What `decode_bytes` makes of CR and LF.
enum class LineEnds {
  kKept,    // characters like any other
  kFolded,  // every CR LF and every lone CR becomes one "\n", as report files are read
};

// True when `bytes` are well-formed UTF-8: no overlong forms, surrogates, code points past
// U+10FFFF, cut-off sequences or stray bytes.
[[nodiscard]] bool is_utf8(std::string_view bytes);

// How the program reads bytes whose code page nobody tells it: UTF-8 when they are
// well-formed UTF-8, else Windows-1251. code_page_of("Погода") is kUtf8;
// code_page_of("\xCF\xEE") is kWindows1251.
[[nodiscard]] CodePage code_page_of(std::string_view bytes);

// How many of `bytes`, which more bytes follow, can be decoded before those are known: all
// but a UTF-8 sequence that the end cuts off, and but a final CR, which may be the first half
// of a CR LF. decodable_length("AB\r", kUtf8) is 2; decodable_length("A\xD0", kUtf8) is 1.
[[nodiscard]] std::size_t decodable_length(std::string_view bytes, CodePage code_page);

// Writes the characters of `bytes` read in `code_page` at `out`, as UTF-16 (char16_t) or as
// UTF-32 (char32_t), and returns the end of what was written; one unit of room per byte
// always suffices. In Windows-1251 byte 0x98, which the code page leaves undefined, reads as
// U+0098. Read as UTF-8, a byte that begins no well-formed sequence reads as U+FFFD (bytes
// that `code_page_of` took for UTF-8 have none). decode_bytes("A\r\nБ", kUtf8,
// kFolded, out) writes u"A\nБ".
template <typename Unit>
Unit* decode_bytes(std::string_view bytes, CodePage code_page, LineEnds line_ends, Unit* out);

extern template char16_t* decode_bytes(std::string_view, CodePage, LineEnds, char16_t*);
extern template char32_t* decode_bytes(std::string_view, CodePage, LineEnds, char32_t*);

// The characters of `bytes` in the code page `code_page_of` chooses, CR and LF kept.
[[nodiscard]] Text decode_text(std::string_view bytes);

// As `decode_text`, into `out` (its old content replaced), reusing its storage: for
// loops over many lines.
void decode_text_into(std::string_view bytes, Text& out);

// The same in the code page given, as the lines of a file whose code page is decided once.
void decode_text_into(std::string_view bytes, CodePage code_page, Text& out);

// UTF-8 of `text`; a character that has no UTF-8 form (a surrogate, or past U+10FFFF)
// becomes U+FFFD.
[[nodiscard]] std::string to_utf8(TextView text);
void append_utf8(std::string& out, TextView text);

// The number of bytes of the UTF-8 of `text`, as `to_utf8` writes it.
[[nodiscard]] std::size_t utf8_size(TextView text);

// Writes the UTF-8 of `text` at `dest`, which has room for `utf8_size(text)` bytes (four
// per character always suffice); returns the end of what was written.
char* put_utf8(char* dest, TextView text);

// Writes the UTF-8 of one character at `dest`, which has room for four bytes; returns the
// end of what was written. A character that has no UTF-8 form becomes U+FFFD.
inline char* put_utf8(char* dest, char32_t c) {
  if (c < 0x80) {
    *dest++ = static_cast<char>(c);
    return dest;
  }
  if (c < 0x800) {  // Cyrillic among them: two bytes
    *dest++ = static_cast<char>(0xC0 | (c >> 6));
    *dest++ = static_cast<char>(0x80 | (c & 0x3F));
    return dest;
  }
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x10000) {
    *dest++ = static_cast<char>(0xE0 | (c >> 12));
    *dest++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  } else {
    *dest++ = static_cast<char>(0xF0 | (c >> 18));
    *dest++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *dest++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  *dest++ = static_cast<char>(0x80 | (c & 0x3F));
  return dest;
}

}  // namespace vorlaks
