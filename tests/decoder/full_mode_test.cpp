// The full-decoding mode over whole reports: what it rewrites, what it keeps, and the real
// corpus.
#include "decoder/full_mode.h"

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
        "Видимость на ВПП23R более 2000 м, увеличивается."}},
      {"a runway-state group where the visual range stands",
       "ABCD 301230Z 9999 R24/290050",
       {"Погода ABCD", "12:30GMT", "Видимость более 10 км.",
        "Состояние ВПП24: мокро или вода местами, степень загрязнения от 51 до 100 %, толщина "
        "отложений менее 1 мм, коэффициент сцепления 0,50."}},
      {"the cloud type after the sky sentence that drops it",
       "ABCD 301230Z BKN020CB SCT030",
       {"Погода ABCD", "12:30GMT", "Рассеянная облачность, нижняя кромка на 610 м.",
        "Кучево-дождевые облака.", "Отдельные облака, нижняя кромка на 910 м."}},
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

// Over every real report: the full mode keeps every entry the default mode writes, in its
// order (but the runway-visual-range sentence and the remarks line, which it writes in full),
// stops where the default mode stops, and leaves few groups as written.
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
    for (int i = 0; i < plain.size() && fault.empty() && !error; ++i) {
      const TextView entry = plain.read(i);
      if (plain.as_written(i) || entry == kRemarksMarked ||
          entry.starts_with(U"Видимость на ВПП")) {
        continue;
      }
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
    // written (in lines without a Cyrillic letter) before and after its remarks line.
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
      if (!full.as_written(i) || has_cyrillic(full.read(i))) continue;
      (remarks >= 0 && i > remarks ? remark_left : body_left) += 1;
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
