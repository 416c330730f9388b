/*
 * Checks how figures and times are worded by calling the word helpers directly, with no remark
 * reader in between.
 */
#include "decoder/full/remark_words.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorlaks {
namespace {

TEST(RemarkWords, FiguresAreWrittenWithoutLosingTheSignOrADigit) {
  EXPECT_EQ(TextView(Figures::tenths(156)), U"15,6");
  EXPECT_EQ(TextView(Figures::tenths(5)), U"0,5");
  EXPECT_EQ(TextView(Figures::tenths(-5)), U"-0,5");
  EXPECT_EQ(TextView(Figures::tenths(0)), U"0,0");
  // The magnitude 2147483648 does not fit in 32 signed bits, so negating the value in its own type
  // would overflow.
  EXPECT_EQ(TextView(Figures::tenths(std::numeric_limits<std::int32_t>::min())), U"-214748364,8");
  EXPECT_EQ(TextView(Figures::whole(996)), U"996");
  EXPECT_EQ(TextView(Figures::whole(0)), U"0");
  EXPECT_EQ(TextView(Figures::whole(std::numeric_limits<std::int32_t>::min())), U"-2147483648");
}

TEST(RemarkWords, TimesAsRemarksGiveThem) {
  EXPECT_EQ(at_time(U"1251"), U"в 12:51");
  EXPECT_EQ(at_time(U"59"), U"в 59 мин.");
  EXPECT_EQ(at_time(U"60"), std::nullopt);
  EXPECT_EQ(at_time(U"5"), std::nullopt);
  EXPECT_EQ(at_time(U"125"), std::nullopt);
  // The digits are day, hour and minute, two each: 16, 13, 00. A zone must follow them, either Z
  // or UTC.
  EXPECT_EQ(day_time(U"161300Z"), U"16 числа в 13:00");
  EXPECT_EQ(day_time(U"311300UTC"), U"31 числа в 13:00");
  EXPECT_EQ(day_time(U"001300Z"), std::nullopt) << "day 0";
  EXPECT_EQ(day_time(U"161300"), std::nullopt) << "no zone";
}

}  // namespace
}  // namespace vorlaks
