// The full mode's vocabulary: numbers, times, names, the forms of groups and the line that
// readers write.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "decoder/full/clock.h"
#include "decoder/full/group_forms.h"
#include "decoder/full/line.h"
#include "decoder/full/names.h"
#include "decoder/full/numbers.h"
#include "decoder/full/reader_table.h"
#include "decoder/stages/visibility.h"
#include "utf8.h"

namespace vorlaks {

using testing::to_utf8;
namespace {

TEST(Words, NumbersAreReadStrictly) {
  // Leading zeros are allowed, and nine digits are the most accepted, a length that always fits in
  // 32 signed bits. Signs, spaces and letters refuse the whole text instead of ending the number
  // early.
  EXPECT_EQ(digits_value(U"0996"), 996);
  EXPECT_EQ(digits_value(U"999999999"), 999999999);
  for (const TextView not_digits : {U"", U"+1", U" 1", U"1A", U"$FF", U"1234567890"}) {
    SCOPED_TRACE(to_utf8(not_digits));
    EXPECT_EQ(digits_value(not_digits), std::nullopt);
  }
  // The minus sign is the letter M, as in M05 for -5. An M without digits and an ordinary minus
  // are both refused.
  EXPECT_EQ(m_signed_value(U"M05"), -5);
  EXPECT_EQ(m_signed_value(U"12"), 12);
  EXPECT_EQ(m_signed_value(U"M"), std::nullopt);
  EXPECT_EQ(m_signed_value(U"-5"), std::nullopt);
}

TEST(Words, APointIsTheDecimalPointWhateverTheLocale) {
  // The values are compared exactly, so the reading must give the same double as the literal does.
  // A point needs digits on both sides, and exponents are not accepted.
  EXPECT_EQ(point_value(U"872.9"), 872.9);
  EXPECT_EQ(point_value(U"00.0"), 0.0);
  EXPECT_EQ(point_value(U"5"), 5.0);
  for (const TextView not_a_number : {U".5", U"5.", U"1,5", U"", U"1.2.3", U"1e3"}) {
    SCOPED_TRACE(to_utf8(not_a_number));
    EXPECT_EQ(point_value(not_a_number), std::nullopt);
  }
}

struct DecimalCase {
  const char* why;
  double value;
  int decimals;
  std::optional<Text> expected;
};

TEST(Words, DecimalsAreWrittenWithAComma) {
  // 0.25 and 0.75 are exact in binary, so they are true halves and show the rounding rule: both go
  // to the even digit, 0,2 and 0,8. The sign must be decided after rounding, or -0.04 would come
  // out as "-0,0". The last three rows give nothing instead of a long or meaningless text.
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
  // The magnitude of this value is one more than the largest positive 64-bit number, so it cannot
  // be negated as it is.
  EXPECT_EQ(tenths_text(std::numeric_limits<std::int64_t>::min()), U"-922337203685477580,8");
}

TEST(Words, UnitsConvertAsTheDefaultModeDoes) {
  // 39 kt is 20.06 m/s. The 35 kt of the next line come so close to 18 that only a whole number is
  // expected.
  EXPECT_EQ(wind_line(U"Ветер", U"27039KT"), U"Ветер 270 градусов 20 м/с");
  EXPECT_EQ(wind_line(U"Ветер", U"27035KT"), U"Ветер 270 градусов 18 м/с") << "18.005 m/s";
  // Heights are given in tens of metres: 914.4 m becomes 910, and 60.96 m becomes 60.
  EXPECT_EQ(height_from_feet(3000), U"910");
  EXPECT_EQ(height_from_feet(200), U"60");
  EXPECT_EQ(height_from_feet(std::numeric_limits<double>::infinity()), std::nullopt);
  // Ranges are cut down to a ten, never rounded up, so a short one such as 20 ft (6.1 m) ends as
  // 0.
  EXPECT_EQ(range_from_feet(6000), U"1820") << "1828.8 m, cut";
  EXPECT_EQ(range_from_feet(4000), U"1210") << "1219.2 m: rounding would give 1220";
  EXPECT_EQ(range_from_feet(20), U"0");
  EXPECT_EQ(range_from_feet(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(Words, ClockTimes) {
  EXPECT_EQ(clock_text(U"1251"), U"12:51");
  EXPECT_EQ(clock_text(U"0000"), U"00:00");
  EXPECT_EQ(clock_text(U"2400"), U"24:00") << "the end of a day";
  // 24 is allowed as an hour with minutes 00 only. "12:5" has the right length of four, so the
  // length alone does not make a time: each character must be a digit.
  for (const TextView not_a_time : {U"2401", U"2500", U"1260", U"125", U"12:5", U"12510"}) {
    SCOPED_TRACE(to_utf8(not_a_time));
    EXPECT_EQ(clock_text(not_a_time), std::nullopt);
  }
}

struct PluralCase {
  std::int64_t n;
  TextView form;
};

TEST(Words, NounsAgreeWithTheirCount) {
  // The last two digits decide first: 11 to 14 take the third form, and so does 111. Otherwise the
  // last digit decides: 1 takes the first form, 2 to 4 the second, the others the third. Negative
  // counts go by their magnitude, which for the smallest value needs an unsigned type.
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

TEST(Words, SentencesOpenWithACapital) {
  EXPECT_EQ(capitalized(U"кучево-дождевые облака."), U"Кучево-дождевые облака.");
  // ё lies outside the range from а to я, so it needs a case of its own. Capitals, digits and an
  // empty text must come back unchanged.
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
  // The pieces have six characters and one, so the line grows to 1050 characters, and each step
  // compares the whole of it, not just the end.
  for (int i = 0; i < 300; ++i) {  // past several growths of the room
    const TextView piece = i % 2 == 0 ? TextView(U"ветер ") : TextView(U"Ю");
    line.append(piece);
    expected.append(piece);
  }
  EXPECT_EQ(TextView(line), expected);
  line.assign(U"Горы закрыты");
  line.push_back(U'.');
  EXPECT_EQ(TextView(line), U"Горы закрыты.") << "a shorter line after a longer one";
  // Keeps "Горы", four characters. What was cut off must not show through when the line is written
  // on.
  line.resize(4);
  line.append(U" открыты.");
  EXPECT_EQ(TextView(line), U"Горы открыты.") << "cut, then written on";
  line.clear();
  EXPECT_EQ(TextView(line), U"");
  // write_line() replaces the contents, joins its pieces and returns the count it was given, so
  // that a reader can end with it in a single statement.
  EXPECT_EQ(write_line(line, 2, U"горы ", U"закрыты"), 2);
  EXPECT_EQ(TextView(line), U"Горы закрыты.") << "a sentence: a capital and a full stop";
  EXPECT_EQ(write_line(line, 1, U"Облаков нет."), 1);
  EXPECT_EQ(TextView(line), U"Облаков нет.") << "no second full stop";
}

TEST(Words, Names) {
  EXPECT_EQ(compass_name(U"NE"), U"северо-восток");
  EXPECT_EQ(compass_name(U"NNE"), std::nullopt);
  EXPECT_EQ(cloud_type_name(U"TCU"), U"мощные кучевые");
  EXPECT_EQ(cloud_type_name(U"XX"), std::nullopt);
}

TEST(RemarkWords, FiguresAreWrittenWithoutLosingTheSignOrADigit) {
  EXPECT_EQ(TextView(Figures::tenths(156)), U"15,6");
  EXPECT_EQ(TextView(Figures::tenths(5)), U"0,5");
  EXPECT_EQ(TextView(Figures::tenths(-5)), U"-0,5");
  EXPECT_EQ(TextView(Figures::tenths(0)), U"0,0");
  EXPECT_EQ(TextView(Figures::tenths(std::numeric_limits<std::int32_t>::min())), U"-214748364,8");
  EXPECT_EQ(TextView(Figures::whole(996)), U"996");
  EXPECT_EQ(TextView(Figures::whole(0)), U"0");
  EXPECT_EQ(TextView(Figures::whole(std::numeric_limits<std::int32_t>::min())), U"-2147483648");
}

TEST(RemarkWords, TimesAsRemarksGiveThem) {
  // The last two numbers are the hour and the minute. Lone minutes up to 55 belong to hour 11, and
  // 56 or more to hour 10, since a remark tells of what has already happened. With 00:10 the hour
  // before wraps round to 23.
  const ObservationTime at_1155{14, 11, 55};
  const ObservationTime at_0010{14, 0, 10};
  EXPECT_EQ(at_time(U"1251", at_1155), U"в 12:51") << "a clock time as it is";
  EXPECT_EQ(at_time(U"05", at_1155), U"в 11:05") << "minutes of the observation's hour";
  EXPECT_EQ(at_time(U"55", at_1155), U"в 11:55") << "the observation's own minute";
  EXPECT_EQ(at_time(U"56", at_1155), U"в 10:56") << "a later minute is of the hour before";
  EXPECT_EQ(at_time(U"58", at_0010), U"в 23:58") << "the hour before midnight";
  EXPECT_EQ(at_time(U"59", {}), U"в 59 мин.") << "no time of the report: the minutes alone";
  EXPECT_EQ(at_time(U"60", at_1155), std::nullopt);
  EXPECT_EQ(at_time(U"5", at_1155), std::nullopt);
  EXPECT_EQ(at_time(U"125", at_1155), std::nullopt);
  EXPECT_EQ(day_time(U"161300Z"), U"16 числа в 13:00");
  EXPECT_EQ(day_time(U"011300Z"), U"1 числа в 13:00") << "a day without its leading zero";
  EXPECT_EQ(day_time(U"311300UTC"), U"31 числа в 13:00");
  EXPECT_EQ(day_time(U"001300Z"), std::nullopt) << "day 0";
  EXPECT_EQ(day_time(U"161300"), std::nullopt) << "no zone";
}

// ---- The forms of groups, read once for every reader ----

TEST(GroupForms, AWindGroupIsTakenApartOnce) {
  struct Case {
    const char* why;
    TextView group;
    bool wind;
    TextView direction, speed, gust;
  };
  // The direction takes exactly three characters, and the speed gets what is left before G or the
  // unit. So 27105KMH is direction 271 and speed 05, and a speed needs two or three digits. A wind
  // of slashes is still of the form, but all its parts are empty.
  const Case cases[] = {
      {"knots with a gust", U"18015G25KT", true, U"180", U"15", U"25"},
      {"metres per second", U"VRB03MPS", true, U"VRB", U"03", U""},
      {"three digits of speed", U"27105KMH", true, U"271", U"05", U""},
      {"a hundred knots", U"270100G120KT", true, U"270", U"100", U"120"},
      {"calm is of the form too", U"00000KT", true, U"000", U"00", U""},
      {"not reported", U"/////MPS", true, U"", U"", U""},
      {"past 360 is still of the form", U"40010KT", true, U"400", U"10", U""},
      {"one digit of speed", U"1805KT", false, {}, {}, {}},
      {"one digit of gust", U"18015G2KT", false, {}, {}, {}},
      {"wind shear", U"WS020/27045KT", false, {}, {}, {}},
      {"no unit", U"18015", false, {}, {}, {}},
      {"four digits of speed", U"1801000KT", false, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto wind = wind_group(c.group);
    // Ends the test on a mismatch, so the parts below are never read from an empty result.
    ASSERT_EQ(wind.has_value(), c.wind);
    if (!wind) continue;
    EXPECT_EQ(wind->direction, c.direction);
    EXPECT_EQ(wind->speed, c.speed);
    EXPECT_EQ(wind->gust, c.gust);
  }
  // The words of a wind check what the form does not: its direction.
  EXPECT_EQ(wind_line(U"Ветер", U"40010KT"), std::nullopt);
  EXPECT_EQ(wind_line(U"Ветер", U"00000KT"), U"Ветер: штиль");
  EXPECT_EQ(wind_line(U"Ветер", U"/////KT"), U"Ветер: не определён");
}

TEST(GroupForms, ACloudGroupIsTakenApartOnce) {
  struct Case {
    const char* why;
    TextView group;
    bool cloud;
    TextView amount;
    std::optional<std::int32_t> base;
    TextView rest;
  };
  // The amount is the first three characters, and the base is the next three as a plain number,
  // not converted: 020 is 20. A base of slashes is of the form but has no value. The base may be
  // absent only when the amount is slashes too, which is why ///CB is read and BKNCB is not.
  const Case cases[] = {
      {"amount, base and type", U"BKN020CB", true, U"BKN", 20, U"CB"},
      {"amount and base", U"FEW003", true, U"FEW", 3, U""},
      {"the base not observed", U"BKN///", true, U"BKN", std::nullopt, U""},
      {"the type not observed", U"OVC010///", true, U"OVC", 10, U"///"},
      {"the amount not observed", U"///015", true, U"///", 15, U""},
      {"nothing but the type observed", U"///CB", true, U"///", std::nullopt, U"CB"},
      {"nothing observed", U"//////", true, U"///", std::nullopt, U""},
      {"two digits of base", U"BKN02", false, {}, {}, {}},
      {"no base with an amount", U"BKNCB", false, {}, {}, {}},
      {"an amount that is none", U"XYZ020", false, {}, {}, {}},
      {"too short", U"SCT", false, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto cloud = cloud_group(c.group);
    ASSERT_EQ(cloud.has_value(), c.cloud);
    if (!cloud) continue;
    EXPECT_EQ(cloud->amount, c.amount);
    EXPECT_EQ(cloud->base, c.base);
    EXPECT_EQ(cloud->rest, c.rest);
  }
}

// ---- The table of readers, checked against the plain walk over its rows ----

// Reader k reads a group whose last character's code leaves k by 3, for k + 1 groups, so that
// which row answers shows in the count.
template <int K>
int reader(Groups groups, Line& line) {
  // Calls front() at once, so neither the table nor the model may ask a row when there are no
  // groups.
  const TextView group = groups.front();
  if (group.empty() || static_cast<int>(group.back()) % 3 != K % 3) return 0;
  line.assign(U"строка");
  return K + 1;
}

// Each row gives the first characters it serves, its reader and, where set, the shortest and
// longest group. Rows share first characters on purpose, so their order shows: readers 0 and 6
// would both take AB, and the first must win with a count of 1, not 7.
constexpr ReaderRow<LineReader> kModelRows[] = {
    {U"AB", reader<0>, 2, 3}, {U"B1", reader<1>},       {U"A", reader<2>, 1, 1},
    {U"C2", reader<3>, 4},    {U"ABC", reader<4>, 2},   {U"12", reader<5>, 3, 5},
    {U"A2", reader<6>},       {U"BC", reader<7>, 1, 6}, {U"1", reader<8>, 5, 5},
};
constexpr ReaderTable kModelTable(kModelRows);

// What the table must give: every row in order, asked when it may read the group.
int read_by_model(Groups groups, Line& line) {
  const TextView first = groups.front();
  for (const ReaderRow<LineReader>& row : kModelRows) {
    // The row's text is a set of single characters, not a prefix: "AB" serves groups that start
    // with A or with B. The test for an empty group must come first, because front() needs a
    // character.
    if (first.empty() || row.starts.find(first.front()) == TextView::npos) continue;
    if (first.size() < row.shortest || first.size() > row.longest) continue;
    // A reader that returns 0 does not end the search; the next fitting row is asked.
    if (const int taken = row.read(groups, line)) return taken;
  }
  return 0;
}

TEST(ReaderTable, AsksTheRowsThatThePlainWalkAsks) {
  // The fixed seed repeats the same groups on each run with the same library, so a failure can be
  // reproduced.
  std::mt19937 random(20261217);
  constexpr std::u32string_view kAlphabet = U"ABC12Ж/";
  // Lengths go from an empty group to 7, one past the largest limit set in the rows. Ж and the
  // slash start no row, so groups that nobody serves occur as well.
  std::uniform_int_distribution<std::size_t> length(0, 7);
  std::uniform_int_distribution<std::size_t> letter(0, kAlphabet.size() - 1);
  for (int n = 0; n < 20000; ++n) {
    Text group;
    for (std::size_t i = length(random); i > 0; --i) group.push_back(kAlphabet[letter(random)]);
    const TextView view = group;
    Line table_line;
    Line model_line;
    // Comparing counts is enough to compare rows, because each reader returns a different one.
    ASSERT_EQ(kModelTable.read(Groups(&view, 1), table_line),
              read_by_model(Groups(&view, 1), model_line))
        << to_utf8(group);
  }
  Line line;
  // Tested apart from the model, which takes the first group without checking that there is one.
  EXPECT_EQ(kModelTable.read({}, line), 0) << "no groups";
}

}  // namespace
}  // namespace vorlaks
