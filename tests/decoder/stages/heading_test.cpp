// Report type, station and time at the head of the report.
#include <gtest/gtest.h>

#include "support.h"

namespace vorlaks::testing {
namespace {

// Checks how the head of a report is decoded. Type keywords are hoisted to the top first, then the
// first entry left becomes the station and the one after it is tried as the time. The time has
// three outcomes: a rounded clock time, a notice after which the pass goes on, or a conversion
// error that stops it.
const std::string kMissingTime = "Пропущена группа времени\rили неверный порядок групп.";

struct HeadingCase {
  const char* report;
  Lines entries;
};

// Minutes round to the half hour: up to 14 gives :00, 15 to 44 gives :30, and from 45 on the hour
// goes up by one and wraps at 24, so 2350 becomes 0:00 and 2560 becomes 2:00. The order of the
// type sentences comes from the stage, not the report: AUTO lands above METAR though it stands
// later, and a METAR behind RMK is hoisted too.
TEST(Heading, KeywordsStationAndTime) {
  const HeadingCase cases[] = {
      {"METAR ABCD 301230Z 24005MPS",
       {"Регулярное сообщение.", "Погода ABCD", "12:30GMT", "Ветер у земли 240 градусов 05 м/с."}},
      {"SPECI COR ABCD 301215Z",
       {"Специальное сообщение.", "Исправление предушего сообщения.", "Погода ABCD", "12:30GMT"}},
      {"METAR ABCD 301230Z AUTO 24005MPS",
       {"Автоматические наблюдения.", "Регулярное сообщение.", "Погода ABCD", "12:30GMT",
        "Ветер у земли 240 градусов 05 м/с."}},
      {"METAR METAR ABCD 301200Z",
       {"Регулярное сообщение.", "Регулярное сообщение.", "Погода ABCD", "12:00GMT"}},
      {"ABCD 300650Z", {"Погода ABCD", "7:00GMT"}},
      {"ABCD 302350Z", {"Погода ABCD", "0:00GMT"}},
      {"ABCD 301244Z", {"Погода ABCD", "12:30GMT"}},
      {"ABCD 301245Z", {"Погода ABCD", "13:00GMT"}},
      {"ABCD 301214Z", {"Погода ABCD", "12:00GMT"}},
      {"ABCD 301215Z", {"Погода ABCD", "12:30GMT"}},
      {"ABCD 1214Z", {"Погода ABCD", "12:00GMT"}},
      {"ABCD 302560Z", {"Погода ABCD", "2:00GMT"}},
      {"ABCD 30-5-1Z", {"Погода ABCD", "-5:00GMT"}},
      {"ABCD 301230Z RMK METAR",
       {"Регулярное сообщение.", "Погода ABCD", "12:30GMT", "Примечания: (не раскодируются)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    const Outcome out = run(c.report);
    EXPECT_EQ(out.entries, c.entries);
    EXPECT_EQ(out.error, "");
  }
}

// The station is whatever entry comes first, even a time group or nothing at all. Lower-case metar
// is no keyword, so it takes the station's place, ABCD is tried as the time, and 301230Z stays
// raw.
TEST(Heading, MissingTimeGroupIsToldAndThePassGoesOn) {
  const HeadingCase cases[] = {
      {"METAR ABCD 24005MPS",
       {"Регулярное сообщение.", "Погода ABCD", "Ветер у земли 240 градусов 05 м/с."}},
      {"METAR 301230Z 24005MPS",
       {"Регулярное сообщение.", "Погода 301230Z", "Ветер у земли 240 градусов 05 м/с."}},
      {"metar ABCD 301230Z", {"Погода metar", "ABCD", "301230Z"}},
      {"ABCD 301230z", {"Погода ABCD", "301230z"}},
      {"", {"Погода "}},
      {"METAR", {"Регулярное сообщение.", "Погода "}},
  };
  // Comparing the whole Outcome also proves that the notice comes exactly once and that no error
  // is set.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    EXPECT_EQ(run(c.report), (Outcome{c.entries, {kMissingTime}, ""}));
  }
}

// The pieces are counted back from the closing Z, so in 3012ZZ the minutes are 2Z.
TEST(Heading, TimeGroupThatIsNotANumberStopsThePass) {
  EXPECT_EQ(run("ABCD Z 24005MPS"),
            (Outcome{{"Погода ABCD", "Z", "24005MPS"}, {}, "'Z' is not a valid integer value"}));
  EXPECT_EQ(run("ABCD 3012ZZ"),
            (Outcome{{"Погода ABCD", "3012ZZ"}, {}, "'2Z' is not a valid integer value"}));
  // The hour piece is converted first, so it is named when both fail.
  EXPECT_EQ(run("ABCD 30XXYYZ").error, "'XX' is not a valid integer value");
}

TEST(Heading, TimePiecesFollowTheIntegerRules) {
  // "$F" is hexadecimal 15.
  EXPECT_EQ(entries("ABCD 30$F45Z"), (Lines{"Погода ABCD", "16:00GMT"}));
}

}  // namespace
}  // namespace vorlaks::testing
