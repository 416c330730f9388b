// Bytes to text and back, at the edges of the program (files, arguments, output).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/text.h"

namespace vorlaks {

// The characters of well-formed UTF-8; nothing when the bytes are not (overlong forms,
// surrogates, code points past U+10FFFF and cut-off sequences are not).
[[nodiscard]] std::optional<Text> decode_utf8(std::string_view bytes);

// True when `bytes` are well-formed UTF-8 by the rules of `decode_utf8`; nothing is decoded.
[[nodiscard]] bool is_utf8(std::string_view bytes);

// The character of one Windows-1251 byte.
[[nodiscard]] char32_t windows1251_character(unsigned char byte);

// Windows-1251, the Cyrillic code page of files written on Windows; byte 0x98, which the
// code page leaves undefined, reads as U+0098.
[[nodiscard]] Text decode_windows1251(std::string_view bytes);

// UTF-8 when the bytes are valid UTF-8, else Windows-1251.
[[nodiscard]] Text decode_text(std::string_view bytes);

// As `decode_text`, into `out` (its old content replaced), reusing its storage: for
// loops over many lines.
void decode_text_into(std::string_view bytes, Text& out);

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
