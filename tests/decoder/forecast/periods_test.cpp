// The times of a forecast: its validity, and the change groups with their periods.
#include "decoder/forecast/periods.h"

#include <gtest/gtest.h>

#include "full/reader_cases.h"

namespace vorlaks::testing {
namespace {

// The form of the forecasts of today.
int read_change_of_days(Groups groups, Line& line) {
  // Fixing the form here leaves a function of groups and line alone, the shape that expect_reads,
  // read_every_prefix and read_with are given.
  return read_change(groups, line, PeriodForm::kDayHour);
}

// The changes of the old form, of hours alone.
int read_change_of_hours(Groups groups, Line& line) {
  // Under this form a bare 1418 after an indicator is a period; under the other it is left as a
  // visibility.
  return read_change(groups, line, PeriodForm::kHour);
}

// Lets a test name the form as a value, while the reader handed on stays a plain function of two
// arguments.
std::optional<ReadOutcome> change_in(PeriodForm form, const std::vector<std::string>& groups) {
  if (form == PeriodForm::kHour) return read_with(read_change_of_hours, groups);
  return read_with(read_change_of_days, groups);
}

// The last number is the count of groups taken, and it shows whether the period was accepted:
// TEMPO 1514/1518 takes 2, while TEMPO 1514/1525 takes 1 and gives the indicator's line without
// times. A bad time in an FM group refuses the whole group instead, because indicator and time are
// one group there. FM152400 is the end of day 15, but 24 goes with no minutes other than 00, so
// FM152401 is refused.
const ReadCase kChanges[] = {
    // Indicators and probabilities with their periods, one line.
    {"temporary changes",
     {"TEMPO", "1514/1518", "9999"},
     "Временами с 15 числа 14:00 до 15 числа 18:00:",
     2},
    {"a lasting change",
     {"BECMG", "1514/1516"},
     "Постепенно с 15 числа 14:00 до 15 числа 16:00:",
     2},
    {"intermittent changes, shorter than temporary ones",
     {"INTER", "2506/2509"},
     "Кратковременно с 25 числа 06:00 до 25 числа 09:00:",
     2},
    {"a probability of temporary changes",
     {"PROB30", "TEMPO", "1514/1518"},
     "Вероятность 30 %, временами с 15 числа 14:00 до 15 числа 18:00:",
     3},
    {"a probability alone",
     {"PROB40", "1514/1518"},
     "Вероятность 40 % с 15 числа 14:00 до 15 числа 18:00:",
     2},
    {"a period into the next day and to its end",
     {"TEMPO", "3118/0124"},
     "Временами с 31 числа 18:00 до 1 числа 24:00:",
     2},
    // A period that is missing or malformed is left to the group after.
    {"no period", {"TEMPO", "9999"}, "Временами:", 1},
    {"a probability and no period", {"PROB30", "24005KT"}, "Вероятность 30 %:", 1},
    {"nothing after", {"BECMG"}, "Постепенно:", 1},
    {"day 00", {"TEMPO", "0014/0018"}, "Временами:", 1},
    {"day 32", {"TEMPO", "3214/3218"}, "Временами:", 1},
    {"hour 25", {"TEMPO", "1514/1525"}, "Временами:", 1},
    {"a period cut short", {"BECMG", "1514/151"}, "Постепенно:", 1},
    {"hours alone are a visibility in today's form", {"TEMPO", "1418"}, "Временами:", 1},
    // From a moment on.
    {"from a day and time", {"FM151430", "24005KT"}, "С 15 числа 14:30:", 1},
    {"from a time of the old form", {"FM1430"}, "С 14:30:", 1},
    {"from the end of a day", {"FM152400"}, "С 15 числа 24:00:", 1},
    {"minutes past 24:00", {"FM152401"}, std::nullopt},
    {"minute 60", {"FM151460"}, std::nullopt},
    {"hour 63", {"FM256300"}, std::nullopt},
    {"day 32", {"FM321200"}, std::nullopt},
    {"five digits", {"FM15143"}, std::nullopt},
    // Not change groups.
    {"probability 00", {"PROB00", "TEMPO", "1514/1518"}, std::nullopt},
    {"probability of one digit", {"PROB3"}, std::nullopt},
    {"a word that only begins like one", {"TEMPORARY"}, std::nullopt},
    {"small letters", {"tempo", "1514/1518"}, std::nullopt},
    {"a period alone", {"1514/1518"}, std::nullopt},
    {"an empty group", {""}, std::nullopt},
    {"no group", {}, std::nullopt},
};

TEST(TafPeriods, ChangeGroupsAndTheirPeriodsMakeOneLine) {
  expect_reads(read_change_of_days, kChanges);
  // The change groups are the ones where a shorter list can still be valid: TEMPO without its
  // period reads as a line of its own.
  read_every_prefix(read_change_of_days, kChanges);
}

TEST(TafPeriods, TheOldFormWritesPeriodsAsHoursAlone) {
  // The four digits split into two hours, 14 and 18; no day is written, so the line names none.
  EXPECT_EQ(change_in(PeriodForm::kHour, {"TEMPO", "1418"}),
            (ReadOutcome{"Временами с 14:00 до 18:00:", 2}));
  // The period is looked for after both indicators, which makes three groups: PROB30, TEMPO and
  // 0006, from 00:00 to 06:00.
  EXPECT_EQ(change_in(PeriodForm::kHour, {"PROB30", "TEMPO", "0006"}),
            (ReadOutcome{"Вероятность 30 %, временами с 00:00 до 06:00:", 3}));
  // A bad hour drops only the period. The indicator still gives its line and the count stays 1,
  // just as in the form with days.
  EXPECT_EQ(change_in(PeriodForm::kHour, {"BECMG", "1425"}), (ReadOutcome{"Постепенно:", 1}))
      << "hour 25";
  EXPECT_EQ(change_in(PeriodForm::kHour, {"TEMPO", "1514/1518"}),
            (ReadOutcome{"Временами с 15 числа 14:00 до 15 числа 18:00:", 2}))
      << "a period with days is one in either form";
}

// One group with what two functions must say of it: the line from read_validity and the form from
// period_form_of. An empty optional means that the function must refuse the group.
struct ValidityCase {
  const char* why;
  const char* group;
  std::optional<std::string> line;
  std::optional<PeriodForm> form;
};

TEST(TafPeriods, ValidityInBothForms) {
  // The old form is six digits, a day and two hours: 151218 is day 15 from 12:00 to 18:00. Equal
  // hours are accepted and stand for a full day, as in 010606. Rows with no line have no form
  // either, so period_form_of has to check the values too and not just the length.
  const ValidityCase cases[] = {
      {"today's form", "1512/1618", "Срок действия с 15 числа 12:00 до 16 числа 18:00.",
       PeriodForm::kDayHour},
      {"to the end of the day", "1300/1324", "Срок действия с 13 числа 00:00 до 13 числа 24:00.",
       PeriodForm::kDayHour},
      {"the old form: a day and two hours", "151218", "Срок действия с 15 числа 12:00 до 18:00.",
       PeriodForm::kHour},
      {"the old form round the clock", "010606", "Срок действия с 1 числа 06:00 до 06:00.",
       PeriodForm::kHour},
      {"day 00", "0012/0018", std::nullopt, std::nullopt},
      {"day 32", "321218", std::nullopt, std::nullopt},
      {"hour 25", "1525/1618", std::nullopt, std::nullopt},
      {"hour 25 in the old form", "151225", std::nullopt, std::nullopt},
      {"another separator", "1512-1618", std::nullopt, std::nullopt},
      {"a digit too many", "1512/16180", std::nullopt, std::nullopt},
      {"an issue time", "151100Z", std::nullopt, std::nullopt},
      {"letters", "15AB/1618", std::nullopt, std::nullopt},
  };
  for (const ValidityCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A new line for each case, so that no text is carried over from the case before.
    Line line;
    const bool validity = read_validity(decode_text(c.group), line);
    // The text is compared only when the reader accepted the group; after a refusal the contents
    // of the line are not looked at.
    EXPECT_EQ(validity ? std::optional<std::string>(to_utf8(line)) : std::nullopt, c.line);
    EXPECT_EQ(period_form_of(decode_text(c.group)), c.form);
  }
}

}  // namespace
}  // namespace vorlaks::testing
