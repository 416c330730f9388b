// Temperature with dew point, and pressure, through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace vorlaks::testing {
namespace {

// The leading M turns into a minus sign and the digits are copied as text, never through a number,
// so 00/M00 keeps "-00" and 12/08 keeps "08". Both phrases go into one entry with no space between
// them. A dew point that is absent or not a number drops only its own phrase.
TEST(Temperature, DigitsAreShownAsWritten) {
  const ScanCase cases[] = {
      {"both above zero, leading zero kept",
       "12/08",
       {"Температура воздуха 12 гр.Точка росы 08 гр."}},
      {"both below zero", "M05/M07", {"Температура воздуха -05 гр.Точка росы -07 гр."}},
      {"dew point below zero", "05/M02", {"Температура воздуха 05 гр.Точка росы -02 гр."}},
      {"minus zero keeps its sign", "00/M00", {"Температура воздуха 00 гр.Точка росы -00 гр."}},
      {"two-digit values below zero: the slash stands fourth",
       "M12/M15",
       {"Температура воздуха -12 гр.Точка росы -15 гр."}},
      {"no dew point", "10/", {"Температура воздуха 10 гр."}},
      {"no dew point below zero", "M41/", {"Температура воздуха -41 гр."}},
      {"missing dew point", "M01///", {"Температура воздуха -01 гр."}},
      {"dew point that is no number", "12/XX", {"Температура воздуха 12 гр."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // scanned() also expects an empty error text, so each row checks that the pass ended normally
    // as well as the lines it gave.
    EXPECT_EQ(scanned(c.groups), c.lines);
  }
}

// The rows move the slash through the first five places. In the rows that decode, it stands third
// (12/08) or fourth (M12/M15), so R06/0800 has its slash in a fitting place and is held back only
// because R06 is no temperature.
TEST(Temperature, NoDewPointWithoutATemperature) {
  // A group whose part before the slash is no temperature gains nothing: neither a
  // runway-state group nor a second runway visual range gets an invented dew point.
  const ScanCase cases[] = {
      {"temperature is no number", "XX/12", {"XX/12"}},
      {"second runway visual range",
       "R24/1200 R06/0800",
       {"Видимость на ВПП24 1200 м.", "R06/0800"}},
      {"runway state", "R24/1200 R04/720095", {"Видимость на ВПП24 1200 м.", "R04/720095"}},
      {"runway state with missing digits",
       "R24/1200 R18/72//95",
       {"Видимость на ВПП24 1200 м.", "R18/72//95"}},
      {"slash first", "//////", {"//////"}},
      {"slash second: a fraction of a mile", "9999 1/2SM", {"Видимость более 10 км.", "1/2SM"}},
      {"slash fifth", "1234/5", {"1234/5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scanned(c.groups), c.lines);
  }
}

// Q copies its four characters, while A reads them as hundredths of an inch and rounds to whole
// millibars: 2992 gives 29.92 * 33.86363636 = 1013.2, written 1013. For A2860 the factor gives
// 968.49999 and so 968, where 33.8639 would give 968.507 and 969. A1E10 passes because it has the
// same five characters as A2992.
TEST(Pressure, HectopascalsAsWrittenAndInchesConverted) {
  const ScanCase cases[] = {
      {"hectopascals", "Q1013", {"Приведенное давление 1013 мБар."}},
      {"leading zero kept", "Q0995", {"Приведенное давление 0995 мБар."}},
      {"characters are copied unchecked", "Q////", {"Приведенное давление //// мБар."}},
      {"inches", "A2992", {"Приведенное давление 1013 мБар."}},
      {"inches", "A3000", {"Приведенное давление 1016 мБар."}},
      {"999.99 rounds up", "A2953", {"Приведенное давление 1000 мБар."}},
      {"just short of a half: 33.86363636, not 33.8639",
       "A2860",
       {"Приведенное давление 968 мБар."}},
      {"an exponent gives the exact millibars, beyond 32 bits",
       "A1E10",
       {"Приведенное давление 3386363636 мБар."}},
      {"too long", "Q10130", {"Q10130"}},
      {"too short", "A299", {"A299"}},
      {"missing pressure in inches", "A////", {"A////"}},
      {"the letter alone", "Q", {"Q"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scanned(c.groups), c.lines);
  }
}

// With a comma as separator, "29,9" is the number 29.9, so 0.299 * 33.86 = 10.1 and the entry says
// 10. With a point the same text is no number and the group stays.
TEST(Pressure, InchesFollowTheDecimalSeparator) {
  EXPECT_EQ(scanned("A29,9", U','), Lines{"Приведенное давление 10 мБар."});
  EXPECT_EQ(scanned("A29,9", U'.'), Lines{"A29,9"});
}

// The empty entry made by the double space must survive, and the same two groups after RMK must
// come out unchanged.
TEST(TemperatureAndPressure, OnlyTheScanRangeIsDecoded) {
  EXPECT_EQ(
      scanned("12/08  Q1013 RMK 12/08 Q1013"),
      (Lines{"Температура воздуха 12 гр.Точка росы 08 гр.", "", "Приведенное давление 1013 мБар.",
             "Примечания: (не раскодируются)", "12/08", "Q1013"}));
}

}  // namespace
}  // namespace vorlaks::testing
