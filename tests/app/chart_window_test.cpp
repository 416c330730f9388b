// The chart window: a station's reports in the file box charted over time, the box's
// message when there are none, the charts following the file box, the hover line and the
// picture.
#include "app/chart_window.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <chrono>
#include <memory>

#include "app/tmetar.h"
#include "fake_dialogs.h"

class ChartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void f3ChartsTheStationOfADayOfReports();
  void chartsOnlyTheStationsObservationsInOrderOfTime();
  void aStationWithoutReportsGetsTheMessageAndNoWindow();
  void theChartsFollowTheFileBoxOnceItRests();
  void theMouseTellsTheNearestObservation();
  void saveWritesThePicture();

 private:
  QLineSeries* series(const char* name) const;
  ChartWindow* chart() const { return window_->findChild<ChartWindow*>(); }
  // Opens `text` as a file and asks for the chart of `station` with F3.
  void chartText(const QString& text, const QString& station);
  // The UTC time of day `day` of the month at `hhmm`, dated as the window dates reports:
  // from today in UTC.
  static qreal timeOf(int day, int hour, int minute);

  FakeDialogs* dialogs_ = nullptr;  // owned by the window
  std::unique_ptr<TMetar> window_;
  std::unique_ptr<QTemporaryDir> folder_;
};

void ChartWindowTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void ChartWindowTest::init() {
  QSettings(QStringLiteral("Vorlaks"), QStringLiteral("Vorlaks")).clear();
  auto dialogs = std::make_unique<FakeDialogs>();
  dialogs_ = dialogs.get();
  window_ = std::make_unique<TMetar>(std::move(dialogs));
  window_->show();
  QApplication::setActiveWindow(window_.get());
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

void ChartWindowTest::cleanup() {
  window_.reset();
  folder_.reset();
}

QLineSeries* ChartWindowTest::series(const char* name) const {
  for (const QChartView* view : chart()->findChildren<QChartView*>()) {
    for (QAbstractSeries* s : view->chart()->series()) {
      if (s->objectName() == QLatin1String(name)) return qobject_cast<QLineSeries*>(s);
    }
  }
  qFatal("no series %s", name);
}

void ChartWindowTest::chartText(const QString& text, const QString& station) {
  const QString path = folder_->filePath(QStringLiteral("bulletin.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  file.close();
  window_->loadFile(path);
  window_->findChild<QLineEdit*>(QStringLiteral("ICAO"))->setText(station);
  QTest::keyClick(window_.get(), Qt::Key_F3);
}

qreal ChartWindowTest::timeOf(int day, int hour, int minute) {
  using namespace std::chrono;
  const year_month_day today(floor<days>(system_clock::now()));
  year_month month = today.year() / today.month();
  if (static_cast<unsigned>(today.day()) < static_cast<unsigned>(day)) month -= months(1);
  const QDate date(static_cast<int>(month.year()),
                   static_cast<int>(static_cast<unsigned>(month.month())), day);
  return static_cast<qreal>(QDateTime(date, QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch());
}

// A real day of Singapore Changi, 22 reports: each series has a point for each report that
// gives its value, at the report's time, with the value it gives.
void ChartWindowTest::f3ChartsTheStationOfADayOfReports() {
  auto* action = window_->findChild<QAction*>(QStringLiteral("chart"));
  QVERIFY(action != nullptr);
  QCOMPARE(action->text(), QStringLiteral("График"));
  QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F3));
  QVERIFY(window_->actions().contains(action));  // in the window's context menu

  window_->loadFile(QStringLiteral(VORLAKS_CORPUS_DIR "/bulletins/assembled_wsss_day.txt"));
  window_->findChild<QLineEdit*>(QStringLiteral("ICAO"))->setText(QStringLiteral("WSSS"));
  QTest::keyClick(window_.get(), Qt::Key_F3);
  QCOMPARE(dialogs_->boxes, QStringList());
  QVERIFY(chart() != nullptr);
  QVERIFY(chart()->isVisible());
  QVERIFY(chart()->isWindow());
  QCOMPARE(chart()->windowTitle(), QStringLiteral("График WSSS — Vorlaks"));

  struct Expected {
    const char* series;
    qsizetype points;
    QPointF first;
    QPointF last;
  };
  // SPECI WSSS 020342Z 36012KT … BKN300 30/24 Q1011 to METAR WSSS 022330Z 34005KT … BKN140
  // 26/22 Q1011; the first and the last ceiling are BKN300 and BKN140 (30,000 and 14,000
  // feet), twelve kilometres of visibility or more throughout, and no gusts.
  const qreal first = timeOf(2, 3, 42);
  const qreal last = timeOf(2, 23, 30);
  const Expected expected[] = {
      {"temperature", 22, {first, 30}, {last, 26}},
      {"dewPoint", 22, {first, 24}, {last, 22}},
      {"windSpeed", 22, {first, 6.2}, {last, 2.6}},
      {"windDirection", 22, {first, 360}, {last, 340}},
      {"visibility", 22, {first, 10000}, {last, 10000}},
      {"ceiling", 14, {first, 9144}, {last, 4267}},
      {"pressure", 22, {first, 1011}, {last, 1011}},
  };
  for (const Expected& e : expected) {
    const QList<QPointF> points = series(e.series)->points();
    QCOMPARE(points.size(), e.points);
    QCOMPARE(points.first(), e.first);
    QCOMPARE(points.last(), e.last);
  }
  QCOMPARE(series("windGust")->count(), 0);
  QCOMPARE(chart()->observations().size(), 22u);
}

// Other stations' reports (one naming the station in its remarks), a NIL report and a
// forecast give no points; the reports are charted in order of time whatever their order
// in the file, and a report whose decoding stops gives what was read before the stop.
void ChartWindowTest::chartsOnlyTheStationsObservationsInOrderOfTime() {
  chartText(QStringLiteral("SAXX31 XXXX 021200\n"
                           "METAR ABCD 021200Z 18005KT 9999 15/10 Q1015 RMK EFGH=\n"
                           "METAR EFGH 021200Z 24010KT 9999 12/08 Q1012=\n"
                           "METAR EFGH 021100Z 24008KT 9999 11/07 Q1013=\n"
                           "METAR EFGH NIL=\n"
                           "SPECI EFGH 021130Z 2400AKT 3000 11/07 Q1013=\n"
                           "FTXX31 XXXX 021100\n"
                           "TAF EFGH 021100Z 0212/0312 24010KT 9999 SCT020=\n"),
            QStringLiteral("EFGH"));
  QCOMPARE(dialogs_->boxes, QStringList());
  QCOMPARE(series("temperature")->points(),
           (QList<QPointF>{{timeOf(2, 11, 0), 11}, {timeOf(2, 12, 0), 12}}));
  QCOMPARE(series("pressure")->points(),
           (QList<QPointF>{{timeOf(2, 11, 0), 1013}, {timeOf(2, 12, 0), 1012}}));
  // The SPECI's wind group stops its decoding: only its time was read.
  const std::vector<Observation>& observations = chart()->observations();
  QCOMPARE(observations.size(), 3u);
  QCOMPARE(observations[1].time, static_cast<qint64>(timeOf(2, 11, 30)));
  QCOMPARE(observations[1].report, QStringLiteral("SPECI EFGH 021130Z 2400AKT 3000 11/07 Q1013"));
  QVERIFY(!observations[1].temperature && !observations[1].windSpeed);
}

void ChartWindowTest::aStationWithoutReportsGetsTheMessageAndNoWindow() {
  chartText(QStringLiteral("METAR ABCD 021200Z 18005KT=\nTAF UUEE 021100Z 0212/0312 24010KT=\n"),
            QStringLiteral("UUEE"));
  QCOMPARE(dialogs_->boxes,
           QStringList{QStringLiteral("message: Сводок станции UUEE в файле нет.")});
  QVERIFY(chart() == nullptr || !chart()->isVisible());

  // An empty code asks nothing, as "Найти" does.
  dialogs_->boxes.clear();
  window_->findChild<QLineEdit*>(QStringLiteral("ICAO"))->clear();
  QTest::keyClick(window_.get(), Qt::Key_F3);
  QCOMPARE(dialogs_->boxes, QStringList());
}

// A change of the file box's text is charted once the box has rested: typing is not held up
// by reading the box again at every key.
void ChartWindowTest::theChartsFollowTheFileBoxOnceItRests() {
  chartText(QStringLiteral("METAR ABCD 021200Z 18005KT 9999 15/10 Q1015=\n"),
            QStringLiteral("ABCD"));
  QCOMPARE(series("temperature")->count(), 1);

  auto* fl = window_->findChild<QPlainTextEdit*>(QStringLiteral("Fl"));
  fl->moveCursor(QTextCursor::End);
  QTest::keyClicks(fl, QStringLiteral("ABCD 021230Z 18005KT 9999 16/10 Q1015="));
  // Not yet: the box has not rested.
  QCOMPARE(series("temperature")->count(), 1);
  QTRY_COMPARE(series("temperature")->count(), 2);
  QCOMPARE(series("temperature")->points().last(), QPointF(timeOf(2, 12, 30), 16));

  // A file loaded into the box, with none of the station's reports: the charts empty out and
  // the window says why.
  const QString other = folder_->filePath(QStringLiteral("other.txt"));
  QFile file(other);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("METAR EFGH 021200Z 18005KT=\n");
  file.close();
  window_->loadFile(other);
  QTRY_COMPARE(series("temperature")->count(), 0);
  QCOMPARE(chart()->findChild<QLabel*>(QStringLiteral("hover"))->text(),
           QStringLiteral("Сводок станции ABCD в файле нет."));
  QCOMPARE(dialogs_->boxes, QStringList());
}

void ChartWindowTest::theMouseTellsTheNearestObservation() {
  chartText(QStringLiteral("METAR ABCD 021200Z 18005KT 9999 15/10 Q1015=\n"
                           "METAR ABCD 021300Z VRB02KT 0800 FG VV002 08/08 Q1016=\n"),
            QStringLiteral("ABCD"));
  QVERIFY(QTest::qWaitForWindowExposed(chart()));
  auto* view = chart()->findChildren<QChartView*>().first();
  QLineSeries* temperature = series("temperature");
  QTRY_VERIFY(view->chart()->plotArea().width() > 0);
  // The window opens telling the latest; 12:20 is nearer to 12:00 than to 13:00.
  auto* hover = chart()->findChild<QLabel*>(QStringLiteral("hover"));
  QCOMPARE(hover->text(), describeObservation(chart()->observations().back()));
  const QPointF inChart = view->chart()->mapToPosition({timeOf(2, 12, 20), 10}, temperature);
  QTest::mouseMove(view->viewport(), view->mapFromScene(view->chart()->mapToScene(inChart)));
  QTRY_COMPARE(hover->text(), describeObservation(chart()->observations().front()));
  QVERIFY(describeObservation(chart()->observations().back())
              .endsWith(QStringLiteral(
                  ": температура 8 °C; точка росы 8 °C; ветер переменный 1,0 "
                  "м/с; видимость 800 м; нижняя граница облаков 61 м; QNH 1016,0 мБар; FG\n"
                  "METAR ABCD 021300Z VRB02KT 0800 FG VV002 08/08 Q1016")));
}

void ChartWindowTest::saveWritesThePicture() {
  chartText(QStringLiteral("METAR ABCD 021200Z 18005KT 9999 15/10 Q1015=\n"),
            QStringLiteral("ABCD"));
  auto* save = chart()->findChild<QPushButton*>(QStringLiteral("save"));
  QCOMPARE(save->text(), QStringLiteral("Сохранить…"));

  const QString picture = folder_->filePath(QStringLiteral("chart.png"));
  dialogs_->saveAnswer = picture;
  save->click();
  QCOMPARE(dialogs_->savesSuggested, QStringList{QStringLiteral("ABCD.png")});
  QImage image;
  QVERIFY(image.load(picture, "PNG"));
  QVERIFY(image.width() > 400 && image.height() > 400);
  QCOMPARE(dialogs_->boxes, QStringList());

  // Cancelled: nothing written.
  QFile::remove(picture);
  dialogs_->saveAnswer.reset();
  save->click();
  QVERIFY(!QFile::exists(picture));

  // A folder that does not exist: the error box.
  const QString nowhere = folder_->filePath(QStringLiteral("missing/chart.png"));
  dialogs_->saveAnswer = nowhere;
  save->click();
  QCOMPARE(dialogs_->boxes,
           QStringList{QStringLiteral("error: Не удалось записать файл %1.").arg(nowhere)});
}

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
