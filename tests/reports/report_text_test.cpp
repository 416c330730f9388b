#include "reports/report_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlaks {
namespace {

constexpr std::size_t kParagraph = FileBoxParagraphs::kParagraphUnits;

struct ConversionCase {
  const char* why;
  FileTextView units;
  TextView characters;
};

TEST(ReportText, UnitsAndCharacters) {
  const ConversionCase cases[] = {
      {"nothing", u"", U""},
      {"the basic plane, one unit a character", u"Погода ABCD", U"Погода ABCD"},
      {"a surrogate pair is one character", u"A𝄞B", U"A𝄞B"},
      {"a pair after a run of plain units", u"0123456789ABCDEF0123456789ABCDEF0123456789𝄞",
       U"0123456789ABCDEF0123456789ABCDEF0123456789𝄞"},
      {"a pair at the end of a block of units", u"0123456789ABCDEF0123456789ABCDE𝄞X",
       U"0123456789ABCDEF0123456789ABCDE𝄞X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(to_text(c.units), c.characters);
    EXPECT_EQ(to_file_text(c.characters), c.units);
    EXPECT_EQ(characters_in(c.units), c.characters.size());
  }
}

TEST(ReportText, WhatHasNoOtherFormBecomesAReplacementCharacter) {
  // Lone surrogates only come from typing; each is one character.
  EXPECT_EQ(to_text(u"A\xD800"
                    u"B\xDC00"),
            U"A\uFFFDB\uFFFD");
  EXPECT_EQ(characters_in(u"A\xD800"
                          u"B\xDC00"),
            4u);
  EXPECT_EQ(characters_in(u"\xDC00\xD800"), 2u) << "a low surrogate before a high one is no pair";
  EXPECT_EQ(to_file_text(std::u32string{U'A', 0xD800, 0x110000}), u"A\uFFFD\uFFFD");
}

struct ParagraphCase {
  const char* why;
  std::u16string text;   // a loaded file's text
  std::u16string given;  // what the file box is given
};

TEST(FileBoxParagraphs, LineEndsBecomeLineSeparatorsInParagraphsOfSomeThousandUnits) {
  const std::u16string full(kParagraph, u'X');
  const std::u16string short_of_full(kParagraph - 1, u'X');
  const ParagraphCase cases[] = {
      {"nothing", u"", u""},
      {"a short text is one paragraph", u"A\nB\n\n", u"A\u2028B\u2028\u2028"},
      {"the first line end a paragraph's length in ends the paragraph", full + u"\nY\nZ",
       full + u"\nY\u2028Z"},
      {"one unit short, the line end separates lines", short_of_full + u"\nY\nZ",
       short_of_full + u"\u2028Y\nZ"},
      {"the next paragraph counts from its own beginning", full + u"\n" + full + u"\nZ\n",
       full + u"\n" + full + u"\nZ\u2028"},
      {"characters that end lines of their own stay as they are", u"A\u2028B\u2029C\nD",
       u"A\u2028B\u2029C\u2028D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Given whole, and in pieces that end anywhere.
    for (const std::size_t piece : {c.text.size() + 1, std::size_t{1}, std::size_t{7}}) {
      SCOPED_TRACE("pieces of " + std::to_string(piece));
      FileBoxParagraphs paragraphs;
      std::u16string given(c.text.size(), u'?');
      for (std::size_t at = 0; at < c.text.size(); at += piece) {
        paragraphs.put(FileTextView(c.text).substr(at, piece), given.data() + at);
      }
      EXPECT_TRUE(given == c.given);
    }
  }
}

}  // namespace
}  // namespace vorlaks
