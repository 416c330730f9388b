// The full-decoding mode over whole reports: what it rewrites, what it keeps, and the real
// corpus.
#include "decoder/full/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support.h"

namespace vorlaks::testing {
namespace {

struct FullCase {
  const char* why;
  const char* report;
  Lines lines;
};

TEST(FullMode, RewritesWhatTheDefaultStagesLeaveAndKeepsTheRest) {
  const FullCase cases[] = {
      {"a group no default stage knows",
       "ABCD 301230Z 9999 NSC",
       {"Погода ABCD", "12:30GMT", "Видимость более 10 км.", "Нет существенной облачности."}},
      {"the runway-visual-range sentence in full",
       "ABCD 301230Z 9999 R23R/P2000U",
       {"Погода ABCD", "12:30GMT", "Видимость более 10 км.",
        "Дальность видимости на ВПП23R более 2000 м, увеличивается."}},
      {"a runway-state group where the visual range stands",
       "ABCD 301230Z 9999 R24/290050",
       {"Погода ABCD", "12:30GMT", "Видимость более 10 км.",
        "Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %, толщина "
        "отложений менее 1 мм, коэффициент сцепления 0,50."}},
      {"cloud sentences in the standard terms, the type the sky sentence drops in them; the "
       "ceiling after the last",
       "ABCD 301230Z BKN020CB SCT030",
       {"Погода ABCD", "12:30GMT",
        "Значительная облачность, нижняя граница 610 м, кучево-дождевые облака.",
        "Рассеянная облачность, нижняя граница 910 м.",
        "Высота нижней границы облаков (ВНГО) 610 м."}},
      {"whole statute miles in metres, never read better than the group",
       "ABCD 301230Z 1SM",
       {"Погода ABCD", "12:30GMT", "Видимость 1600 м."}},
      {"a mile and a half is the default mode's sentence already",
       "ABCD 301230Z 1 1/2SM",
       {"Погода ABCD", "12:30GMT", "Видимость 2410 м."}},
      {"the second pressure of a report with Q and A in its own unit",
       "ABCD 301230Z Q1008 A2977",
       {"Погода ABCD", "12:30GMT", "Приведенное давление 1008 мБар.",
        "Приведённое давление (A) 29,77 дюйма рт. ст."}},
      {"the second pressure, A first",
       "ABCD 301230Z A2996 Q1014",
       {"Погода ABCD", "12:30GMT", "Приведенное давление 1015 мБар.",
        "Приведённое давление (Q) 1014 мБар."}},
      {"a remark phrase that no reader knows stays whole",
       "ABCD 301230Z RMK BIRD HAZARD AO2 XYZ",
       {"Погода ABCD", "12:30GMT", "Примечания:", "BIRD HAZARD",
        "Автоматическая станция с датчиком вида осадков.", "XYZ"}},
      {"several groups become one line, and the next group is still read",
       "ABCD 301230Z WS ALL RWY NSC",
       {"Погода ABCD", "12:30GMT", "Сдвиг ветра на всех ВПП.", "Нет существенной облачности."}},
      {"the remarks line",
       "ABCD 301230Z NSC RMK",
       {"Погода ABCD", "12:30GMT", "Нет существенной облачности.", "Примечания:"}},
      {"a body group after the last remarks line is no body group, and an unknown remark stays",
       "ABCD 301230Z RMK XYZZY",
       {"Погода ABCD", "12:30GMT", "Примечания:", "XYZZY"}},
      {"without a scan range the remarks are still read",
       "ABCD 301230Z RMK",
       {"Погода ABCD", "12:30GMT", "Примечания:"}},
      {"a body reading does not reach across the remarks line",
       "ABCD 301230Z WS ALL RMK RWY",
       {"Погода ABCD", "12:30GMT", "WS", "ALL", "Примечания:", "RWY"}},
  };
  for (const FullCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(full_entries(c.report), c.lines);
  }
}

// Real reports, read as a Russian forecaster writes: each row names one line that the full
// mode must write among the report's lines.
struct LineOfReport {
  const char* why;
  const char* report;
  const char* line;
};

TEST(FullMode, ReadsAsARussianForecasterWrites) {
  const LineOfReport cases[] = {
      // Statute miles never read better than the group.
      {"one mile is 1609 m, written 1600 m", "KABE 032115Z 34012G18KT 1SM +TSRA FEW013 A2986",
       "Видимость 1600 м."},
      {"ten miles", "K04V 080135Z AUTO 26005KT 10SM BKN095 OVC120 16/12 A3041",
       "Видимость 16090 м."},
      // Times of remarks as clock times, in the hour before the observation.
      {"a thunderstorm's beginning and end at 01:46",
       "EQYS 080146Z AUTO 10SM CLR 25/16 A2988 RMK "
       "AO2 TSB41E42 SLP118 T02500161 $",
       "Гроза с 01:41 до 01:42."},
      {"a beginning and an end at 19:18, the end of rain before it",
       "KCAE 031918Z 18010G15KT 7SM TS BKN035CB 32/26 A2987 RMK AO2 RAE04 TSB12",
       "Дождь до 19:04."},
      {"a peak wind at the hour",
       "KASE 230853Z AUTO 15016G27KT 10SM -RA BKN055 OVC075 07/02 A2951 "
       "RMK AO2 PK WND 16035/0800 SLP892 P0000 60000",
       "Максимальный порыв ветра 160 градусов 18 м/с "
       "в 08:00."},
      // The report's hour tells three hours from six.
      {"near 09 UTC: three hours",
       "KASE 230853Z AUTO 15016G27KT 10SM -RA BKN055 07/02 A2951 RMK "
       "AO2 60000",
       "Осадки за 3 часа: следы."},
      {"near 18 UTC: six hours",
       "K0J4 141758Z AUTO 00000KT 10SM SCT036 34/22 A3004 RMK AO2 "
       "SLP167 60000",
       "Осадки за 6 часов: следы."},
      // Places are where a phenomenon lies, not a course.
      {"a thunderstorm to the west and north, moving",
       "KCAE 031918Z 18010G15KT 7SM TS BKN035CB "
       "32/26 A2987 RMK AO2 TS W AND N MOV NE",
       "Гроза к западу и северу от аэродрома, смещается на "
       "северо-восток."},
      {"distant lightning in the south-west",
       "K04V 080135Z AUTO 26005KT 10SM BKN095 OVC120 16/12 "
       "A3041 RMK AO2 LTG DSNT SW PWINO",
       "Молнии вдали на юго-западе."},
      {"a bank of fog is not fog at the aerodrome",
       "CYHZ 231100Z 19003KT 15SM VCFG FEW180 "
       "BKN250 08/06 A3038 RMK FG BANK DIST S SLP294",
       "Полоса тумана вдали на юге."},
      // The station type: the sensor tells rain from snow.
      {"AO1", "SPECI CMGB 020030Z AUTO 35004KT 09/ RMK AO1 SLP079 T0088 53036",
       "Автоматическая станция без датчика вида осадков."},
      {"AO2", "K04V 080135Z AUTO 26005KT 10SM BKN095 A3041 RMK AO2",
       "Автоматическая станция с "
       "датчиком вида осадков."},
      // Sea-level pressure beside the QNH, labelled.
      {"SLP", "CYHZ 231100Z 19003KT 15SM FEW180 08/06 A3038 RMK SLP294",
       "Давление на уровне моря (SLP) 1029,4 мБар."},
      // A remark phrase no reader knows, whole.
      {"free text on one line",
       "KS12 031715Z 00000KT 10SM CLR 20/16 A3008 RMK AO2 CAUTION: LG "
       "BIRDS IN VICINITY OF AIRPORT",
       "CAUTION: LG BIRDS IN VICINITY OF AIRPORT"},
  };
  for (const LineOfReport& c : cases) {
    SCOPED_TRACE(c.why);
    const Lines lines = full_entries(c.report);
    EXPECT_NE(std::ranges::find(lines, std::string(c.line)), lines.end())
        << c.report << "\n"
        << ::testing::PrintToString(lines);
  }
}

TEST(FullMode, AReportThatADefaultStageStopsOnStopsInBothModes) {
  const char* report = "ABCD 301230Z 240A5KT NSC";
  const Outcome full = run(report, U'.', Mode::kFull);
  EXPECT_EQ(full, run(report));
  EXPECT_EQ(full.error, "'A5' is not a valid floating point value");
}

bool has_cyrillic(TextView t) {
  return std::ranges::any_of(t, [](char32_t c) { return c >= U'\u0400' && c <= U'\u04FF'; });
}

constexpr TextView kRemarksMarked = U"Примечания: (не раскодируются)";

// Whether entry i of the default mode's list is one the full mode words again: the remarks
// line, the runway-visual-range sentence, a cloud sentence (in the standard terms), the
// visibility in statute miles (in metres) and the pressure written a second time.
bool is_reworded(const GroupList& plain, int i, int& pressures) {
  const TextView entry = plain.read(i);
  const TextView origin = plain.written_as(i);
  if (entry == kRemarksMarked || entry.starts_with(U"Видимость на ВПП")) return true;
  if (origin.ends_with(U"SM")) return true;
  if (entry.starts_with(U"Приведенное давление")) return ++pressures == 2;
  return entry.find(U", нижняя кромка на ") != TextView::npos;
}

// Over every real report: the full mode keeps every entry the default mode writes, in its
// order (but those it words again), stops where the default mode stops, and leaves few groups
// as written.
TEST(FullMode, OverTheCorpusKeepsTheDefaultEntriesAndReadsAlmostEveryGroup) {
  std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
  ASSERT_TRUE(in) << "corpus not found under " VORLAKS_CORPUS_DIR;
  GroupList plain;
  GroupList full;
  ReportValues plain_values;
  ReportValues full_values;
  PassOptions default_mode;
  PassOptions full_mode;
  full_mode.mode = Mode::kFull;
  std::size_t faults = 0;
  std::size_t body_groups = 0;
  std::size_t body_left = 0;
  std::size_t remark_groups = 0;
  std::size_t remark_left = 0;
  std::string line;
  while (std::getline(in, line)) {
    const Text report = decode_text(line);
    const auto error = run_pass(plain, plain_values, report, default_mode).error;
    const auto full_error = run_pass(full, full_values, report, full_mode).error;
    std::string fault;
    if (error != full_error) fault = "stops differently";
    if (error && plain.entries() != full.entries()) fault = "a stopped report differs";

    // The default entries that the full mode must keep, in order.
    int j = 0;
    int pressures = 0;
    for (int i = 0; i < plain.size() && fault.empty() && !error; ++i) {
      const TextView entry = plain.read(i);
      if (plain.as_written(i) || is_reworded(plain, i, pressures)) continue;
      while (j < full.size() && full.read(j) != entry) ++j;
      if (j == full.size()) fault = "a default entry lost or moved: " + to_utf8(entry);
      ++j;
    }
    if (!fault.empty()) {
      if (++faults <= 5) ADD_FAILURE() << fault << ": " << line;
      continue;
    }
    if (error) continue;

    // The report's groups before and after its last RMK, and those the full mode leaves as
    // written (in lines without a Cyrillic letter, a remark phrase it keeps whole counting
    // for all its groups) before and after its remarks line.
    const std::vector<TextView> groups = groups_of(report);
    const auto rmk = std::ranges::find(groups.rbegin(), groups.rend(), TextView(U"RMK"));
    const auto body = rmk == groups.rend() ? groups.size()
                                           : static_cast<std::size_t>(rmk.base() - groups.begin());
    body_groups += body;
    remark_groups += groups.size() - body;
    int remarks = -1;
    for (int i = 0; i < full.size(); ++i) {
      if (!full.as_written(i) && full.read(i) == U"Примечания:") remarks = i;
    }
    for (int i = 0; i < full.size(); ++i) {
      const TextView entry = full.read(i);
      if (has_cyrillic(entry) || (!full.as_written(i) && entry.find(U' ') == TextView::npos)) {
        continue;
      }
      const auto groups_left = static_cast<std::size_t>(std::ranges::count(entry, U' ')) + 1;
      (remarks >= 0 && i > remarks ? remark_left : body_left) += groups_left;
    }
  }
  EXPECT_EQ(faults, 0u);
  const double body_share =
      100.0 * static_cast<double>(body_left) / static_cast<double>(body_groups);
  const double remark_share =
      100.0 * static_cast<double>(remark_left) / static_cast<double>(remark_groups);
  // Few groups of real traffic stay as written: under 0.2 % of the report body and under
  // 10 % of the remarks (the commonest left are free text and national groups of unclear
  // meaning).
  EXPECT_LT(body_share, 0.2);
  EXPECT_LT(remark_share, 10.0);
  std::cout << "left as written: " << body_left << " body groups (" << body_share << " %), "
            << remark_left << " of " << remark_groups << " remark groups (" << remark_share
            << " %)\n";
}

}  // namespace
}  // namespace vorlaks::testing
