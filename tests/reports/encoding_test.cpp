#include "reports/encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reports/report_text.h"

namespace vorlaks {
namespace {

using namespace std::string_view_literals;

constexpr CodePage kUtf8 = CodePage::kUtf8;
constexpr CodePage k1251 = CodePage::kWindows1251;
constexpr LineEnds kKept = LineEnds::kKept;
constexpr LineEnds kFolded = LineEnds::kFolded;

struct DecodeCase {
  const char* why;
  std::string_view bytes;
  CodePage code_page;
  LineEnds line_ends;
  FileTextView text;
};

template <typename Unit>
std::basic_string<Unit> decoded(const DecodeCase& c) {
  std::basic_string<Unit> out(c.bytes.size(), Unit{});
  out.resize(static_cast<std::size_t>(decode_bytes(c.bytes, c.code_page, c.line_ends, out.data()) -
                                      out.data()));
  return out;
}

TEST(DecodeBytes, WritesTheSameCharactersAsUtf16AndAsUtf32) {
  const DecodeCase cases[] = {
      {"UTF-8 Cyrillic", "Погода", kUtf8, kKept, u"Погода"},
      {"a character outside the basic plane: two units of UTF-16", "\xF0\x9D\x84\x9E", kUtf8, kKept,
       u"𝄞"},
      {"the highest code point", "\xF4\x8F\xBF\xBF", kUtf8, kKept, u"\U0010FFFF"},
      // Line ends.
      {"CR and LF kept as they are", "A\r\nB\rC", kUtf8, kKept, u"A\r\nB\rC"},
      {"CR LF and lone CR folded", "A\r\nB\rC\n", kUtf8, kFolded, u"A\nB\nC\n"},
      {"CR CR LF folded into two line ends", "A\r\r\nB", k1251, kFolded, u"A\n\nB"},
      {"a CR after a run of plain bytes", "0123456789ABCDEF0123\r\n", kUtf8, kFolded,
       u"0123456789ABCDEF0123\n"},
      // Windows-1251.
      {"А to я", "\xC0\xDF\xE0\xFF", k1251, kKept, u"АЯая"},
      {"the characters listed one by one", "\x80\xA0\xA8\xB8\xB9", k1251, kKept, u"Ђ\u00A0Ёё№"},
      {"0x98, undefined in the code page, reads as U+0098", "\x98", k1251, kKept, u"\u0098"},
      // Bytes that are no UTF-8 (a file changed between the decision and the reading).
      {"an overlong form: U+FFFD a byte", "\xC0\xAF", kUtf8, kKept, u"\uFFFD\uFFFD"},
      {"a UTF-8 surrogate", "\xED\xA0\x80", kUtf8, kKept, u"\uFFFD\uFFFD\uFFFD"},
      {"a sequence cut off at the end", "A\xE2\x82", kUtf8, kKept, u"A\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", kUtf8, kKept, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(decoded<char16_t>(c), c.text);
    EXPECT_EQ(decoded<char32_t>(c), to_text(c.text));
  }
}

TEST(DecodeText, ChoosesTheCodePageAndKeepsLineEnds) {
  EXPECT_EQ(decode_text("Погода\r\n"), U"Погода\r\n");
  EXPECT_EQ(decode_text("\xCF\xEE\xE3\xEE\xE4\xE0\r\n"), U"Погода\r\n")
      << "not UTF-8: Windows-1251";
  EXPECT_EQ(decode_text(""), U"");
}

struct DecodableCase {
  const char* why;
  std::string_view bytes;
  CodePage code_page;
  std::size_t length;
};

TEST(DecodableLength, HoldsBackWhatTheNextBytesMayComplete) {
  const DecodableCase cases[] = {
      {"nothing", "", kUtf8, 0},
      {"plain bytes are whole", "ABC", kUtf8, 3},
      {"a final CR may begin a CR LF", "AB\r", kUtf8, 2},
      {"a CR LF pair is whole", "A\r\n", kUtf8, 3},
      {"a two-byte sequence cut after one byte", "A\xD0", kUtf8, 1},
      {"a whole two-byte sequence", "A\xD0\x9F", kUtf8, 3},
      {"a three-byte sequence cut after two bytes", "A\xE2\x82", kUtf8, 1},
      {"a whole three-byte sequence", "A\xE2\x82\xAC", kUtf8, 4},
      {"a four-byte sequence cut after three bytes", "A\xF0\x9D\x84", kUtf8, 1},
      {"a whole four-byte sequence", "A\xF0\x9D\x84\x9E", kUtf8, 5},
      {"stray continuation bytes are not held back", "A\x80\x80\x80\x80", kUtf8, 5},
      {"a CR before a cut-off sequence", "A\r\xD0", kUtf8, 1},
      {"in Windows-1251 every byte is a character", "A\xD0", k1251, 2},
      {"but a final CR", "A\xD0\r", k1251, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(decodable_length(c.bytes, c.code_page), c.length);
  }
}

}  // namespace
}  // namespace vorlaks
