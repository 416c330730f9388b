// The chart window: one station's weather over time, from its reports in the file box. Four
// charts one above the other share the time axis (UTC): temperature and dew point, wind speed
// and gusts with the direction, visibility and ceiling, and QNH. Moving the mouse over them
// tells the values and the report of the nearest time; "Сохранить…" writes them as a PNG
// picture. The window follows the file box: once its text has stayed unchanged for a moment,
// the charts are drawn again.
#pragma once

#include <QString>
#include <QWidget>
#include <chrono>
#include <utility>
#include <vector>

#include "app/dialogs.h"
#include "app/station_history.h"

class QChartView;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QTextDocument;
class QTimer;
class QValueAxis;

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  // How long the file box's text stays unchanged before the charts follow it: long enough
  // that typing into a box of a hundred megabytes is not held up by reading it again.
  static constexpr int kRedrawDelayMs = 600;

  // A window of its own (a child of `parent` only for its lifetime) over `source`, the file
  // box's text, which it follows; the save dialog is asked of `dialogs`. Both outlive it.
  ChartWindow(const QTextDocument& source, Dialogs& dialogs, QWidget* parent = nullptr);
  ~ChartWindow() override;

  // Charts the reports of `station` in the file box, dated from `reference` (a report gives
  // only its day of the month) and read with `decimalSeparator`. False, and the window as it
  // was, when the box holds none.
  bool showStation(const QString& station, std::chrono::sys_days reference,
                   char32_t decimalSeparator);

  // Click of "Сохранить…": the save dialog, then the charts as a PNG picture; a picture that
  // cannot be written is told in the error box.
  void saveClick();

  // The observations charted, in order of time.
  [[nodiscard]] const std::vector<Observation>& observations() const { return observations_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Reads the box again for the station shown.
  void redraw();
  // Puts `observations_` into the series and sets the axes' ranges.
  void draw();
  // The hover line: what the observation nearest to `time` says.
  void showNearest(double time);
  // Gives every chart the room at its sides that the widest of them needs, so that their
  // time axes stand one above the other.
  void alignPlotAreas();

  const QTextDocument& source_;
  Dialogs& dialogs_;
  QString station_;
  std::chrono::sys_days reference_{};
  char32_t decimalSeparator_ = U'.';
  std::vector<Observation> observations_;
  std::vector<QChartView*> views_;  // from the top
  // What each chart's axes take beside its plot area, left and right, as it last laid out.
  std::vector<std::pair<qreal, qreal>> axesRoom_;

  QTimer* redrawTimer_;
  QWidget* charts_;  // the four charts, as the picture shows them
  QLabel* hover_;
  QLineSeries* temperature_;
  QLineSeries* dewPoint_;
  QLineSeries* windSpeed_;
  QLineSeries* windGust_;  // dots, as the direction and the ceiling
  QLineSeries* windDirection_;
  QLineSeries* visibility_;
  QLineSeries* ceiling_;
  QLineSeries* pressure_;
  QValueAxis* temperatureAxis_;
  QValueAxis* speedAxis_;
  QLogValueAxis* distanceAxis_;
  QValueAxis* pressureAxis_;
};
