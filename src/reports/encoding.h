// Bytes to text and back, at the edges of the program (files, arguments, output).
#pragma once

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

// UTF-8 of `text`; a character that has no UTF-8 form (a surrogate) becomes U+FFFD.
[[nodiscard]] std::string to_utf8(TextView text);
void append_utf8(std::string& out, TextView text);

}  // namespace vorlaks
