#include "encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vorlaks {

namespace {

// Bytes 0x80 to 0xBF of Windows-1251; 0xC0 to 0xFF are А to я in order.
constexpr std::array<char16_t, 64> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

std::uint8_t byte_at(std::string_view bytes, std::size_t i) {
  return static_cast<std::uint8_t>(bytes[i]);
}

// Writes the characters of UTF-8 bytes that `is_utf8` accepted at `dest`, which has room
// for one per byte; returns how many.
std::size_t put_valid_utf8(std::string_view bytes, char32_t* dest) {
  char32_t* const begin = dest;
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const std::uint8_t b0 = byte_at(bytes, i);
    if (b0 < 0x80) {
      // ASCII runs are the common case: copy them without further tests.
      *dest++ = b0;
      ++i;
      continue;
    }
    const std::size_t extra = b0 < 0xE0 ? 1 : b0 < 0xF0 ? 2 : 3;
    char32_t c = b0 & (0x7Fu >> (extra + 1));
    for (std::size_t k = 1; k <= extra; ++k) c = (c << 6) | (byte_at(bytes, i + k) & 0x3Fu);
    *dest++ = c;
    i += extra + 1;
  }
  return static_cast<std::size_t>(dest - begin);
}

// Writes the characters of Windows-1251 bytes at `dest`, which has room for one per byte.
void put_windows1251_characters(std::string_view bytes, char32_t* dest) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t b = byte_at(bytes, i);
    if (b < 0x80) {
      dest[i] = b;
    } else if (b < 0xC0) {
      dest[i] = kWindows1251High[b - 0x80u];
    } else {
      dest[i] = 0x0410u + (b - 0xC0u);
    }
  }
}

}  // namespace

std::optional<Text> decode_utf8(std::string_view bytes) {
  if (!is_utf8(bytes)) return std::nullopt;
  Text out;
  out.resize(bytes.size());  // never more characters than bytes
  out.resize(put_valid_utf8(bytes, out.data()));
  return out;
}

bool is_utf8(std::string_view bytes) {
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    // Eight ASCII bytes at a time: the common case in report files.
    if (n - i >= 8) {
      std::uint64_t block = 0;
      std::memcpy(&block, bytes.data() + i, 8);
      if ((block & 0x8080808080808080u) == 0) {
        i += 8;
        continue;
      }
    }
    const std::uint8_t b0 = byte_at(bytes, i);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra = 0;
    std::uint8_t low = 0x80;   // bounds of the second byte, which rule out overlong forms,
    std::uint8_t high = 0xBF;  // surrogates and code points past U+10FFFF
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      extra = 2;
      if (b0 == 0xE0) low = 0xA0;
      if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3;
      if (b0 == 0xF0) low = 0x90;
      if (b0 == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (n - i <= extra) return false;
    const std::uint8_t b1 = byte_at(bytes, i + 1);
    if (b1 < low || b1 > high) return false;
    for (std::size_t k = 2; k <= extra; ++k) {
      if ((byte_at(bytes, i + k) & 0xC0u) != 0x80u) return false;
    }
    i += extra + 1;
  }
  return true;
}

char32_t windows1251_character(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kWindows1251High[byte - 0x80u];
  return 0x0410u + (byte - 0xC0u);
}

Text decode_windows1251(std::string_view bytes) {
  Text out;
  out.resize(bytes.size());
  put_windows1251_characters(bytes, out.data());
  return out;
}

Text decode_text(std::string_view bytes) {
  Text out;
  decode_text_into(bytes, out);
  return out;
}

void decode_text_into(std::string_view bytes, Text& out) {
  out.resize(bytes.size());
  if (is_utf8(bytes)) {
    out.resize(put_valid_utf8(bytes, out.data()));
  } else {
    put_windows1251_characters(bytes, out.data());
  }
}

std::size_t utf8_size(TextView text) {
  std::size_t size = 0;
  for (const char32_t c : text) {
    // A character with no UTF-8 form is written as U+FFFD, three bytes.
    size += 1 + static_cast<std::size_t>(c >= 0x80) + static_cast<std::size_t>(c >= 0x800) +
            static_cast<std::size_t>(c >= 0x10000 && c <= 0x10FFFF);
  }
  return size;
}

char* put_utf8(char* dest, TextView text) {
  for (const char32_t c : text) dest = put_utf8(dest, c);
  return dest;
}

void append_utf8(std::string& out, TextView text) {
  const std::size_t start = out.size();
  out.resize(start + utf8_size(text));
  put_utf8(out.data() + start, text);
}

std::string to_utf8(TextView text) {
  std::string out;
  append_utf8(out, text);
  return out;
}

}  // namespace vorlaks
