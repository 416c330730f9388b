#include "encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vorlaks {

namespace {

// Bytes 0x80 to 0xFF of Windows-1251: first the ones the code page lists one by one, then
// А to я in order.
constexpr std::array<char16_t, 128> kWindows1251High = [] {
  constexpr std::array<char16_t, 64> kListed = {
      0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
      0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
      0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
      0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
      0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
  };
  std::array<char16_t, 128> table{};
  for (std::size_t i = 0; i < kListed.size(); ++i) table[i] = kListed[i];
  for (std::size_t i = kListed.size(); i < table.size(); ++i) {
    table[i] = static_cast<char16_t>(u'А' + (i - kListed.size()));
  }
  return table;
}();

constexpr char32_t kReplacement = U'\uFFFD';

// Report files are mostly ASCII: runs of it are found eight bytes to a word, sixteen at a
// time, and copied in a loop that the compiler turns into vector operations, so that a
// hundred megabytes pass in a few hundredths of a second.
constexpr std::size_t kBlock = 16;
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// True when one of the eight bytes of `word` is `byte`.
bool holds_byte(std::uint64_t word, std::uint8_t byte) {
  const std::uint64_t x = word ^ (kOnes * byte);
  return ((x - kOnes) & ~x & kHighBits) != 0;
}

// The length of the run of ASCII bytes, CR aside when `stop_at_cr` is set, at the start of
// the `n` bytes at `in`, in whole blocks: the bytes after it are tested one by one.
std::size_t plain_run(const std::uint8_t* in, std::size_t n, bool stop_at_cr) {
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, in + i, sizeof first);
    std::memcpy(&second, in + i + sizeof first, sizeof second);
    if (((first | second) & kHighBits) != 0) break;
    if (stop_at_cr && (holds_byte(first, '\r') || holds_byte(second, '\r'))) break;
  }
  return i;
}

struct Utf8Sequence {
  char32_t character;
  std::size_t length;  // 0: no well-formed sequence
};

// The well-formed sequence of two to four bytes that begins at `in`, before `end`. Bounds
// on the second byte rule out overlong forms, surrogates and code points past U+10FFFF.
Utf8Sequence read_sequence(const std::uint8_t* in, const std::uint8_t* end) {
  const std::uint8_t lead = in[0];
  std::size_t extra = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  if (static_cast<std::size_t>(end - in) <= extra || in[1] < low || in[1] > high) return {0, 0};
  char32_t c = lead & (0x3Fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((in[k] & 0xC0u) != 0x80u) return {0, 0};
    c = (c << 6) | (in[k] & 0x3Fu);
  }
  return {c, extra + 1};
}

// Writes `c` as one unit, or as a surrogate pair in UTF-16.
char16_t* put_character(char16_t* out, char32_t c) {
  if (c > 0xFFFF) {
    c -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    return out;
  }
  *out++ = static_cast<char16_t>(c);
  return out;
}

char32_t* put_character(char32_t* out, char32_t c) {
  *out++ = c;
  return out;
}

const std::uint8_t* bytes_of(std::string_view bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

}  // namespace

bool is_utf8(std::string_view bytes) {
  const std::uint8_t* in = bytes_of(bytes);
  const std::uint8_t* const end = in + bytes.size();
  while (in != end) {
    in += plain_run(in, static_cast<std::size_t>(end - in), false);
    if (in == end) break;
    if (*in < 0x80) {
      ++in;
    } else {
      const std::size_t length = read_sequence(in, end).length;
      if (length == 0) return false;
      in += length;
    }
  }
  return true;
}

CodePage code_page_of(std::string_view bytes) {
  return is_utf8(bytes) ? CodePage::kUtf8 : CodePage::kWindows1251;
}

std::size_t decodable_length(std::string_view bytes, CodePage code_page) {
  std::size_t length = bytes.size();
  if (code_page == CodePage::kUtf8) {
    // The last byte that is no continuation byte, at most three back, begins the last
    // sequence; it is held back when the bytes after it are fewer than it announces.
    std::size_t lead = length;
    while (lead > 0 && length - lead < 4 && (bytes[lead - 1] & 0xC0) == 0x80) --lead;
    if (lead > 0) {
      const auto b = static_cast<std::uint8_t>(bytes[lead - 1]);
      const std::size_t announced = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      if (length - (lead - 1) < announced) length = lead - 1;
    }
  }
  if (length > 0 && bytes[length - 1] == '\r') --length;
  return length;
}

template <typename Unit>
Unit* decode_bytes(std::string_view bytes, CodePage code_page, LineEnds line_ends, Unit* out) {
  const bool fold = line_ends == LineEnds::kFolded;
  const std::uint8_t* in = bytes_of(bytes);
  const std::uint8_t* const end = in + bytes.size();
  while (in != end) {
    const std::size_t run = plain_run(in, static_cast<std::size_t>(end - in), fold);
    for (std::size_t i = 0; i < run; ++i) out[i] = in[i];
    in += run;
    out += run;
    if (in == end) break;
    const std::uint8_t b = *in;
    if (b == '\r' && fold) {
      *out++ = '\n';
      in += end - in > 1 && in[1] == '\n' ? 2 : 1;
    } else if (b < 0x80) {
      *out++ = b;
      ++in;
    } else if (code_page == CodePage::kWindows1251) {
      *out++ = kWindows1251High[b - 0x80u];
      ++in;
    } else {
      const Utf8Sequence sequence = read_sequence(in, end);
      out = put_character(out, sequence.length > 0 ? sequence.character : kReplacement);
      in += sequence.length > 0 ? sequence.length : 1;
    }
  }
  return out;
}

template char16_t* decode_bytes(std::string_view, CodePage, LineEnds, char16_t*);
template char32_t* decode_bytes(std::string_view, CodePage, LineEnds, char32_t*);

Text decode_text(std::string_view bytes) {
  Text out;
  decode_text_into(bytes, out);
  return out;
}

void decode_text_into(std::string_view bytes, Text& out) {
  decode_text_into(bytes, code_page_of(bytes), out);
}

void decode_text_into(std::string_view bytes, CodePage code_page, Text& out) {
  out.resize(bytes.size());
  char32_t* const end = decode_bytes(bytes, code_page, LineEnds::kKept, out.data());
  out.resize(static_cast<std::size_t>(end - out.data()));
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
