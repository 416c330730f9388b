/*
 * Checks the decoder's text and number helpers directly, without running a report through the
 * pass. Most tests feed a table of inputs to one helper and compare the result exactly, edge cases
 * included. Failure shows in two ways: the try_ forms return nullopt for input they cannot use,
 * while the plain forms throw DecodeFailure, whose message is compared word for word. Character
 * positions count from 1. The tests share no state and can run in any order.
 */
#include "decoder/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "decoder/failure.h"
#include "utf8.h"

namespace vorlaks {

using testing::to_utf8;
namespace {

// start counts from 1, and both numbers are signed because callers may pass values below the valid
// range.
struct SubstringCase {
  const char* why;
  TextView text;
  int start;
  int count;
  TextView expected;
};

// Out-of-range arguments give a shorter or empty piece, not a failure. A start below 1 is moved to
// 1 without shortening the count: start -1 with count 2 on "1214Z" still gives two characters,
// "12".
TEST(Text, SubstringClampsAsTheStagesExpect) {
  const SubstringCase cases[] = {
      {"plain piece", U"301230Z", 3, 2, U"12"},
      {"start below 1 counts as 1, count kept", U"1214Z", -1, 2, U"12"},
      {"start 0 counts as 1", U"ABC", 0, 2, U"AB"},
      {"count cut to what is left", U"ABC", 2, 10, U"BC"},
      {"start past the end", U"ABC", 4, 1, U""},
      {"negative count", U"ABC", 1, -1, U""},
      {"zero count", U"ABC", 1, 0, U""},
      {"empty text", U"", 1, 3, U""},
      {"Cyrillic counts characters", U"Погода", 2, 3, U"ого"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(substring(c.text, c.start, c.count), c.expected);
  }
}

// The piece to look for comes first and the text second. The result is the position of its first
// character, 9 for KT in "18015G25KT", and 0 means not found. char_is answers false for a position
// outside the text, so a caller needs no length check first.
TEST(Text, PositionOfAndCharacterTests) {
  EXPECT_EQ(position_of(U"KT", U"18015G25KT"), 9);
  EXPECT_EQ(position_of(U"G", U"18015KT"), 0);
  EXPECT_EQ(position_of(U"kt", U"18015KT"), 0) << "case-sensitive";
  EXPECT_TRUE(char_is(U"301230Z", 7, U'Z'));
  EXPECT_FALSE(char_is(U"", 0, U'Z')) << "a character the text does not have is not met";
  EXPECT_FALSE(char_is(U"Z", 2, U'Z'));
  EXPECT_FALSE(char_is(U"Z", -1, U'Z'));
}

struct IntCase {
  const char* why;
  TextView text;
  std::optional<std::int32_t> expected;
};

// Leading spaces are accepted but trailing ones are not, unlike the floating-point conversion
// below. Decimal digits must fit a signed 32-bit number, while hex fills the 32 bits directly, so
// $FFFFFFFF is -1 and not an overflow.
TEST(Text, IntegerConversion) {
  const IntCase cases[] = {
      {"digits", U"12", 12},
      {"leading zeros", U"0007", 7},
      {"leading spaces", U"  5", 5},
      {"trailing space", U"5 ", std::nullopt},
      {"plus sign", U"+5", 5},
      {"minus sign", U"-5", -5},
      {"sign alone", U"-", std::nullopt},
      {"empty", U"", std::nullopt},
      {"spaces alone", U"  ", std::nullopt},
      {"letter", U"A0", std::nullopt},
      {"upper 32-bit edge", U"2147483647", 2147483647},
      {"past the upper edge", U"2147483648", std::nullopt},
      {"lower 32-bit edge", U"-2147483648", INT32_MIN},
      {"past the lower edge", U"-2147483649", std::nullopt},
      {"many leading zeros", U"000000000000000000012", 12},
      {"dollar hex", U"$1F", 31},
      {"0x hex", U"0x1f", 31},
      {"0X hex", U"0X10", 16},
      {"x hex", U"x10", 16},
      {"X hex", U"X10", 16},
      {"hex is read as 32 bits", U"$FFFFFFFF", -1},
      {"hex past 32 bits", U"$100000000", std::nullopt},
      {"hex prefix alone", U"0x", std::nullopt},
      {"no sign before hex", U"-$1", std::nullopt},
      {"no decimal separator", U"1.5", std::nullopt},
      {"no exponent", U"1E2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(try_to_int(c.text), c.expected);
  }
}

TEST(Text, UnguardedIntegerConversionNamesThePiece) {
  try {
    // The result is dropped on purpose, since only the exception matters. If nothing is thrown,
    // the FAIL below keeps the test from passing silently.
    static_cast<void>(to_int(U"A0"));
    FAIL() << "no failure";
  } catch (const DecodeFailure& f) {
    EXPECT_EQ(to_utf8(f.message()), "'A0' is not a valid integer value");
  }
}

struct DoubleCase {
  const char* why;
  TextView text;
  char32_t separator;
  std::optional<double> expected;
};

// The given separator replaces the point and is not an extra choice, so "2.5" fails when the
// separator is a comma. The two ends of the range differ: 1E400 is too large for a double and
// gives nullopt, while 1E-400 is too small and becomes 0.
TEST(Text, FloatingPointConversion) {
  const DoubleCase cases[] = {
      {"digits", U"15", U'.', 15},
      {"leading and trailing spaces", U" 15 ", U'.', 15},
      {"separator", U"2.5", U'.', 2.5},
      {"trailing separator", U"5.", U'.', 5},
      {"leading separator", U".5", U'.', 0.5},
      {"separator alone", U".", U'.', std::nullopt},
      {"two separators", U"1.2.3", U'.', std::nullopt},
      {"separator is a parameter", U"2,5", U',', 2.5},
      {"the other separator fails", U"2.5", U',', std::nullopt},
      {"negative", U"-3", U'.', -3},
      {"plus", U"+3", U'.', 3},
      {"exponent", U"1E9", U'.', 1e9},
      {"lower-case exponent with sign", U"25e-1", U'.', 2.5},
      {"exponent without digits", U"1E", U'.', std::nullopt},
      {"overflowing exponent", U"1E400", U'.', std::nullopt},
      {"huge exponent", U"1E99999999999999999999", U'.', std::nullopt},
      {"underflow becomes zero", U"1E-400", U'.', 0},
      {"zero with a huge exponent", U"0E99999", U'.', 0},
      {"slashes", U"//", U'.', std::nullopt},
      {"empty", U"", U'.', std::nullopt},
      {"letter", U"P1500", U'.', std::nullopt},
      {"no hex", U"0x10", U'.', std::nullopt},
      {"no infinity", U"INF", U'.', std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(try_to_double(c.text, c.separator), c.expected);
  }
}

// The halves tell the rounding rules apart: rounding half up would turn 2.5 into 3, and half to
// even gives 2. For truncation the negative value matters, as rounding down would make -2.7 into
// -3.
TEST(Text, RoundingIsHalfToEvenAndTruncationTowardZero) {
  EXPECT_EQ(round_half_even(2.5), 2);
  EXPECT_EQ(round_half_even(3.5), 4);
  EXPECT_EQ(round_half_even(-2.5), -2);
  EXPECT_EQ(round_half_even(7.5), 8);
  EXPECT_EQ(truncate(2.7), 2);
  EXPECT_EQ(truncate(-2.7), -2);
}

// No sign may appear on zero and no exponent on large values; 1e20 is beyond 64-bit integers and
// still needs all its digits. tens_text takes a number of tens and writes the units, so 3.0 gives
// "30", but zero stays "0" and not "00".
TEST(Text, IntegerTextIsExactAndPlain) {
  EXPECT_EQ(integer_text(-0.0), U"0");
  EXPECT_EQ(integer_text(-30.0), U"-30");
  EXPECT_EQ(integer_text(1e20), U"100000000000000000000");
  EXPECT_EQ(integer_text(std::int64_t{-7}), U"-7");
  EXPECT_EQ(tens_text(3.0), U"30");
  EXPECT_EQ(tens_text(0.0), U"0");
  EXPECT_EQ(tens_text(-3.0), U"-30");
  // Infinity has no digits to write: the try_ form reports that as nullopt, whereas NaN below
  // makes the plain form throw.
  EXPECT_EQ(try_integer_text(std::numeric_limits<double>::infinity()), std::nullopt);
  try {
    static_cast<void>(integer_text(std::nan("")));
    FAIL() << "no failure";
  } catch (const DecodeFailure& f) {
    EXPECT_EQ(f.message(), U"Invalid floating point operation");
  }
}

// Zero divided by zero has a message of its own, so the numerator has to be looked at as well as
// the divisor.
TEST(Text, DivisionByZeroFailsWithTheSystemsMessages) {
  EXPECT_EQ(divide(1, 4), 0.25);
  try {
    static_cast<void>(divide(1, 0));
    FAIL();
  } catch (const DecodeFailure& f) {
    EXPECT_EQ(f.message(), U"Floating point division by zero");
  }
  try {
    static_cast<void>(divide(0, 0));
    FAIL();
  } catch (const DecodeFailure& f) {
    EXPECT_EQ(f.message(), U"Invalid floating point operation");
  }
}

// Only the last character decides. Letters and digits have codes above that of '.', and ')' lies
// below it, so "(x)" gets no stop. Text that already ends in a stop gets no second one, and empty
// text, having no last character, stays empty.
TEST(Text, ErrorBoxAddsAFullStopAfterLettersAndDigitsOnly) {
  EXPECT_EQ(error_box_text(U"'A0' is not a valid integer value"),
            U"'A0' is not a valid integer value.");
  EXPECT_EQ(error_box_text(U"Cannot open file 7"), U"Cannot open file 7.");
  EXPECT_EQ(error_box_text(U"Done."), U"Done.");
  EXPECT_EQ(error_box_text(U"(x)"), U"(x)") << "')' comes before '.'";
  EXPECT_EQ(error_box_text(U""), U"");
}

}  // namespace
}  // namespace vorlaks
