// The lines of --station-info over an aerodrome made for the case: what the data may lack (an
// IATA code, a zone, a heading, a second end, any runway), and how headings are written.
#include "cli/station_info.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "reports/encoding.h"

namespace vorlaks::cli {
namespace {

using namespace std::chrono_literals;

// An aerodrome of the far north with one runway, whose rows below change what they test.
Aerodrome aerodrome() {
  Aerodrome a;
  a.icao = U"XAAA";
  a.iata = U"XAA";
  a.name = U"North Field";
  a.city = U"Northtown";
  a.country = U"XA";
  a.latitude = 70.5;
  a.longitude = -20.25;
  a.elevation = 10;
  a.time_zone = U"America/Nuuk";
  a.runways = {Runway{{RunwayEnd{U"09", 90.0}, RunwayEnd{U"27", 270.0}}, false}};
  return a;
}

std::vector<std::string> lines_of(const Aerodrome& a, std::optional<std::chrono::seconds> offset) {
  std::vector<std::string> lines;
  for (const Text& line : station_info_lines(a, offset)) lines.push_back(to_utf8(line));
  return lines;
}

TEST(StationInfo, NamesTheCodesAndTheZoneWithItsOffsetNow) {
  EXPECT_EQ(
      lines_of(aerodrome(), -2h),
      (std::vector<std::string>{
          "Аэродром North Field, Northtown (XA), 70°30′ с. ш., 20°15′ з. д., превышение 10 м.",
          "Код ИКАО XAAA, код ИАТА XAA.", "Часовой пояс America/Nuuk, сейчас UTC-2.",
          "ВПП 09/27: истинный курс 90°/270°."}));

  struct Case {
    const char* why;
    void (*change)(Aerodrome&);
    std::optional<std::chrono::seconds> offset;
    const char* codes;
    const char* zone;
  };
  const Case kCases[] = {
      {"no IATA code", [](Aerodrome& a) { a.iata.reset(); }, -2h, "Код ИКАО XAAA, кода ИАТА нет.",
       "Часовой пояс America/Nuuk, сейчас UTC-2."},
      {"an offset of hours and minutes", [](Aerodrome&) {}, -(3h + 30min),
       "Код ИКАО XAAA, код ИАТА XAA.", "Часовой пояс America/Nuuk, сейчас UTC-3:30."},
      {"a zone whose rules are not known", [](Aerodrome&) {}, std::nullopt,
       "Код ИКАО XAAA, код ИАТА XAA.", "Часовой пояс America/Nuuk, смещение от UTC неизвестно."},
      {"no zone in the data", [](Aerodrome& a) { a.time_zone.clear(); }, std::nullopt,
       "Код ИКАО XAAA, код ИАТА XAA.", "Часовой пояс неизвестен."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Aerodrome a = aerodrome();
    c.change(a);
    const std::vector<std::string> lines = lines_of(a, c.offset);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[1], c.codes);
    EXPECT_EQ(lines[2], c.zone);
  }
}

TEST(StationInfo, WritesEachRunwayWithItsEndsAndTrueHeadings) {
  struct Case {
    const char* why;
    std::vector<Runway> runways;
    std::vector<std::string> lines;  // after the codes and the zone
  };
  const Case kCases[] = {
      // Headings, to the whole degree.
      {"halves away from zero, and north is 360, never 0",
       {Runway{{RunwayEnd{U"36", 0.4}, RunwayEnd{U"18", 180.5}}, false}},
       {"ВПП 36/18: истинный курс 360°/181°."}},
      {"a heading just short of north rounds to 360",
       {Runway{{RunwayEnd{U"01", 359.6}, RunwayEnd{U"19", 179.4}}, false}},
       {"ВПП 01/19: истинный курс 360°/179°."}},
      // What the data may lack.
      {"neither heading known",
       {Runway{{RunwayEnd{U"12", {}}, RunwayEnd{U"30", {}}}, false}},
       {"ВПП 12/30: истинный курс неизвестен."}},
      {"one heading known",
       {Runway{{RunwayEnd{U"12", 121.0}, RunwayEnd{U"30", {}}}, false}},
       {"ВПП 12/30: истинный курс 121°/неизвестен."}},
      {"a helipad of one end",
       {Runway{{RunwayEnd{U"H1", {}}, RunwayEnd{}}, false}},
       {"ВПП H1: истинный курс неизвестен."}},
      {"no runway in the data", {}, {"Сведений о ВПП нет."}},
      // As reports name the ends, and what a runway is.
      {"a one-digit direction gains its zero, as reports write it",
       {Runway{{RunwayEnd{U"6L", 64.0}, RunwayEnd{U"24R", 244.0}}, false}},
       {"ВПП 06L/24R: истинный курс 64°/244°."}},
      {"a closed runway, in the data's order",
       {Runway{{RunwayEnd{U"09", 90.0}, RunwayEnd{U"27", 270.0}}, true},
        Runway{{RunwayEnd{U"18", 180.0}, RunwayEnd{U"36", 0.0}}, false}},
       {"ВПП 09/27: истинный курс 90°/270°, закрыта.", "ВПП 18/36: истинный курс 180°/360°."}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Aerodrome a = aerodrome();
    a.runways = c.runways;
    const std::vector<std::string> lines = lines_of(a, 0s);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), c.lines);
  }
}

}  // namespace
}  // namespace vorlaks::cli
