// The JSON-lines writer's strings, character by character: what it writes, and that a JSON
// library writes the very same bytes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cli/output.h"
#include "reports/encoding.h"

namespace vorlaks::cli {
namespace {

std::string json_string(TextView text) {
  std::string out(json_string_room(text.size()), '\0');
  out.resize(static_cast<std::size_t>(put_json_string(out.data(), text) - out.data()));
  return out;
}

struct EscapeCase {
  const char* why;
  TextView text;
  std::string json;
};

TEST(JsonString, EscapesWhatJsonMustAndWritesTheRestAsUtf8) {
  const EscapeCase cases[] = {
      {"nothing", U"", R"("")"},
      {"plain text", U"METAR ABCD 301230Z", R"("METAR ABCD 301230Z")"},
      // Escapes.
      {"the quote and the backslash", U"A\"B\\C", R"("A\"B\\C")"},
      {"the short forms", U"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {"other controls in lower-case hex, the first and the last", U"\x01\x1f\x0b",
       R"("\u0001\u001f\u000b")"},
      {"the zero character", std::u32string_view(U"A\0B", 3), R"("A\u0000B")"},
      // Written as they are.
      {"the space, the first character past the controls", U" ", R"(" ")"},
      {"DEL and the slash", U"\x7f/", "\"\x7f/\""},
      {"Cyrillic, two bytes each", U"Погода", R"("Погода")"},
      {"U+0098, which Windows-1251 byte 0x98 reads as", U"\x98", "\"\xC2\x98\""},
      {"three bytes", U"€", R"("€")"},
      {"outside the basic plane, four bytes", U"\U0001F600", "\"\xF0\x9F\x98\x80\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(json_string(c.text), c.json);
    EXPECT_EQ(nlohmann::json(to_utf8(c.text)).dump(), c.json) << "as the JSON library writes it";
  }
}

TEST(JsonString, CharactersWithoutUtf8BecomeTheReplacementCharacter) {
  // A surrogate or a code point past U+10FFFF cannot come from decoded bytes, but a text
  // may hold one; it is written as U+FFFD, as UTF-8 output writes it everywhere.
  const char32_t surrogate[] = {U'A', 0xD800, U'B'};
  const char32_t too_large[] = {0x110000};
  EXPECT_EQ(json_string({surrogate, 3}),
            "\"A\xEF\xBF\xBD"
            "B\"");
  EXPECT_EQ(json_string({too_large, 1}), "\"\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace vorlaks::cli
