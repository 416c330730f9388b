// Present and recent weather, through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace vorlaks::testing {
namespace {

// One group and the single entry it must become. For a group that no stage rewrites, both fields
// hold the same text.
struct WeatherCase {
  const char* why;
  const char* group;
  const char* line;
};

// A sweep runs once down the code table, cutting each code that stands at the front of the group
// and adding its phrase. RASN follows table order and needs one sweep; SNRA loses SN in the first
// and RA in the second. Phrases carry their own trailing space, so the finished entry ends in one.
// A '+' sets the text afresh instead of adding to it, which is why RA+SN loses its rain.
TEST(Weather, CodesArePeeledOffTheFrontAndTheirPhrasesJoined) {
  const WeatherCase cases[] = {
      {"intensity, descriptor, phenomenon", "+TSRA", "сильн. гроза, дождь "},
      {"two phenomena in table order", "-SHRASN", "слаб. ливень, дождь снег "},
      {"in table order: one sweep", "RASN", "дождь снег "},
      {"against table order: a second sweep keeps the group's order", "SNRA", "снег дождь "},
      {"the same code twice", "RARA", "дождь дождь "},
      {"vicinity", "VCFG", "в окресности туман "},
      {"recent weather", "RERA", "Явления предшествующей погоды: дождь "},
      {"recent weather with a descriptor", "RESHRA",
       "Явления предшествующей погоды: ливень, дождь "},
      {"shallow has two spaces", "MIFG", "тонк.  туман "},
      {"freezing drizzle", "-FZDZ", "слаб. переохл. морось "},
      {"small hail", "SHGS", "ливень, ледяная или снежная крупа "},
      {"a phenomenon alone", "BR", "дымка "},
      {"an intensity alone", "-", "слаб. "},
      {"heavy alone", "+", "сильн. "},
      {"recent alone", "RE", "Явления предшествующей погоды: "},
      {"a '+' in a later sweep drops what was collected", "RA+SN", "сильн. снег "},
      {"a '+' right after RE replaces its phrase", "RE+RA", "сильн. дождь "},
      {"six codes against table order take exactly six sweeps", "DSSSFCSQPOHZ",
       "пыльная буря песчаная буря торнадо шквал выраженные песаные/пыльные вихри мгла "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The one-element list also requires that the group stays a single entry, neither split nor
    // removed.
    EXPECT_EQ(scanned(c.group), Lines{c.line});
  }
}

// Decoding is all or nothing: if anything is left after the sixth sweep, the phrases collected so
// far are thrown away and the entry keeps its text. TSGRXX therefore shows no thunderstorm,
// although TS was recognised. DSSSFCSQPOHZSA runs against table order throughout, so each of its
// seven codes costs a sweep and the last one is left over.
TEST(Weather, GroupsNotConsumedWholeStayAsWritten) {
  const WeatherCase cases[] = {
      {"seven codes need a seventh sweep", "DSSSFCSQPOHZSA", "DSSSFCSQPOHZSA"},
      {"an unknown tail", "TSGRXX", "TSGRXX"},
      {"PR is no code", "PRFG", "PRFG"},
      {"lower case", "ra", "ra"},
      {"missing weather", "//", "//"},
      {"vertical visibility", "VV001", "VV001"},
      {"no significant cloud", "NSC", "NSC"},
      // Groups that later stages rewrite reach them untouched.
      {"trend keyword", "NOSIG", "Не ожидается значимых изменений погоды."},
      {"pressure", "Q1013", "Приведенное давление 1013 мБар."},
      {"temperature", "12/08", "Температура воздуха 12 гр.Точка росы 08 гр."},
      // The cloud stage came first; its Russian text matches no code.
      {"cloud layer", "SCT025", "Отдельные облака, нижняя кромка на 760 м."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // For the rows of the later stages the expected line is their output, which appears only if
    // the weather stage passed the group on unchanged.
    EXPECT_EQ(scanned(c.group), Lines{c.line});
  }
}

TEST(Weather, OnlyTheScanRangeIsDecoded) {
  // CAVOK after the visibility group is in the scan range and is no weather; an empty
  // entry stays empty; RA after RMK is a remark.
  EXPECT_EQ(scanned("9999 CAVOK  -RA RMK RA"),
            (Lines{"Видимость более 10 км.", "CAVOK", "", "слаб. дождь ",
                   "Примечания: (не раскодируются)", "RA"}));
}

}  // namespace
}  // namespace vorlaks::testing
