// Real reports through the whole pass: every report of the corpus keeps the properties
// that hold for any report, and a few of them are checked line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "decoder/failure.h"
#include "support.h"

namespace vorlaks::testing {
namespace {

constexpr TextView kRemarks = U"Примечания: (не раскодируются)";
constexpr TextView kTypeKeywords[] = {U"METAR", U"AUTO", U"COR", U"SPECI"};

bool is_cyrillic(char32_t c) { return c >= U'\u0400' && c <= U'\u04FF'; }
bool is_rewritten(TextView entry) { return std::ranges::any_of(entry, is_cyrillic); }
bool is_type_keyword(TextView group) {
  return std::ranges::find(kTypeKeywords, group) != std::end(kTypeKeywords);
}

// One pass as this test sees it.
struct Pass {
  std::vector<TextView> entries;  // into the group list
  std::optional<Text> error;
  bool noticed = false;
};

// What is wrong with one decoded report, or empty when nothing is.
std::string fault_of(TextView report, const Pass& pass) {
  const std::vector<TextView> groups = groups_of(report);
  const std::vector<TextView>& entries = pass.entries;
  if (entries.size() > groups.size()) return "more entries than groups";

  const bool has_empty_group = std::ranges::find(groups, TextView{}) != groups.end();
  if (!has_empty_group && std::ranges::find(entries, TextView{}) != entries.end()) {
    return "an empty entry from a report without empty groups";
  }

  for (const TextView e : entries) {
    if (e.find(U"Точка росы") != TextView::npos && !e.starts_with(U"Температура воздуха ")) {
      return "a dew point without a temperature";
    }
  }

  // Entries left as written are the report's groups, in their order: nothing lost,
  // duplicated or moved. The time text is the one unrewritten entry a stage writes.
  const auto station =
      std::ranges::find_if(entries, [](TextView e) { return e.starts_with(U"Погода "); });
  const std::ptrdiff_t time_index =
      !pass.noticed && station != entries.end() ? station - entries.begin() + 1 : -1;
  auto next_group = groups.begin();
  for (std::ptrdiff_t i = 0; i < std::ssize(entries); ++i) {
    const TextView e = entries[static_cast<std::size_t>(i)];
    if (i == time_index || is_rewritten(e)) continue;
    next_group = std::find(next_group, groups.end(), e);
    if (next_group == groups.end())
      return "an entry that is no group of the report, or out of order";
    ++next_group;
  }

  // After a normal end, the remarks are the groups after the last RMK as written, less the
  // report-type keywords, which are taken from anywhere.
  const auto last_rmk = std::ranges::find(groups.rbegin(), groups.rend(), TextView(U"RMK"));
  if (!pass.error && last_rmk != groups.rend()) {
    const auto marked = std::ranges::find(entries.rbegin(), entries.rend(), kRemarks);
    if (marked == entries.rend()) return "RMK not marked";
    std::vector<TextView> expected;
    for (auto g = last_rmk.base(); g != groups.end(); ++g) {
      if (!is_type_keyword(*g)) expected.push_back(*g);
    }
    if (!std::ranges::equal(marked.base(), entries.end(), expected.begin(), expected.end())) {
      return "remarks changed";
    }
  }

  // A failure names the piece that was being converted: a piece of some group.
  if (pass.error) {
    const Text& m = *pass.error;
    if (m == kDivisionByZero || m == kInvalidOperation) return "";
    for (const TextView tail : {TextView(U"' is not a valid integer value"),
                                TextView(U"' is not a valid floating point value")}) {
      if (!m.starts_with(U"'") || !m.ends_with(tail)) continue;
      const TextView piece = TextView(m).substr(1, m.size() - 1 - tail.size());
      const bool found =
          std::ranges::any_of(groups, [&](TextView g) { return g.find(piece) != TextView::npos; });
      return found ? "" : "a failure naming no piece of the report";
    }
    return "an unknown failure message";
  }
  return "";
}

TEST(Corpus, EveryRealReportKeepsThePropertiesOfAPass) {
  std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
  ASSERT_TRUE(in) << "corpus not found under " VORLAKS_CORPUS_DIR;
  // One list for all reports, as the window and the command line reuse theirs: what a
  // report leaves behind must not show in the next.
  GroupList groups;
  ReportValues values;
  Pass pass;
  PassOptions options;
  options.on_notice = [&pass](const GroupList&, TextView) { pass.noticed = true; };
  std::size_t reports = 0;
  std::size_t stopped = 0;
  std::size_t noticed = 0;
  std::size_t faults = 0;
  std::string line;
  while (std::getline(in, line)) {
    const Text report = decode_text(line);
    ++reports;
    pass.noticed = false;
    pass.error = run_pass(groups, values, report, options).error;
    pass.entries.clear();
    for (int i = 0; i < groups.size(); ++i) pass.entries.emplace_back(groups.read(i));
    if (pass.error) ++stopped;
    if (pass.noticed) ++noticed;
    const std::string fault = fault_of(report, pass);
    if (fault.empty()) continue;
    // A few are enough to see what went wrong.
    if (++faults <= 5) ADD_FAILURE() << fault << ": " << line;
  }
  EXPECT_GT(reports, 100'000u);
  EXPECT_EQ(faults, 0u);
  // Only groups malformed by their senders stop the pass ("AUTO M 10SM", "10 SM",
  // "18009G//KT", "VRBO2KT", "231100Z,Z"): 35 reports of the corpus. A stage that stops on
  // ordinary groups shows here.
  EXPECT_LE(stopped, 35u);
  EXPECT_LT(noticed, 20u);
  RecordProperty("reports", static_cast<int>(reports));
  RecordProperty("stopped", static_cast<int>(stopped));
  RecordProperty("noticed", static_cast<int>(noticed));
}

struct RealCase {
  const char* report;
  Lines lines;
};

TEST(Corpus, RealReportsLineByLine) {
  const RealCase cases[] = {
      {"EDDP 032050Z AUTO 12006KT CAVOK 21/15 Q1011 TEMPO FM2130 20015G25KT 4500 TSRA BKN040CB",
       {"Автоматические наблюдения.", "Погода EDDP", "21:00GMT",
        "Ветер у земли 120 градусов 3 м/с.", "Видимость не ограничена. Облаков нет.",
        "Температура воздуха 21 гр.Точка росы 15 гр.", "Приведенное давление 1011 мБар.",
        "Ожидается непродолжительно:", "начиная с 21:30GMT",
        "Ветер у земли 200 градусов 8 м/с с порывами до 13 м/с.", "Видимость 4500 м.",
        "гроза, дождь ", "Рассеянная облачность, нижняя кромка на 1220 м."}},
      {"LTBA 262120Z 03007KT 9999 -SHRA BKN035 BKN080 16/13 Q1009 TEMPO FM2300 36018G28KT 2500 "
       "TSRA RMK RWY17L 05008KT RWY05 04007KT RWY23 04008KT",
       {"Погода LTBA",
        "21:30GMT",
        "Ветер у земли 030 градусов 4 м/с.",
        "Видимость более 10 км.",
        "слаб. ливень, дождь ",
        "Рассеянная облачность, нижняя кромка на 1070 м.",
        "Рассеянная облачность, нижняя кромка на 2440 м.",
        "Температура воздуха 16 гр.Точка росы 13 гр.",
        "Приведенное давление 1009 мБар.",
        "Ожидается непродолжительно:",
        "начиная с 23:00GMT",
        "Ветер у земли 360 градусов 9 м/с с порывами до 14 м/с.",
        "Видимость 2500 м.",
        "гроза, дождь ",
        "Примечания: (не раскодируются)",
        "RWY17L",
        "05008KT",
        "RWY05",
        "04007KT",
        "RWY23",
        "04008KT"}},
      // Vertical visibility is no cloud layer; temperatures below zero; inches of mercury.
      {"CYAH 272200Z AUTO 27017G30KT 1/2SM SN VV015 M17/M19 A2854 RMK SLP697",
       {"Автоматические наблюдения.", "Погода CYAH", "22:00GMT",
        "Ветер у земли 270 градусов 9 м/с с порывами до 15 м/с.", "Видимость 800 м.", "снег ",
        "VV015", "Температура воздуха -17 гр.Точка росы -19 гр.", "Приведенное давление 966 мБар.",
        "Примечания: (не раскодируются)", "SLP697"}},
      // A runway-state group gains no dew point.
      {"UACK 180730Z 00000MPS 9999 SCT001 M15/M17 Q1032 R02/490337 NOSIG RMK QFE749/0999",
       {"Погода UACK", "7:30GMT", "У земли штиль.", "Видимость более 10 км.",
        "Отдельные облака, нижняя кромка на 30 м.", "Температура воздуха -15 гр.Точка росы -17 гр.",
        "Приведенное давление 1032 мБар.", "R02/490337", "Не ожидается значимых изменений погоды.",
        "Примечания: (не раскодируются)", "QFE749/0999"}},
      // Recent weather; a change until a time.
      {"SPECI LTBS 180720Z 04006KT 360V080 8000 -TSRA FEW020CB SCT025 BKN080 13/11 Q1017 RETSRA "
       "BECMG TL0740 NSW",
       {"Специальное сообщение.", "Погода LTBS", "7:30GMT", "Ветер у земли 040 градусов 3 м/с.",
        "Направление ветра меняется от 360 до 080 градусов.", "Видимость 8000 м.",
        "слаб. гроза, дождь ", "Следы облаков, нижняя кромка на 610 м.",
        "Отдельные облака, нижняя кромка на 760 м.",
        "Рассеянная облачность, нижняя кромка на 2440 м.",
        "Температура воздуха 13 гр.Точка росы 11 гр.", "Приведенное давление 1017 мБар.",
        "Явления предшествующей погоды: гроза, дождь ",
        "Ожидается устойчивые изменения:", "до 07:40GMT", "NSW"}},
      // Wind shear written as WS and a runway is not the two-keyword form: it stays.
      {"ENBR 180750Z 22011KT 9999 VCSH FEW018 BKN025 06/04 Q0988 WS RWY17 TEMPO SHRA RMK WIND "
       "1200FT /////KT",
       {"Погода ENBR", "8:00GMT", "Ветер у земли 220 градусов 6 м/с.", "Видимость более 10 км.",
        "в окресности ливень, ", "Следы облаков, нижняя кромка на 550 м.",
        "Рассеянная облачность, нижняя кромка на 760 м.",
        "Температура воздуха 06 гр.Точка росы 04 гр.", "Приведенное давление 0988 мБар.", "WS",
        "RWY17", "Ожидается непродолжительно:", "ливень, дождь ", "Примечания: (не раскодируются)",
        "WIND", "1200FT", "/////KT"}},
      // Runway visual ranges after a minimum visibility stay in the scan range as written;
      // two trend blocks, the second from a time.
      {"LOWW 040420Z 16008KT 3000 1000W R16/P1500D R29/P1500D BR FEW001 BKN002 16/16 Q1015 "
       "TEMPO 1000 BCFG BKN001 BECMG FM0500 2500 BCFG SCT002",
       {"Погода LOWW",
        "4:30GMT",
        "Ветер у земли 160 градусов 4 м/с.",
        "Видимость 3000 м.",
        "1000W",
        "R16/P1500D",
        "R29/P1500D",
        "дымка ",
        "Следы облаков, нижняя кромка на 30 м.",
        "Рассеянная облачность, нижняя кромка на 60 м.",
        "Температура воздуха 16 гр.Точка росы 16 гр.",
        "Приведенное давление 1015 мБар.",
        "Ожидается непродолжительно:",
        "Видимость 1000 м.",
        "обрывк. туман ",
        "Рассеянная облачность, нижняя кромка на 30 м.",
        "Ожидается устойчивые изменения:",
        "начиная с 05:00GMT",
        "Видимость 2500 м.",
        "обрывк. туман ",
        "Отдельные облака, нижняя кромка на 60 м."}},
      // Wind with a varying direction.
      {"UAAA 141830Z 16003MPS 140V210 9999 SCT050CB BKN100 27/09 Q1009 NOSIG",
       {"Погода UAAA", "18:30GMT", "Ветер у земли 160 градусов 03 м/с.",
        "Направление ветра меняется от 140 до 210 градусов.", "Видимость более 10 км.",
        "Отдельные облака, нижняя кромка на 1520 м.",
        "Рассеянная облачность, нижняя кромка на 3050 м.",
        "Температура воздуха 27 гр.Точка росы 09 гр.", "Приведенное давление 1009 мБар.",
        "Не ожидается значимых изменений погоды."}},
      // A gust in knots; whole miles and a fraction as two groups.
      {"SPECI CWSA 180750Z AUTO 13024G32KT 2 1/2SM -RA BR FEW007 SCT012 BKN019 OVC025 10/09 "
       "A2956 RMK SLP011",
       {"Специальное сообщение.", "Автоматические наблюдения.", "Погода CWSA", "8:00GMT",
        "Ветер у земли 130 градусов 12 м/с с порывами до 16 м/с.", "Видимость 4020 м.",
        "слаб. дождь ", "дымка ", "Следы облаков, нижняя кромка на 210 м.",
        "Отдельные облака, нижняя кромка на 370 м.",
        "Рассеянная облачность, нижняя кромка на 580 м.",
        "Сплошная облачность, нижняя кромка на 760 м.",
        "Температура воздуха 10 гр.Точка росы 09 гр.", "Приведенное давление 1001 мБар.",
        "Примечания: (не раскодируются)", "SLP011"}},
      // Less than a quarter of a mile.
      {"K0S9 231135Z AUTO 00000KT M1/4SM FG OVC001 02/02 A2998 RMK AO2",
       {"Автоматические наблюдения.", "Погода K0S9", "11:30GMT", "У земли штиль.",
        "Видимость менее 400 м.", "туман ", "Сплошная облачность, нижняя кромка на 30 м.",
        "Температура воздуха 02 гр.Точка росы 02 гр.", "Приведенное давление 1015 мБар.",
        "Примечания: (не раскодируются)", "AO2"}},
      // A minimum visibility with its direction is no prevailing visibility: it and the
      // runway visual range after it stay as written.
      {"SPECI EDDG 262120Z 25004KT 3500 0700NE R25/0600VP2000D BCFG BR NSC 13/13 Q1025 "
       "BECMG 2000",
       {"Специальное сообщение.", "Погода EDDG", "21:30GMT", "Ветер у земли 250 градусов 2 м/с.",
        "Видимость 3500 м.", "0700NE", "R25/0600VP2000D", "обрывк. туман ", "дымка ", "NSC",
        "Температура воздуха 13 гр.Точка росы 13 гр.", "Приведенное давление 1025 мБар.",
        "Ожидается устойчивые изменения:", "Видимость 2000 м."}},
      // Runway visual ranges in feet: a range, one value, one with a trailing slash.
      {"SPECI CYFC 231024Z AUTO 19002KT 3/8SM R09/1600V2200FT FG VV002 02/01 A3035 RMK SLP279",
       {"Специальное сообщение.", "Автоматические наблюдения.", "Погода CYFC", "10:30GMT",
        "Ветер у земли 190 градусов 1 м/с.", "Видимость 600 м.",
        "Видимость на ВПП09 минимальная 480 м, максимальная 670 м.", "туман ", "VV002",
        "Температура воздуха 02 гр.Точка росы 01 гр.", "Приведенное давление 1028 мБар.",
        "Примечания: (не раскодируются)", "SLP279"}},
      {"KCAK 132251Z 03006KT 10SM R23/6000FT SCT075 26/13 A3011 RMK AO2 SLP190 T02560128",
       {"Погода KCAK", "23:00GMT", "Ветер у земли 030 градусов 3 м/с.", "Видимость 16 км.",
        "Видимость на ВПП23 1820 м.", "Отдельные облака, нижняя кромка на 2290 м.",
        "Температура воздуха 26 гр.Точка росы 13 гр.", "Приведенное давление 1020 мБар.",
        "Примечания: (не раскодируются)", "AO2", "SLP190", "T02560128"}},
      {"CYBC 100446Z AUTO 07015G20KT 1 1/4SM R10/2600V6000FT/ +RA BR SCT003 BKN007 OVC015 "
       "15/15 A2973 RMK PRESFR",
       {"Автоматические наблюдения.", "Погода CYBC", "5:00GMT",
        "Ветер у земли 070 градусов 8 м/с с порывами до 10 м/с.", "Видимость 2010 м.",
        "Видимость на ВПП10 минимальная 790 м, максимальная 1820 м.", "сильн. дождь ", "дымка ",
        "Отдельные облака, нижняя кромка на 90 м.",
        "Рассеянная облачность, нижняя кромка на 210 м.",
        "Сплошная облачность, нижняя кромка на 460 м.",
        "Температура воздуха 15 гр.Точка росы 15 гр.", "Приведенное давление 1007 мБар.",
        "Примечания: (не раскодируются)", "PRESFR"}},
      // More than, in metres: copied as written.
      {"UAAA 052000Z VRB01MPS 0900 R05R/P2000 FZFG NSC M15/M17 Q1025 NOSIG",
       {"Погода UAAA", "20:00GMT", "Ветер у земли переменный, слабый 01 м/с.", "Видимость 0900 м.",
        "Видимость на ВПП05R P2000 м.", "переохл. туман ", "NSC",
        "Температура воздуха -15 гр.Точка росы -17 гр.", "Приведенное давление 1025 мБар.",
        "Не ожидается значимых изменений погоды."}},
      // More than, in feet, with a tendency; and as the top of a range.
      {"CYXJ 132246Z 30006KT 1SM R30/P6000FT/N -RA FU VV013 15/14 A2990 RMK FU8 SLP136 DENSITY "
       "ALT 2900FT",
       {"Погода CYXJ", "23:00GMT", "Ветер у земли 300 градусов 3 м/с.", "Видимость 2 км.",
        "Видимость на ВПП30 P1820 м.", "слаб. дождь ", "дым ", "VV013",
        "Температура воздуха 15 гр.Точка росы 14 гр.", "Приведенное давление 1013 мБар.",
        "Примечания: (не раскодируются)", "FU8", "SLP136", "DENSITY", "ALT", "2900FT"}},
      {"SPECI RKSO 272205Z AUTO 30009KT 7/8SM R27/3500VP6000FT -SN BR VV019 M02/M04 A2993 RMK "
       "AO2 SLP139 $",
       {"Специальное сообщение.", "Автоматические наблюдения.", "Погода RKSO", "22:00GMT",
        "Ветер у земли 300 градусов 5 м/с.", "Видимость 1400 м.",
        "Видимость на ВПП27 минимальная 1060 м, максимальная P1820 м.", "слаб. снег ", "дымка ",
        "VV019", "Температура воздуха -02 гр.Точка росы -04 гр.", "Приведенное давление 1014 мБар.",
        "Примечания: (не раскодируются)", "AO2", "SLP139", "$"}},
      // An automatic station that could not measure the visibility in miles.
      {"CZCP 231100Z AUTO VRB03KT ////SM //// SCT009 BKN015 OVC023 M07/M08 A3012",
       {"Автоматические наблюдения.", "Погода CZCP", "11:00GMT",
        "Ветер у земли переменный, слабый 2 м/с.", "Видимость неустановлена.", "////",
        "Отдельные облака, нижняя кромка на 270 м.",
        "Рассеянная облачность, нижняя кромка на 460 м.",
        "Сплошная облачность, нижняя кромка на 700 м.",
        "Температура воздуха -07 гр.Точка росы -08 гр.", "Приведенное давление 1020 мБар."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    EXPECT_EQ(run(c.report), (Outcome{c.lines, {}, ""}));
  }
}

}  // namespace
}  // namespace vorlaks::testing
