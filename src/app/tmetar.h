// The main window: the file box, the report box, the station-code box, the output box and
// the three buttons whose click handlers are the whole program.
#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "app/dialogs.h"
#include "app/station_fetch.h"
#include "decoder/values.h"

class ChartWindow;
class QAction;
class QPoint;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TMetar : public QWidget {
  Q_OBJECT

 public:
  // A window whose boxes and file dialog are the real ones.
  TMetar();
  // A window that shows its boxes and asks for files through `dialogs`.
  explicit TMetar(std::unique_ptr<Dialogs> dialogs);
  ~TMetar() override;

  // Puts the text of the report file `path` into the file box, as the open button does
  // once its dialog has given a name; a file that cannot be read leaves the box empty and
  // is told in the error box.
  void loadFile(const QString& path);

  // Click of "Открыть": the file-open dialog, then `loadFile`.
  void BtOpenClick();
  // Click of "Найти": copies the report of the station in `ICAO` from the file box into
  // `Metar` and selects the code's first occurrence in the file box.
  void BtSearchClick();
  // Click of "Сводка": the decoding pass over `Metar`, one line per group in `Sv`.
  void BtDecodeClick();

  // "Загрузить из сети" (F5): fetches the reports of the last day of the station in `ICAO`
  // (and its forecast in the full-decoding mode) off the interface thread; `showFetched`
  // takes the answer. Does nothing while a fetch is under way.
  void fetchStation();
  // The answer into the file box as if a file had been loaded, then "Найти" and "Сводка";
  // the title tells the report's age. A failure, a saved copy and an old report are told
  // in the message box; when nothing came, the file box keeps what it held.
  void showFetched(const StationAnswers& answers);
  // "Источник данных…": asks for the source's address and remembers it.
  void chooseSource();
  // "График" (F3): the chart window for the station in `ICAO`, over its reports in the file
  // box; a station without reports there is told in the message box.
  void showChart();

 private:
  // An action of the window: in the form's context menu and after each box's own, with its
  // key. Later actions join the menus by one call.
  QAction* addWindowAction(const QString& text, const char* name, Qt::Key key = Qt::Key_unknown);
  // A box's standard edit menu, then the window's actions.
  void showBoxMenu(QWidget* box, const QPoint& where);
  // The pass of "Сводка"; the time group as written, when a report (not a forecast) was read.
  std::optional<vorlaks::ObservationTime> decodeMetar();
  void showAbout();
  // The day the file box's reports were received, which dates them: the day of the answer
  // for fetched reports, else today in UTC.
  [[nodiscard]] std::chrono::sys_days referenceDate() const;
  void showError(const QString& message);
  // Runs one handler; whatever it throws is shown in the error box and goes no further.
  template <typename Work>
  void guarded(const Work& work) noexcept;

  std::unique_ptr<Dialogs> dialogs_;
  // "Полная расшифровка": checked, "Сводка" decodes in the full-decoding mode. Remembered
  // between runs in the user's settings.
  QAction* fullDecoding_;
  StationFetch* stationFetch_;
  // The day of the answer whose reports the file box holds; nothing for a file or typed text.
  std::optional<std::chrono::sys_days> fetchedOn_;
  // Made on first use; a window of its own that lives as long as this one.
  QPointer<ChartWindow> chart_;

  QPlainTextEdit* Fl;
  QPushButton* BtOpen;
  QPushButton* BtSearch;
  QPlainTextEdit* Sv;
  QLineEdit* Metar;
  QLineEdit* ICAO;
  QPushButton* BtDecode;
};
