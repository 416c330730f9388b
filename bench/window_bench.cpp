// The window with a large bulletin file (the one of bulletin_file.h): opening it into the
// file box, finding the station of its very last report, and charting a station. Each is timed up
// to the moment the window has handled every event that the action left behind (layout, scroll
// bars, painting), so the figure is how long the window stays unresponsive. The window is
// shown, on the offscreen platform unless QT_QPA_PLATFORM names another.
//
// Goals on a 100 MB file: load under 0.6 s with a peak of resident memory under 3 times the
// file size; a station near the end found under 0.05 s, and under 0.1 s right after the user
// has typed into the file box; the chart of a station with 10,000 reports open within 0.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/chart_window.h"
#include "app/dialogs.h"
#include "app/tmetar.h"
#include "bulletin_file.h"

namespace {

using bench::bulletin_file;
using bench::BulletinFile;
using Clock = std::chrono::steady_clock;

// Boxes that nobody answers: each is only written down.
class SilentDialogs final : public Dialogs {
 public:
  explicit SilentDialogs(QStringList& boxes) : boxes_(boxes) {}
  void message(const QString& text) override { boxes_ << QStringLiteral("message: ") + text; }
  void error(const QString& text) override { boxes_ << QStringLiteral("error: ") + text; }
  std::optional<QString> openFileName() override { return std::nullopt; }
  std::optional<QString> askText(const QString&, const QString&) override { return std::nullopt; }
  std::optional<QString> saveFileName(const QString&) override { return std::nullopt; }

 private:
  QStringList& boxes_;
};

// A shown window, with every event of its showing handled.
struct Window {
  QStringList boxes;
  TMetar window{std::make_unique<SilentDialogs>(boxes)};
  QPlainTextEdit* fl = window.findChild<QPlainTextEdit*>(QStringLiteral("Fl"));
  QLineEdit* metar = window.findChild<QLineEdit*>(QStringLiteral("Metar"));
  QLineEdit* icao = window.findChild<QLineEdit*>(QStringLiteral("ICAO"));

  Window() {
    window.show();
    settle();
  }

  static void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
};

QString filePath(const BulletinFile& file) { return QString::fromStdString(file.path().string()); }

void BM_WindowLoadsFile(benchmark::State& state) {
  const BulletinFile& file = bulletin_file();
  if (file.path().empty()) {
    state.SkipWithError("corpus not found or bulletin file not written");
    return;
  }
  const QString path = filePath(file);
  const bool peak_resets = bench::reset_peak();
  double peak = 0;
  double resident = 0;
  for (auto _ : state) {
    // A fresh window each time: the first file opened, not one replacing another.
    auto window = std::make_unique<Window>();
    bench::reset_peak();
    const auto start = Clock::now();
    window->window.loadFile(path);
    Window::settle();
    const auto stop = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    if (!window->boxes.isEmpty()) {
      state.SkipWithError(window->boxes.front().toStdString().c_str());
      return;
    }
    if (window->fl->document()->isEmpty()) {
      state.SkipWithError("the file box stayed empty");
      return;
    }
    peak = std::max(peak, bench::status_megabytes("VmHWM").value_or(0));
    resident = std::max(resident, bench::status_megabytes("VmRSS").value_or(0));
  }
  const double file_mb = static_cast<double>(file.bytes()) / bench::kMegabyte;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes()));
  state.counters["file_MB"] = file_mb;
  state.counters["rss_MB"] = resident;   // after loading, with the window holding the text
  state.counters["peak_rss_MB"] = peak;  // highest while loading
  state.counters["peak_x_file"] = peak / file_mb;
  if (!peak_resets) state.SetLabel("peak since start: /proc/self/clear_refs not writable");
}
BENCHMARK(BM_WindowLoadsFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A shown window holding the file; nothing, and the benchmark skipped, when the file could
// not be made or loaded.
std::unique_ptr<Window> windowWithFile(benchmark::State& state) {
  const BulletinFile& file = bulletin_file();
  if (file.path().empty()) {
    state.SkipWithError("corpus not found or bulletin file not written");
    return nullptr;
  }
  auto window = std::make_unique<Window>();
  window->window.loadFile(filePath(file));
  if (!window->boxes.isEmpty()) {
    state.SkipWithError(window->boxes.front().toStdString().c_str());
    return nullptr;
  }
  return window;
}

// Finds the last report `state.iterations()` times in a window holding the file; before
// each search, outside the timing, the file box is at its beginning, the report box is
// empty, and `prepare` has had its say.
template <typename Prepare>
void findStationNearEnd(benchmark::State& state, const Prepare& prepare) {
  const std::unique_ptr<Window> shown = windowWithFile(state);
  if (!shown) return;
  Window& window = *shown;
  window.icao->setText(QString::fromUtf8(bench::kLastStation));
  const QString expected = QString::fromUtf8(bench::kLastReport);
  for (auto _ : state) {
    window.fl->moveCursor(QTextCursor::Start);
    window.metar->clear();
    prepare(*window.fl);
    Window::settle();

    const auto start = Clock::now();
    window.window.BtSearchClick();
    Window::settle();
    const auto stop = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    if (!window.boxes.isEmpty()) {
      state.SkipWithError(window.boxes.front().toStdString().c_str());
      return;
    }
    if (window.metar->text() != expected ||
        window.fl->textCursor().selectedText() != QString::fromUtf8(bench::kLastStation)) {
      state.SkipWithError("the station's report was not found whole");
      return;
    }
  }
  state.counters["file_MB"] = static_cast<double>(bulletin_file().bytes()) / bench::kMegabyte;
}

// The first search after opening the file.
void BM_WindowFindsStationNearEnd(benchmark::State& state) {
  findStationNearEnd(state, [](QPlainTextEdit&) {});
}
BENCHMARK(BM_WindowFindsStationNearEnd)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// A search after the user has typed into the file box (a character typed and taken back):
// the search reads the box as it stands, with nothing kept from before to go stale.
void BM_WindowFindsStationAfterTyping(benchmark::State& state) {
  findStationNearEnd(state, [](QPlainTextEdit& fl) {
    QTextCursor cursor(fl.document());
    cursor.insertText(QStringLiteral("X"));
    cursor.deletePreviousChar();
  });
}
BENCHMARK(BM_WindowFindsStationAfterTyping)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The chart of a station with over ten thousand reports in the file (WSSS, logged every few
// minutes in the corpus that the file repeats), opened with F3 in a window holding the file:
// from the key to the charts drawn.
void BM_WindowOpensChart(benchmark::State& state) {
  const std::unique_ptr<Window> shown = windowWithFile(state);
  if (!shown) return;
  Window& window = *shown;
  window.icao->setText(QStringLiteral("WSSS"));
  std::size_t points = 0;
  for (auto _ : state) {
    // A fresh chart window each time: the first chart opened, not one redrawn.
    delete window.window.findChild<ChartWindow*>();
    Window::settle();

    const auto start = Clock::now();
    window.window.showChart();
    Window::settle();
    const auto stop = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    const auto* chart = window.window.findChild<ChartWindow*>();
    if (!window.boxes.isEmpty() || chart == nullptr || !chart->isVisible()) {
      state.SkipWithError("the chart did not open");
      return;
    }
    points = chart->observations().size();
  }
  state.counters["file_MB"] = static_cast<double>(bulletin_file().bytes()) / bench::kMegabyte;
  state.counters["reports"] = static_cast<double>(points);
}
BENCHMARK(BM_WindowOpensChart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
