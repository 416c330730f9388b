/*
 * Checks the small helpers that the readers build their sentences from: strict number parsing,
 * Russian number and unit formatting, clock times, plural forms, capitals, names and the reusable
 * Line buffer. Those that can meet bad input must return nullopt for it rather than a partial or
 * guessed value. The tests are independent of one another, and several probe the extremes of the
 * integer and floating-point types.
 */
#include "decoder/full/words.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "utf8.h"

namespace vorlaks {

using testing::to_utf8;
namespace {

// Leading zeros are allowed, signs and spaces are not. The limit is on length, not value: nine
// digits pass, and 1234567890 is refused although it would fit in 32 bits.
TEST(Words, NumbersAreReadStrictly) {
  EXPECT_EQ(digits_value(U"0996"), 996);
  EXPECT_EQ(digits_value(U"999999999"), 999999999);
  for (const TextView not_digits : {U"", U"+1", U" 1", U"1A", U"$FF", U"1234567890"}) {
    SCOPED_TRACE(to_utf8(not_digits));
    EXPECT_EQ(digits_value(not_digits), std::nullopt);
  }
  // The letter M is the only minus sign accepted here, and it needs digits after it.
  EXPECT_EQ(m_signed_value(U"M05"), -5);
  EXPECT_EQ(m_signed_value(U"12"), 12);
  EXPECT_EQ(m_signed_value(U"M"), std::nullopt);
  EXPECT_EQ(m_signed_value(U"-5"), std::nullopt);
}

// EXPECT_EQ compares doubles exactly, so parsing must give the same double as the literal 872.9,
// not merely a close one. A point needs a digit on both sides.
TEST(Words, APointIsTheDecimalPointWhateverTheLocale) {
  EXPECT_EQ(point_value(U"872.9"), 872.9);
  EXPECT_EQ(point_value(U"00.0"), 0.0);
  EXPECT_EQ(point_value(U"5"), 5.0);
  for (const TextView not_a_number : {U".5", U"5.", U"1,5", U"", U"1.2.3", U"1e3"}) {
    SCOPED_TRACE(to_utf8(not_a_number));
    EXPECT_EQ(point_value(not_a_number), std::nullopt);
  }
}

// An empty expected value means that decimal_text must refuse the number or the count of places.
struct DecimalCase {
  const char* why;
  double value;
  int decimals;
  std::optional<Text> expected;
};

TEST(Words, DecimalsAreWrittenWithAComma) {
  // 0.25 and 0.75 are exact in binary, so they are true ties and do test the half-to-even rule.
  // The sign has to be decided after rounding, or -0.04 would come out as -0,0.
  const DecimalCase cases[] = {
      {"one place", 1018.6, 1, U"1018,6"},
      {"two places, a leading zero", 0.45, 2, U"0,45"},
      {"rounded", 3.048, 1, U"3,0"},
      {"negative", -4.9, 1, U"-4,9"},
      {"halves to even, down", 0.25, 1, U"0,2"},
      {"halves to even, up", 0.75, 1, U"0,8"},
      {"a value that rounds to zero has no sign", -0.04, 1, U"0,0"},
      {"whole numbers have no comma", 995.9, 0, U"996"},
      {"not finite", std::numeric_limits<double>::infinity(), 1, std::nullopt},
      {"too many digits", 1e15, 1, std::nullopt},
      {"places out of range", 1, 4, std::nullopt},
  };
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(decimal_text(c.value, c.decimals), c.expected);
  }
  EXPECT_EQ(tenths_text(156), U"15,6");
  EXPECT_EQ(tenths_text(-5), U"-0,5");
  // The magnitude of this value does not fit in int64_t, so simply negating it first would
  // overflow.
  EXPECT_EQ(tenths_text(std::numeric_limits<std::int64_t>::min()), U"-922337203685477580,8");
}

// Heights go to the nearest ten metres, ranges are cut down to ten so that they never read better
// than reported. The same 4000 ft is 1220 m as the cloud base SCT040 in weather_remarks_test.cpp,
// but 1210 m as a range.
TEST(Words, UnitsConvertAsTheDefaultModeDoes) {
  EXPECT_EQ(speed_from_knots(39), U"20");
  EXPECT_EQ(speed_from_knots(35), U"18") << "35 kt is 18.005 m/s";
  EXPECT_EQ(height_from_feet(3000), U"910");
  EXPECT_EQ(height_from_feet(200), U"60");
  EXPECT_EQ(height_from_feet(std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(range_from_feet(6000), U"1820") << "1828.8 m, cut";
  EXPECT_EQ(range_from_feet(4000), U"1210") << "1219.2 m: rounding would give 1220";
  EXPECT_EQ(range_from_feet(20), U"0");
  EXPECT_EQ(range_from_feet(std::numeric_limits<double>::infinity()), std::nullopt);
}

// Hour 24 is valid only with minutes 00.
TEST(Words, ClockTimes) {
  EXPECT_EQ(clock_text(U"1251"), U"12:51");
  EXPECT_EQ(clock_text(U"0000"), U"00:00");
  EXPECT_EQ(clock_text(U"2400"), U"24:00") << "the end of a day";
  for (const TextView not_a_time : {U"2401", U"2500", U"1260", U"125", U"12:5", U"12510"}) {
    SCOPED_TRACE(to_utf8(not_a_time));
    EXPECT_EQ(clock_text(not_a_time), std::nullopt);
  }
}

struct PluralCase {
  std::int64_t n;
  TextView form;
};

// The last two digits are checked before the last one: 11 to 14 take the third form, so 111
// differs from 101 and 21. The sign is ignored, and the minimum must get through without being
// negated in its own type.
TEST(Words, NounsAgreeWithTheirCount) {
  const PluralCase cases[] = {
      {0, U"баллов"},
      {1, U"балл"},
      {2, U"балла"},
      {4, U"балла"},
      {5, U"баллов"},
      {11, U"баллов"},
      {12, U"баллов"},
      {14, U"баллов"},
      {21, U"балл"},
      {22, U"балла"},
      {25, U"баллов"},
      {111, U"баллов"},
      {101, U"балл"},
      {-1, U"балл"},
      {-3, U"балла"},
      {std::numeric_limits<std::int64_t>::min(), U"баллов"},  // its magnitude ends in 808
  };
  for (const PluralCase& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(plural_form(c.n, U"балл", U"балла", U"баллов"), c.form);
  }
}

// The letter ё needs its own handling: in Unicode it lies outside the run from а to я and at a
// different distance from its capital.
TEST(Words, SentencesOpenWithACapital) {
  EXPECT_EQ(capitalized(U"кучево-дождевые облака."), U"Кучево-дождевые облака.");
  EXPECT_EQ(capitalized(U"ёлка"), U"Ёлка");
  EXPECT_EQ(capitalized(U"я"), U"Я") << "the last small letter";
  EXPECT_EQ(capitalized(U"abc"), U"Abc");
  EXPECT_EQ(capitalized(U"Уже"), U"Уже");
  EXPECT_EQ(capitalized(U"5 м"), U"5 м");
  EXPECT_EQ(capitalized(U""), U"");
}

// A line is written and rewritten in the same room: it must never show a character of an
// earlier line, nor lose one of its own when the room grows under it.
TEST(Words, ALineInKeptRoomIsExactlyWhatWasWrittenLast) {
  Line line;
  Text expected;
  // The pieces are six letters and one, so the text reaches 1050 characters.
  for (int i = 0; i < 300; ++i) {  // past several growths of the room
    const TextView piece = i % 2 == 0 ? TextView(U"ветер ") : TextView(U"Ю");
    line.append(piece);
    expected.append(piece);
  }
  EXPECT_EQ(TextView(line), expected);
  line.assign(U"Горы закрыты");
  line.push_back(U'.');
  EXPECT_EQ(TextView(line), U"Горы закрыты.") << "a shorter line after a longer one";
  // Four characters keep just "Горы"; the old tail must not reappear behind the new text.
  line.resize(4);
  line.append(U" открыты.");
  EXPECT_EQ(TextView(line), U"Горы открыты.") << "cut, then written on";
  // Releasing hands the text over and must leave the line readable as empty.
  EXPECT_EQ(line.release(), U"Горы открыты.");
  EXPECT_EQ(TextView(line), U"") << "the room went with the text";
}

TEST(Words, Names) {
  EXPECT_EQ(compass_name(U"NE"), U"северо-восток");
  EXPECT_EQ(compass_name(U"NNE"), std::nullopt);
  EXPECT_EQ(cloud_type_name(U"TCU"), U"мощные кучевые");
  EXPECT_EQ(cloud_type_name(U"XX"), std::nullopt);
}

}  // namespace
}  // namespace vorlaks
