// The main window: its layout, and its three handlers driven through answered dialogs.
#include "app/tmetar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

#include "fake_dialogs.h"
#include "fetch/saved_copy.h"
#include "fetch/source.h"
#include "local_server.h"
#include "reports/report_text.h"
#include "vorlaks/version.h"

// What the open dialog is answered.
enum class Choice { kCancel, kFile, kMissingFile, kHugeFile };

namespace {

using namespace std::chrono_literals;
using std::chrono::sys_seconds;

// Drops the fraction of a second, so that the ages the tests subtract (`now() - 40min`) stay whole
// `sys_seconds` and convert without a cast.
sys_seconds now() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// `time` as strftime writes it with `format`, in UTC.
QString utc(sys_seconds time, const char* format) {
  // strftime works on broken-down time, so the value goes through time_t and gmtime_r, which
  // leaves the machine's time zone out of it.
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  ::gmtime_r(&t, &parts);
  // strftime returns the number of characters written, without the closing zero, and that count is
  // the length given to fromLatin1. A text that does not fit in 64 bytes gives a count of 0, and
  // so an empty string.
  char text[64];
  return QString::fromLatin1(
      text, static_cast<qsizetype>(std::strftime(text, sizeof text, format, &parts)));
}

// The time group of a report observed at `time`: "151830Z".
QString timeGroup(sys_seconds time) { return utc(time, "%d%H%MZ"); }

// Ages are told to the minute: a test that starts late in a minute waits for the next one,
// so that the minute cannot turn between the report it prepares and the fetch.
void startEarlyInAMinute() {
  // The system clock counts from a whole minute, so the remainder is the seconds into the current
  // one. At 55 s the sleep is 60 - 55 + 0.1 = 5.1 s and the test goes on just inside the next
  // minute; at 50 s or less it goes on at once with ten seconds or more in hand.
  const auto intoMinute = std::chrono::system_clock::now().time_since_epoch() % 1min;
  if (intoMinute > 50s) std::this_thread::sleep_for(1min - intoMinute + 100ms);
}

// The local source of the window's fetches: it answers /metar and /taf with what the test
// sets, counts the requests, and holds its answers while the test keeps the gate shut.
class Source {
 public:
  // One handler serves both paths, and both are registered before the server starts. It runs
  // beside the test's own thread, which keeps typing while an answer is held, so what the two
  // share is reached under `mutex_`.
  Source() {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      ++requests_;
      // Recorded before the wait at the gate, so a test can see that a request has arrived while
      // its answer is still held.
      targets_ << QString::fromStdString(request.target);
      // Waiting releases the mutex, so `setGate` and `targets` can still take it while a request
      // is held here.
      open_.wait(lock, [this] { return !shut_; });
      // A status other than 200 goes out with no body, whatever texts `answer` has set.
      if (status_ != 200) {
        response.status = status_;
        return;
      }
      // /taf gets the forecasts; the one other registered path, /metar, gets the reports.
      response.set_content(request.path == "/taf" ? forecasts_ : reports_, "text/plain");
    };
    server_.routes().Get("/metar", handler);
    server_.routes().Get("/taf", handler);
    server_.start();
  }
  // The gate opens first: a test that fails while it is shut returns early and leaves a request
  // waiting, and that handler could not finish while the server stops.
  ~Source() {
    setGate(false);
    server_.stop();
  }

  // Also sets the status back to 200, so a test that wants a failure calls `fail` after this, not
  // before.
  void answer(const QString& reports, const QString& forecasts = {}) {
    const std::lock_guard lock(mutex_);
    reports_ = reports.toStdString();
    forecasts_ = forecasts.toStdString();
    status_ = 200;
  }
  // Leaves the texts in place; the next `answer` ends the failure.
  void fail(int status) {
    const std::lock_guard lock(mutex_);
    status_ = status;
  }
  // Shut, requests wait for their answers until it opens.
  void setGate(bool shut) {
    {
      // The lock ends with this block, so a woken handler does not run straight into a mutex that
      // is still held.
      const std::lock_guard lock(mutex_);
      shut_ = shut;
    }
    // Wakes every held request; each checks `shut_` again for itself, so shutting the gate lets
    // none through.
    open_.notify_all();
  }
  // Returns a copy made under the lock, so the caller compares a snapshot while later requests may
  // still be added.
  QStringList targets() {
    const std::lock_guard lock(mutex_);
    return targets_;
  }
  // Ends in a slash: the tests append "metar?ids=..." to it directly, and one chops that last
  // character off.
  QString url() const { return QString::fromStdString(server_.url()); }
  QString host() const { return QString::fromStdString(server_.host()); }

 private:
  // Declared first, so destroyed last, after the mutex and the texts the handler uses. That is why
  // the destructor stops it explicitly before any member goes.
  vorlaks::testing::LocalServer server_;
  // Guards the fields below it, which the test and the handlers both use.
  std::mutex mutex_;
  std::condition_variable open_;
  // The gate, open at the start: a test that never shuts it gets its answers without waiting.
  bool shut_ = false;
  int requests_ = 0;
  int status_ = 200;
  std::string reports_;
  std::string forecasts_;
  QStringList targets_;
};

}  // namespace

// QtTest runs each private slot as a test, pairs a slot with its `_data` slot by name, and calls
// `init` and `cleanup` around every data row. So each row has a new window, cleared settings and a
// new folder, and rows cannot lean on one another. The window is driven from outside, through
// widgets and actions found by object name, keys and clicks; `FakeDialogs` answers its questions
// and records the boxes it would have shown as "kind: text". The fetch tests put a `Source` behind
// VORLAKS_SOURCE before they press F5.
class TMetarTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void windowOpensCentredWithItsTitle();
  void controlsStandAtTheirPlaces_data();
  void controlsStandAtTheirPlaces();
  void eachBoxTakesWhatIsTyped_data();
  void eachBoxTakesWhatIsTyped();
  void tabVisitsTheControlsInTheirOrder();
  void resizingKeepsTheControlsAndScrolls();
  void f1ShowsTheVersion();
  void fullDecodingIsAChoiceThatIsRemembered();

  void open_data();
  void open();
  void loadingShowsTheFilesText_data();
  void loadingShowsTheFilesText();
  void failureInAHandlerEndsInTheErrorBox();

  void search_data();
  void search();
  void searchReadsTheFileBoxAsItStandsAfterTyping();

  void decode_data();
  void decode();
  void decodeReadsTheLocaleDecimalSeparator();
  void fullDecodingReadsAForecast();

  void f5FetchesTheStationsLatestReportAndDecodesIt();
  void fetchingInTheFullModeBringsTheForecastToo();
  void anIataCodeIsFetchedByTheIcaoCodeOfItsAerodrome();
  void aFailedFetchIsToldAndTheFileBoxKeepsItsText_data();
  void aFailedFetchIsToldAndTheFileBoxKeepsItsText();
  void aSavedCopyAndAnOldReportAreTold();
  void theSourceIsAskedForAndRemembered();
  void everyContextMenuHoldsTheWindowsActions();

 private:
  // A missing control ends the run through qFatal, since QVERIFY returns without a value and
  // cannot stand in a function that returns a pointer. Callers may therefore use the result
  // unchecked.
  template <typename Control>
  Control* control(const char* name) const {
    auto* found = window_->findChild<Control*>(QLatin1String(name));
    if (found == nullptr) qFatal("no control %s", name);
    return found;
  }
  // The accessors look the widget up on each call, so they stay right after a test has replaced
  // `window_`.
  QPlainTextEdit* Fl() const { return control<QPlainTextEdit>("Fl"); }
  QPlainTextEdit* Sv() const { return control<QPlainTextEdit>("Sv"); }
  QLineEdit* Metar() const { return control<QLineEdit>("Metar"); }
  QLineEdit* ICAO() const { return control<QLineEdit>("ICAO"); }
  void showAndActivate();
  // A file of `bytes` in a fresh temporary folder, removed with the test.
  QString writeFile(const QByteArray& bytes);
  // Opens `text` as a UTF-8 file, as the open button does.
  void openText(const QString& text);

  // Presses F5 and waits for the fetch to end.
  void fetchWithF5();

  FakeDialogs* dialogs_ = nullptr;  // owned by the window
  // Replacing or resetting this also ends the object `dialogs_` points to, so `dialogs_` must not
  // be used after that until `init` sets it again.
  std::unique_ptr<TMetar> window_;
  std::unique_ptr<QTemporaryDir> folder_;
};

// Runs once, before the first `init`, so test mode is on before any settings are opened or
// cleared.
void TMetarTest::initTestCase() {
  // The settings of a test run, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  // Fetches go straight to the local server, whatever the machine's proxy.
  for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    qunsetenv(proxy);
  }
}

// The order matters: settings are cleared before the window is made, because a new window takes
// its decoding mode from them.
void TMetarTest::init() {
  // Leaves no mode or source behind from the test or data row before.
  QSettings(QStringLiteral("Vorlaks"), QStringLiteral("Vorlaks")).clear();
  // A test that names no source of its own reaches no server but its own: nothing listens
  // here.
  qputenv("VORLAKS_SOURCE",
          "http://127.0.0.1:" + QByteArray::number(vorlaks::testing::closed_port()) + "/");
  auto dialogs = std::make_unique<FakeDialogs>();
  // The plain pointer is taken before the move, which hands the object to the window and leaves
  // the local pointer empty.
  dialogs_ = dialogs.get();
  window_ = std::make_unique<TMetar>(std::move(dialogs));
  // Possible only now, since the output box exists once the window does. It gives the fake dialogs
  // the box whose text the decoding tests later read from `outputAtBox`.
  dialogs_->output = Sv();
  folder_ = std::make_unique<QTemporaryDir>();
  // When a check in `init` fails, QtTest skips the test function, so no test runs without its
  // folder.
  QVERIFY(folder_->isValid());
  // Saved copies of a test's own, never the user's.
  qputenv("XDG_CACHE_HOME", folder_->filePath(QStringLiteral("cache")).toLocal8Bit());
}

// The window goes before the folder, as the cache path its fetches use lies inside that folder.
// The environment variables stay set; the next `init` writes them again.
void TMetarTest::cleanup() {
  window_.reset();
  folder_.reset();
}

// Key events and focus checks depend on an active window, and a window system activates it some
// time after `show`, hence the wait.
void TMetarTest::showAndActivate() {
  window_->show();
  QApplication::setActiveWindow(window_.get());
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// The name is fixed, so a second call within one test overwrites the first file.
QString TMetarTest::writeFile(const QByteArray& bytes) {
  const QString path = folder_->filePath(QStringLiteral("bulletin.txt"));
  QFile file(path);
  // Opened without the Text flag, so the bytes reach the disk as given and CR LF stays what the
  // test wrote. A short write ends the run, because the test would otherwise check a different
  // file.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
  return path;
}

void TMetarTest::openText(const QString& text) {
  dialogs_->answer = writeFile(text.toUtf8());
  // `click` runs the handler before it returns, so the file box is already filled when the next
  // line runs.
  control<QPushButton>("BtOpen")->click();
  // The list is compared as a whole, so this helper must be called before a test has provoked any
  // box of its own.
  QCOMPARE(dialogs_->boxes, QStringList());
}

void TMetarTest::windowOpensCentredWithItsTitle() {
  showAndActivate();
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vorlaks"));
  // The client area of a 696 x 480 window with the classic sizeable frame.
  QCOMPARE(window_->size(), QSize(688, 453));
  // Centred as a 696 x 480 frame would be.
  const QRect screen = window_->screen()->availableGeometry();
  // The position is worked out from the 696 x 480 frame, not the client size. On a 1920 x 1080
  // area that gives (612, 300), where centring 688 x 453 would give (616, 313).
  QCOMPARE(window_->pos(),
           screen.topLeft() + QPoint((screen.width() - 696) / 2, (screen.height() - 480) / 2));
}

void TMetarTest::controlsStandAtTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");  // in the window's client area
  QTest::addColumn<QString>("caption");

  // The rows with an empty caption are the text boxes, for which no caption is compared.
  QTest::newRow("file box") << "Fl" << QRect(88, 0, 593, 185) << "";
  QTest::newRow("open button") << "BtOpen" << QRect(8, 24, 73, 25) << "Открыть";
  QTest::newRow("find button") << "BtSearch" << QRect(8, 96, 75, 25) << "Найти";
  QTest::newRow("output box") << "Sv" << QRect(8, 224, 673, 217) << "";
  QTest::newRow("report box") << "Metar" << QRect(8, 192, 673, 21) << "";
  QTest::newRow("station-code box") << "ICAO" << QRect(8, 72, 73, 21) << "";
  QTest::newRow("decode button") << "BtDecode" << QRect(8, 160, 75, 25) << "Сводка";
}

void TMetarTest::controlsStandAtTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(QString, caption);

  showAndActivate();
  auto* widget = window_->findChild<QWidget*>(name);
  QVERIFY(widget != nullptr);
  // The place is mapped to the window, because the controls stand inside a scroll area and their
  // own positions are relative to their parent.
  QCOMPARE(QRect(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size()), place);
  // The cast gives null for the text boxes, so the caption is checked for the three buttons alone.
  if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), caption);
}

void TMetarTest::eachBoxTakesWhatIsTyped_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("typed");  // the box's text after A, Enter, B

  // A line box takes Enter without a button pressing itself: no default button.
  QTest::newRow("file box") << "Fl"
                            << "A\nB";
  QTest::newRow("output box") << "Sv"
                              << "A\nB";
  QTest::newRow("report box") << "Metar"
                              << "AB";
  QTest::newRow("station-code box") << "ICAO"
                                    << "AB";
}

// Types into the box, then pastes a long report into the same box, replacing what was typed.
void TMetarTest::eachBoxTakesWhatIsTyped() {
  QFETCH(QString, name);
  QFETCH(QString, typed);

  showAndActivate();
  auto* box = window_->findChild<QWidget*>(name);
  QVERIFY(box != nullptr);
  // Reads the box by its real type. The rows name line edits and plain-text edits only, so when
  // the first cast fails the second one holds.
  const auto text = [box] {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
  };
  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("A"));
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClicks(box, QStringLiteral("B"));
  QCOMPARE(text(), typed);
  // No box means that Enter did not press a button whose handler had something to tell.
  QCOMPARE(dialogs_->boxes, QStringList());
  // Decoding even an empty report box writes "Погода " here, so an empty output box shows that
  // Enter did not press the decode button. The output box's own row is left out, since it holds
  // the typed text.
  if (name != QStringLiteral("Sv")) QCOMPARE(Sv()->toPlainText(), QString());

  // A report of 40,000 characters, pasted: a line box keeps it whole; a multi-line box folds
  // it at its width, long group and all, with no horizontal scrolling.
  const QString report = "ABCD 121030Z " + QString(40000 - 13, u'9');
  // The report is 40,000 characters: 13 of "ABCD 121030Z " and 39,987 nines. Pasting goes through
  // the same length limits as a user's paste, which setting the text from code could pass by.
  QGuiApplication::clipboard()->setText(report);
  QTest::keySequence(box, QKeySequence::SelectAll);
  QTest::keySequence(box, QKeySequence::Paste);
  // A QLineEdit cuts its text at 32,767 characters unless its limit is raised, so this fails for a
  // line box left at the default. The sizes come first because two numbers tell more than two
  // texts of this length.
  QCOMPARE(text().size(), report.size());
  QVERIFY(text() == report);
  if (auto* multiLine = qobject_cast<QPlainTextEdit*>(box)) {
    // Retried, as the scroll range is settled when the events after the paste have been handled.
    QTRY_VERIFY(multiLine->verticalScrollBar()->maximum() > 0);
    // A maximum of 0 means there is nothing to scroll to sideways: even the unbroken run of nines
    // is folded inside the box.
    QCOMPARE(multiLine->horizontalScrollBar()->maximum(), 0);
  }
}

void TMetarTest::tabVisitsTheControlsInTheirOrder() {
  showAndActivate();
  // The walk below starts from the file box, so its expected order depends on this first focus.
  QCOMPARE(QApplication::focusWidget(), Fl());

  QStringList visited;
  // Seven steps visit the six other controls and come back to the file box, which shows that the
  // order is a closed ring.
  for (int i = 0; i < 7; ++i) {
    // The key goes to whichever widget has the focus now, as it would from the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // The report box comes before the station-code box; Tab in a multi-line box moves on.
  QCOMPARE(visited, QStringList({"BtOpen", "BtSearch", "Sv", "Metar", "ICAO", "BtDecode", "Fl"}));
  // A multi-line box that took Tab as text would hold a tab character here.
  QVERIFY(Fl()->toPlainText().isEmpty());
  QVERIFY(Sv()->toPlainText().isEmpty());
}

void TMetarTest::resizingKeepsTheControlsAndScrolls() {
  showAndActivate();
  auto* scroll = window_->findChild<QScrollArea*>();
  QVERIFY(scroll != nullptr);
  // Position and size in window coordinates, for comparison after the window has grown.
  const QRect before(Sv()->mapTo(window_.get(), QPoint(0, 0)), Sv()->size());
  // At its opening size the window shows everything, so neither bar may be there before the window
  // shrinks.
  QVERIFY(!scroll->horizontalScrollBar()->isVisible());
  QVERIFY(!scroll->verticalScrollBar()->isVisible());

  window_->resize(1000, 700);
  // The window system may apply a new size later, so the size is waited for before the layout is
  // checked.
  QTRY_COMPARE(window_->size(), QSize(1000, 700));
  QCOMPARE(QRect(Sv()->mapTo(window_.get(), QPoint(0, 0)), Sv()->size()), before);

  // Well below what the controls need: the output box alone reaches to x = 8 + 673 = 681 and y =
  // 224 + 217 = 441. Both bars must therefore appear.
  window_->resize(300, 200);
  QTRY_COMPARE(window_->size(), QSize(300, 200));
  QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
  QVERIFY(scroll->verticalScrollBar()->isVisible());
  // Only the size is compared here; the place in the window may change with scrolling.
  QCOMPARE(Sv()->size(), before.size());
}

void TMetarTest::f1ShowsTheVersion() {
  showAndActivate();
  QTest::keyClick(window_.get(), Qt::Key_F1);
  // The second line tells the decoding mode, which is off because `init` has cleared the settings.
  QCOMPARE(dialogs_->boxes, QStringList{QStringLiteral("message: Vorlaks ") + vorlaks::kVersion +
                                        QStringLiteral("\nПолная расшифровка выключена.")});
  auto* about = window_->findChild<QAction*>(QStringLiteral("about"));
  QVERIFY(about != nullptr);
  QCOMPARE(about->text(), QStringLiteral("О программе Vorlaks ") + vorlaks::kVersion);
}

void TMetarTest::fullDecodingIsAChoiceThatIsRemembered() {
  const QSettings settings(QStringLiteral("Vorlaks"), QStringLiteral("Vorlaks"));
  // Qt's test mode keeps settings under a ".qttest" folder. This is checked before the test
  // changes the mode, so that the change cannot land in the user's own settings.
  QVERIFY2(settings.fileName().contains(QStringLiteral(".qttest")),
           qPrintable(settings.fileName()));
  auto* full = window_->findChild<QAction*>(QStringLiteral("fullDecoding"));
  QVERIFY(full != nullptr);
  QCOMPARE(full->text(), QStringLiteral("Полная расшифровка"));
  QVERIFY(full->isCheckable());
  QVERIFY2(!full->isChecked(), "off until the user turns it on");
  QVERIFY(window_->actions().contains(full));  // in the form's context menu

  showAndActivate();
  QTest::keyClick(window_.get(), Qt::Key_F2);
  QVERIFY(full->isChecked());
  QTest::keyClick(window_.get(), Qt::Key_F1);
  // Looks at the last box, the one this F1 has just brought up.
  QCOMPARE(dialogs_->boxes.last(), QStringLiteral("message: Vorlaks ") + vorlaks::kVersion +
                                       QStringLiteral("\nПолная расшифровка включена."));

  // Сводка decodes in the chosen mode, with where and when the report was observed.
  Metar()->setText(QStringLiteral("UACK 180730Z 00000MPS 9999 NSC M15/M17 Q1032 RMK QFE749/0999"));
  control<QPushButton>("BtDecode")->click();
  // The station's entry adds the place and the local time: 07:30 UTC at UTC+5 is 12:30.
  // QFE749/0999 supplies both 749 mm and 999 mbar of the last line, while 1032 mbar comes from
  // Q1032.
  QCOMPARE(
      Sv()->toPlainText().split(u'\n'),
      QStringList({QStringLiteral("Погода UACK"),
                   QStringLiteral("Аэродром Кокшетау (Казахстан), 53°20′ с. ш., 69°36′ в. д., "
                                  "превышение 271 м."),
                   QStringLiteral("7:30GMT"),
                   QStringLiteral("Срок наблюдения 07:30 UTC, местное время 12:30 (UTC+5)."),
                   QStringLiteral("У земли штиль."), QStringLiteral("Видимость более 10 км."),
                   QStringLiteral("Нет существенной облачности."),
                   QStringLiteral("Температура воздуха -15 гр.Точка росы -17 гр."),
                   QStringLiteral("Приведенное давление 1032 мБар."), QStringLiteral("Примечания:"),
                   QStringLiteral("Давление на уровне аэродрома 749 мм рт. ст. (999 мБар).")}));

  // The next run starts in the mode this one ended in.
  window_ = std::make_unique<TMetar>(std::make_unique<FakeDialogs>());
  // The old window is gone, and its `FakeDialogs` with it, so the rest of this test does not touch
  // `dialogs_`.
  full = window_->findChild<QAction*>(QStringLiteral("fullDecoding"));
  QVERIFY(full->isChecked());
  full->trigger();
  // The new window is built before the assignment destroys the old one. It can start in the right
  // mode only if the choice is stored when the action is triggered, not when a window closes.
  window_ = std::make_unique<TMetar>(std::make_unique<FakeDialogs>());
  QVERIFY(!window_->findChild<QAction*>(QStringLiteral("fullDecoding"))->isChecked());
}

void TMetarTest::open_data() {
  QTest::addColumn<Choice>("choice");
  QTest::addColumn<QByteArray>("bytes");   // of the chosen file (kFile)
  QTest::addColumn<QString>("shown");      // the file box afterwards
  QTest::addColumn<QStringList>("boxes");  // %1 stands for the chosen file's name

  // Here the box must keep "first file", the text the test puts there beforehand; the two failing
  // rows expect it emptied instead.
  QTest::newRow("cancelled: the file box keeps its text")
      << Choice::kCancel << QByteArray() << "first file" << QStringList();
  // The CR LF line ends of the file read back as plain LF, since that is how the box gives its
  // text.
  QTest::newRow("a file replaces the file box's text, and nothing else")
      << Choice::kFile << QByteArray("SAUK31 EGRR 121000\r\nMETAR EGLL 121020Z 24010KT 9999=\r\n")
      << "SAUK31 EGRR 121000\nMETAR EGLL 121020Z 24010KT 9999=\n"
      << QStringList();
  QTest::newRow("a file that cannot be opened leaves the file box empty")
      << Choice::kMissingFile << QByteArray() << "" << QStringList{"error: Cannot open file %1."};
  QTest::newRow("a file larger than the file box takes leaves it empty")
      << Choice::kHugeFile << QByteArray() << ""
      << QStringList{"error: Text exceeds memo capacity."};
}

void TMetarTest::open() {
  QFETCH(Choice, choice);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shown);
  QFETCH(QStringList, boxes);

  // All four boxes get a known text first, so that a change outside the file box would show.
  Fl()->setPlainText(QStringLiteral("first file"));
  Metar()->setText(QStringLiteral("METAR ABCD 121030Z"));
  ICAO()->setText(QStringLiteral("ABCD"));
  Sv()->setPlainText(QStringLiteral("Погода ABCD"));
  QString chosen;
  switch (choice) {
    case Choice::kCancel:
      // No answer at all stands for a cancelled dialog.
      dialogs_->answer.reset();
      break;
    case Choice::kFile:
      chosen = writeFile(bytes);
      break;
    case Choice::kMissingFile:
      // The folder is new for this row and nothing creates this file, so opening it must fail.
      chosen = folder_->filePath(QStringLiteral("missing.txt"));
      break;
    case Choice::kHugeFile:
      // Sparse: the size is there without the bytes.
      chosen = writeFile(QByteArray());
      // 512 x 1024 x 1024 + 1 = 536,870,913 bytes, one more than 512 MiB. The size has to be
      // refused without the content mattering, as the file has none.
      QVERIFY(QFile::resize(chosen, qint64{512} * 1024 * 1024 + 1));
      break;
  }
  if (choice != Choice::kCancel) dialogs_->answer = chosen;

  control<QPushButton>("BtOpen")->click();

  // Exactly one dialog in each case: after a failure the handler does not ask again.
  QCOMPARE(dialogs_->fileDialogs, 1);
  QCOMPARE(Fl()->toPlainText(), shown);
  QCOMPARE(Metar()->text(), QStringLiteral("METAR ABCD 121030Z"));
  QCOMPARE(ICAO()->text(), QStringLiteral("ABCD"));
  QCOMPARE(Sv()->toPlainText(), QStringLiteral("Погода ABCD"));
  QStringList expected;
  // `box` is a copy because `replace` changes it in place. A text without %1 passes through as it
  // is.
  for (QString box : boxes) expected << box.replace(QStringLiteral("%1"), chosen);
  QCOMPARE(dialogs_->boxes, expected);
}

void TMetarTest::loadingShowsTheFilesText_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shown");

  // CR LF counts as one line end, so "D\r\n\r\nE" leaves one blank line between D and E, not
  // three.
  QTest::newRow("CR LF, lone CR and lone LF each end a line; blank lines stay")
      << QByteArray("A\r\nB\rC\nD\r\n\r\nE") << "A\nB\nC\nD\n\nE";
  // The length is given because the constructor would otherwise stop at the zero byte in the
  // middle. The 22 bytes include the literal's own closing zero; the box keeps the 15 characters
  // before the first one.
  QTest::newRow("the text ends before a zero byte")
      << QByteArray("ABCD 121030Z\nEF\0GH\nIJ", 22) << "ABCD 121030Z\nEF";
  // 0xCF opens a two-byte sequence in UTF-8, but 0xEE cannot continue it, so the file fails as
  // UTF-8 and is read as Windows-1251.
  QTest::newRow("bytes that are not UTF-8 are Windows-1251")
      << QByteArray("\xcf\xee\xe3\xee\xe4\xe0 ABCD\r\n") << "Погода ABCD\n";
  // The last sign lies outside the basic plane: four bytes in the file, two UTF-16 units in the
  // box.
  QTest::newRow("UTF-8, its byte-order mark dropped")
      << QByteArray("\xef\xbb\xbfПогода ABCD 𝄞\n") << "Погода ABCD 𝄞\n";
  QTest::newRow("an empty file empties the box") << QByteArray() << "";
  QByteArray many;
  for (int i = 0; i < 400; ++i) many += "METAR ABCD 121030Z 18005MPS\n";
  QTest::newRow("a long file") << many << QString::fromLatin1(many);
}

void TMetarTest::loadingShowsTheFilesText() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shown);

  showAndActivate();
  // A long text scrolled to its end before, so that "shown from the first line" means something.
  QString before;
  for (int i = 0; i < 400; ++i) before += QStringLiteral("line %1\n").arg(i);
  Fl()->setPlainText(before);
  Fl()->moveCursor(QTextCursor::End);
  Fl()->ensureCursorVisible();
  // Makes sure the box really is scrolled down, or the check for the first line below would pass
  // without proving anything.
  QVERIFY(Fl()->verticalScrollBar()->value() > 0);
  dialogs_->answer = writeFile(bytes);

  control<QPushButton>("BtOpen")->click();

  QCOMPARE(dialogs_->boxes, QStringList());
  QCOMPARE(Fl()->toPlainText(), shown);
  // Both the view and the caret go back to the start, whatever place they had in the text before.
  QCOMPARE(Fl()->verticalScrollBar()->value(), 0);
  QCOMPARE(Fl()->textCursor().position(), 0);
  // The load itself cannot be undone; what the user types next can.
  QVERIFY(!Fl()->document()->isUndoAvailable());
  // Typing must still be undoable: this tells a load that leaves no undo step from a box whose
  // undo is switched off for good.
  QTest::keyClicks(Fl(), QStringLiteral("X"));
  QVERIFY(Fl()->document()->isUndoAvailable());
}

void TMetarTest::failureInAHandlerEndsInTheErrorBox() {
  Fl()->setPlainText(QStringLiteral("kept"));
  dialogs_->failure = QStringLiteral("Out of resources");
  // The failure strikes inside the click handler. The click must still return normally, with the
  // failure's text in an error box and a full stop added: "Out of resources" becomes "Out of
  // resources.".
  control<QPushButton>("BtOpen")->click();
  QCOMPARE(dialogs_->boxes, QStringList{"error: Out of resources."});
  QCOMPARE(Fl()->toPlainText(), QStringLiteral("kept"));
}

void TMetarTest::search_data() {
  QTest::addColumn<bool>("loaded");  // the file box's text opened as a file, else typed in
  QTest::addColumn<QString>("fileBox");
  QTest::addColumn<QString>("code");
  QTest::addColumn<QStringList>("boxes");
  QTest::addColumn<QString>("report");  // the report box afterwards
  QTest::addColumn<int>("selected");    // where the selection starts in the file box; -1: none

  // The text the test puts in the report box before the search; a row that expects it again says
  // that the report box was left alone. It must match the literal in `search`.
  const QString before = QStringLiteral("before");
  const QStringList notFound{"message: Код не найден."};
  QTest::newRow("an empty code does nothing") << false << "ABCD 121030Z 18005MPS"
                                              << "" << QStringList() << before << -1;
  QTest::newRow("an empty file box has no such code") << false << ""
                                                      << "ABCD" << notFound << before << -1;
  QTest::newRow("a no-break space does not separate fields")
      << false << "METAR\u00a0ABCD 121030Z 18005MPS"
      << "ABCD" << notFound << before << -1;
  // The code starts at 19 + 10 = 29: the first line with its line end takes 19 places and "METAR
  // COR " ten more. The indented line is joined with a single space, and the EFGH line after it is
  // not taken in.
  QTest::newRow("continuation lines are joined; the selection is on the code")
      << false << "SAUK31 EGRR 121000\nMETAR COR ABCD 121030Z\n     18005MPS 9999=\nEFGH 121030Z"
      << "ABCD" << QStringList() << "METAR COR ABCD 121030Z 18005MPS 9999=" << 29;
  // The report is found by a whole field, so it comes from the second line, while the selection
  // takes the first place where the letters stand, at 1 inside XABCDX.
  QTest::newRow("the selection goes to the first occurrence, inside another word")
      << false << "XABCDX 121000\nABCD 121030Z 18005MPS"
      << "ABCD" << QStringList() << "ABCD 121030Z 18005MPS" << 1;
  // Positions count UTF-16 units: two signs of two units, nine for " bulletin" and one line end
  // make 14, and "МЕТАР " adds six, which gives 20.
  QTest::newRow("a character outside the basic plane takes two places in the box")
      << false << "𝄞𝄞 bulletin\nМЕТАР ABCD 121030Z"
      << "ABCD" << QStringList() << "МЕТАР ABCD 121030Z" << 20;
  QTest::newRow("a Cyrillic code") << false << "МЕТАР УУЕЕ 121030Z"
                                   << "УУЕЕ" << QStringList() << "МЕТАР УУЕЕ 121030Z" << 6;
  // Each line takes 22 places with its line end, so the code after 300 of them stands at 6,600.
  QString farDown;
  for (int i = 0; i < 300; ++i) farDown += QStringLiteral("EFGH 121030Z 18005MPS\n");
  QTest::newRow("a selection far down is scrolled into view")
      << false << farDown + "ABCD 121030Z"
      << "ABCD" << QStringList() << "ABCD 121030Z" << static_cast<int>(farDown.size());
  // 13 + 40,000 characters, again beyond the default limit of a line edit.
  const QString longReport = "ABCD 121030Z " + QString(40000, u'9');
  QTest::newRow("a long report reaches the report box whole")
      << false << longReport << "ABCD" << QStringList() << longReport << 0;

  // The box holds a loaded file in paragraphs of some thousand characters.
  QTest::newRow("loaded: characters outside the basic plane before the code, CR LF line ends")
      << true << "𝄞𝄞 bulletin\r\nМЕТАР ABCD 121030Z"
      << "ABCD" << QStringList() << "МЕТАР ABCD 121030Z" << 20;
  // The separator ends the line but still takes one place, so the code stands at 6 + 1 = 7.
  QTest::newRow("loaded: a line separator in the file ends a line")
      << true << "SAXX31\u2028ABCD 121030Z"
      << "ABCD" << QStringList() << "ABCD 121030Z" << 7;
  QTest::newRow("loaded: a no-break space does not separate fields")
      << true << "METAR\u00a0ABCD 121030Z 18005MPS"
      << "ABCD" << notFound << before << -1;
  // The line end after the found line is the first one a paragraph's length in.
  const QString filler(static_cast<int>(vorlaks::FileBoxParagraphs::kParagraphUnits) - 6, u'X');
  // The filler is six units short of a paragraph, so its own line end comes too early to close
  // one. The line end after "ABCD 121030Z" lies seven units past the paragraph's length, so the
  // break falls between the report and its continuation line, and the search has to read across
  // it.
  QTest::newRow("loaded: a report that runs on past a paragraph end")
      << true << filler + "\nABCD 121030Z\n     18005MPS=\n"
      << "ABCD" << QStringList() << "ABCD 121030Z 18005MPS=" << static_cast<int>(filler.size()) + 1;
  QTest::newRow("loaded: the last report, paragraphs down, is selected and scrolled into view")
      << true << farDown + "ABCD 121030Z"
      << "ABCD" << QStringList() << "ABCD 121030Z" << static_cast<int>(farDown.size());
}

void TMetarTest::search() {
  QFETCH(bool, loaded);
  QFETCH(QString, fileBox);
  QFETCH(QString, code);
  QFETCH(QStringList, boxes);
  QFETCH(QString, report);
  QFETCH(int, selected);

  showAndActivate();
  // Loaded rows go through the open button, because that path builds the paragraphs; setPlainText
  // makes one text block for each line instead.
  if (loaded) {
    openText(fileBox);
    if (fileBox.size() > static_cast<int>(vorlaks::FileBoxParagraphs::kParagraphUnits)) {
      // Confirms that the text was really split, so that positions further down have to be counted
      // across paragraphs.
      QVERIFY2(Fl()->document()->blockCount() > 1, "a loaded file of several paragraphs");
    }
  } else {
    Fl()->setPlainText(fileBox);
  }
  Metar()->setText(QStringLiteral("before"));
  Sv()->setPlainText(QStringLiteral("output"));
  ICAO()->setText(code);
  // The focus starts in the station-code box, so that the end of the test can tell whether the
  // search moved it.
  ICAO()->setFocus();
  // Taken from the box and not from the row, since loading may already have turned CR LF into LF.
  const QString shownBefore = Fl()->toPlainText();

  control<QPushButton>("BtSearch")->click();

  QCOMPARE(dialogs_->boxes, boxes);
  QCOMPARE(Metar()->text(), report);
  QCOMPARE(Sv()->toPlainText(), QStringLiteral("output"));
  QCOMPARE(Fl()->toPlainText(), shownBefore);
  const QTextCursor selection = Fl()->textCursor();
  // Nothing found or nothing asked: no selection, and the user stays in the station-code box to
  // correct the code.
  if (selected < 0) {
    QVERIFY(!selection.hasSelection());
    QCOMPARE(window_->focusWidget(), ICAO());
    return;
  }
  // The caret at 0 makes a report longer than the box show its beginning.
  QCOMPARE(Metar()->cursorPosition(), 0);
  QCOMPARE(selection.selectionStart(), selected);
  QCOMPARE(selection.selectedText(), code);
  // The caret stands at the end of the selection, so the selection was made forwards, and the
  // check after this one looks at that end.
  QCOMPARE(selection.position(), selection.selectionEnd());
  // Both rectangles are in viewport coordinates, so this fails if the box was not scrolled to the
  // selection.
  QVERIFY(Fl()->viewport()->rect().contains(Fl()->cursorRect()));
  QCOMPARE(window_->focusWidget(), Fl());
}

// Searches a loaded file, edits it by keyboard and searches again, so that an answer from the text
// as it was loaded would be caught.
void TMetarTest::searchReadsTheFileBoxAsItStandsAfterTyping() {
  showAndActivate();
  openText(QStringLiteral("SAXX31 XXXX 121000\nMETAR ABCD 121030Z 18005MPS=\n"));
  ICAO()->setText(QStringLiteral("ABCD"));
  control<QPushButton>("BtSearch")->click();
  QCOMPARE(Metar()->text(), QStringLiteral("METAR ABCD 121030Z 18005MPS="));
  // The first line takes 19 places with its line end and "METAR " six, which gives 25.
  QCOMPARE(Fl()->textCursor().selectionStart(), 25);

  // A report typed in at the top comes first now.
  Fl()->moveCursor(QTextCursor::Start);
  // Typed in front of the loaded text; the Return that follows makes it a line of its own, so the
  // found report ends before the old first line.
  QTest::keyClicks(Fl(), QStringLiteral("ABCD 121100Z"));
  QTest::keyClick(Fl(), Qt::Key_Return);
  control<QPushButton>("BtSearch")->click();
  QCOMPARE(Metar()->text(), QStringLiteral("ABCD 121100Z"));
  QCOMPARE(Fl()->textCursor().selectionStart(), 0);

  // One character typed into the code of both reports, and the station is gone.
  for (const int at : {1, 40}) {
    QTextCursor cursor(Fl()->document());
    // Typing 13 characters at the top moved the second code from 25 to 38, and the first "-" moves
    // it to 39. Position 40 is therefore after its A, as 1 is in the first code.
    cursor.setPosition(at);
    Fl()->setTextCursor(cursor);
    QTest::keyClicks(Fl(), QStringLiteral("-"));
  }
  QCOMPARE(Fl()->toPlainText(),
           QStringLiteral("A-BCD 121100Z\nSAXX31 XXXX 121000\nMETAR A-BCD 121030Z 18005MPS=\n"));
  control<QPushButton>("BtSearch")->click();
  QCOMPARE(dialogs_->boxes, QStringList{"message: Код не найден."});
  // A search that finds nothing leaves the report of the previous one in place.
  QCOMPARE(Metar()->text(), QStringLiteral("ABCD 121100Z"));
}

void TMetarTest::decode_data() {
  QTest::addColumn<QString>("report");
  QTest::addColumn<QStringList>("lines");  // the output box afterwards
  QTest::addColumn<QStringList>("boxes");
  QTest::addColumn<QStringList>("outputAtBox");  // the output box while each box was shown

  // SCT030 is 3,000 feet, about 914 m, and is written as 910 m. The remark is passed through as it
  // stands, since full decoding is off.
  QTest::newRow("a whole report, no box")
      << "METAR ABCD 301230Z 24005MPS 9999 SCT030 15/10 Q1013 NOSIG RMK QBB200"
      << QStringList{"Регулярное сообщение.",
                     "Погода ABCD",
                     "12:30GMT",
                     "Ветер у земли 240 градусов 05 м/с.",
                     "Видимость более 10 км.",
                     "Отдельные облака, нижняя кромка на 910 м.",
                     "Температура воздуха 15 гр.Точка росы 10 гр.",
                     "Приведенное давление 1013 мБар.",
                     "Не ожидается значимых изменений погоды.",
                     "Примечания: (не раскодируются)",
                     "QBB200"}
      << QStringList() << QStringList();
  // While the box is up, the wind still stands as its raw group; once the box is answered, the
  // decoding goes on and puts the decoded line in its place.
  QTest::newRow("a missing time group: the list so far, then the box, then the rest")
      << "ABCD 24005MPS" << QStringList{"Погода ABCD", "Ветер у земли 240 градусов 05 м/с."}
      << QStringList{"message: Пропущена группа времени\nили неверный порядок групп."}
      << QStringList{"Погода ABCD\n24005MPS"};
  // The day 30 and the hour 12 can be read, but the minutes "A0" are no number. The conversion
  // stops there, so the groups stay as written and the output is the same during the box and after
  // it.
  QTest::newRow("a failing conversion keeps what was written, then the error box")
      << "METAR ABCD 3012A0Z 24005MPS"
      << QStringList{"Регулярное сообщение.", "Погода ABCD", "3012A0Z", "24005MPS"}
      << QStringList{"error: 'A0' is not a valid integer value."}
      << QStringList{"Регулярное сообщение.\nПогода ABCD\n3012A0Z\n24005MPS"};
  // Without a station the heading keeps its trailing space, and the missing time group is told
  // just as for any other report.
  QTest::newRow("an empty report box")
      << "" << QStringList{"Погода "}
      << QStringList{"message: Пропущена группа времени\nили неверный порядок групп."}
      << QStringList{"Погода "};
}

void TMetarTest::decode() {
  QFETCH(QString, report);
  QFETCH(QStringList, lines);
  QFETCH(QStringList, boxes);
  QFETCH(QStringList, outputAtBox);

  // Leftover text from an earlier pass must be gone, so each decoding has to start from an empty
  // output box.
  Sv()->setPlainText(QStringLiteral("the previous pass\nand a typed line"));
  Metar()->setText(report);

  control<QPushButton>("BtDecode")->click();

  QCOMPARE(Sv()->toPlainText().split(u'\n'), lines);
  QCOMPARE(dialogs_->boxes, boxes);
  QCOMPARE(dialogs_->outputAtBox, outputAtBox);
  // Decoding only reads the report box and does not tidy or rewrite it.
  QCOMPARE(Metar()->text(), report);
}

void TMetarTest::decodeReadsTheLocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // A run under a chosen locale can name the separator it expects here, which proves that the
  // locale took effect. Unset or empty, the check is left out.
  const QString expected = qEnvironmentVariable("VORLAKS_EXPECT_DECIMAL_POINT");
  if (!expected.isEmpty()) QCOMPARE(point, expected);
  // The separator that the locale does not use: a point where it uses a comma, and a comma
  // otherwise.
  const QString other = point == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");

  // 10.8 knots are 5.556 m/s.
  Metar()->setText("ABCD 301230Z 24010" + point + "8KT");
  control<QPushButton>("BtDecode")->click();
  // 10.8 x 0.5144 is 5.556, rounded to 6. With the separator misread or dropped, the figure would
  // be a different one.
  QCOMPARE(Sv()->toPlainText(),
           QStringLiteral("Погода ABCD\n12:30GMT\nВетер у земли 240 градусов 6 м/с."));
  QCOMPARE(dialogs_->boxes, QStringList());

  Metar()->setText("ABCD 301230Z 24010" + other + "8KT");
  control<QPushButton>("BtDecode")->click();
  // The wind line is written piece by piece, so the direction is already there when the speed
  // fails to convert, and it stays.
  QCOMPARE(Sv()->toPlainText(),
           QStringLiteral("Погода ABCD\n12:30GMT\nВетер у земли 240 градусов "));
  QCOMPARE(dialogs_->boxes,
           QStringList{"error: '10" + other + "8' is not a valid floating point value."});
}

// With "Полная расшифровка" on, a forecast in the report box is read as one: its lines, then
// the box that names the groups left as written.
void TMetarTest::fullDecodingReadsAForecast() {
  // `init` has left the mode off, so one trigger turns it on.
  window_->findChild<QAction*>(QStringLiteral("fullDecoding"))->trigger();
  Metar()->setText(QStringLiteral("TAF ABCD 151100Z 1512/1618 TEMPO 1514/1518 ?RA="));
  control<QPushButton>("BtDecode")->click();
  const QStringList lines{"Прогноз погоды по аэродрому.",
                          "Аэродром ABCD.",
                          "Выпущен 15 числа в 11:00 UTC.",
                          "Срок действия с 15 числа 12:00 до 16 числа 18:00.",
                          "Временами с 15 числа 14:00 до 15 числа 18:00:",
                          "?RA"};
  // Each "ddhh" pair is a day and an hour: 1512/1618 runs from the 15th at 12:00 to the 16th at
  // 18:00. The group that cannot be read keeps its place in the output as "?RA".
  QCOMPARE(Sv()->toPlainText().split(u'\n'), lines);
  QCOMPARE(dialogs_->boxes, QStringList{"message: Не раскодированы группы прогноза: ?RA"});
  // One entry holding all the lines shows that the forecast was written out in full before the box
  // came up.
  QCOMPARE(dialogs_->outputAtBox, QStringList{lines.join(u'\n')});
}

void TMetarTest::fetchWithF5() {
  if (!window_->isActiveWindow()) showAndActivate();  // a key reaches an active window only
  QTest::keyClick(window_.get(), Qt::Key_F5);
  // The key is handled before this line runs, so a fetch under way already shows in the title. A
  // code refused before any request leaves no such title, and the wait ends at once.
  QTRY_VERIFY(!window_->windowTitle().contains(QStringLiteral("загрузка")));
}

void TMetarTest::f5FetchesTheStationsLatestReportAndDecodesIt() {
  startEarlyInAMinute();
  Source source;
  qputenv("VORLAKS_SOURCE", source.url().toLocal8Bit());
  // Newest first, as the service lists them.
  const QString latest = "METAR UUEE " + timeGroup(now() - 40min) + " 24005MPS 9999 Q1013";
  // The second report is 30 minutes older, so taking the wrong one would show in the report box,
  // the wind and the age in the title.
  const QString answer =
      latest + "\nMETAR UUEE " + timeGroup(now() - 70min) + " 24004MPS 9999 Q1012\n";
  source.answer(answer);
  Fl()->setPlainText(QStringLiteral("the file before"));
  showAndActivate();
  // In lower case: the request, the title and the box afterwards must show UUEE.
  ICAO()->setText(QStringLiteral("uuee"));
  // Shut before the key is pressed, or the answer might arrive before the state under way can be
  // looked at.
  source.setGate(true);

  QTest::keyClick(window_.get(), Qt::Key_F5);
  // Once the request is at the source and held there, the checks below cannot race with the end of
  // the fetch.
  QTRY_COMPARE(source.targets().size(), 1);
  // Under way: the window says so, stays usable, and a second F5 does nothing.
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vorlaks — загрузка UUEE…"));
  QVERIFY(QApplication::overrideCursor() != nullptr);
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
  QTest::keyClicks(Metar(), QStringLiteral("typed meanwhile"));
  QCOMPARE(Metar()->text(), QStringLiteral("typed meanwhile"));
  // Pressed while the first answer is still held; the single target checked below proves that no
  // second request went out.
  QTest::keyClick(window_.get(), Qt::Key_F5);
  source.setGate(false);
  QTRY_COMPARE(window_->windowTitle(), QStringLiteral("Vorlaks — UUEE, сводка 40 мин назад"));

  // One request, and none to /taf, because full decoding is off.
  QCOMPARE(source.targets(), QStringList{"/metar?ids=UUEE&format=raw&hours=24"});
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QCOMPARE(Fl()->toPlainText(), answer);
  QVERIFY2(!Fl()->document()->isUndoAvailable(), "loaded as a file is");
  QCOMPARE(ICAO()->text(), QStringLiteral("UUEE"));
  QCOMPARE(Metar()->text(), latest);
  // The fetched text is searched just as the find button does it, down to the selection of the
  // code in the file box.
  QCOMPARE(Fl()->textCursor().selectedText(), QStringLiteral("UUEE"));
  // The first three lines are skipped, because the time line depends on when the test runs.
  QCOMPARE(Sv()->toPlainText().split(u'\n').mid(3),
           QStringList({"Ветер у земли 240 градусов 05 м/с.", "Видимость более 10 км.",
                        "Приведенное давление 1013 мБар."}));
  QCOMPARE(dialogs_->boxes, QStringList());
}

void TMetarTest::fetchingInTheFullModeBringsTheForecastToo() {
  Source source;
  qputenv("VORLAKS_SOURCE", source.url().toLocal8Bit());
  // No wait for an early minute here, since this test does not look at the age in the title.
  const QString report = "METAR UUEE " + timeGroup(now() - 20min) + " 24005MPS 9999 Q1013\n";
  const QString forecast = QStringLiteral(
      "TAF UUEE 151055Z 1512/1618 24005MPS 9999 BKN020\n  TEMPO 1512/1516 3000 -SN\n");
  source.answer(report, forecast);
  window_->findChild<QAction*>(QStringLiteral("fullDecoding"))->trigger();
  ICAO()->setText(QStringLiteral("UUEE"));
  fetchWithF5();
  // The reports are asked for first and the forecast after them.
  QCOMPARE(source.targets(),
           QStringList({"/metar?ids=UUEE&format=raw&hours=24", "/taf?ids=UUEE&format=raw"}));
  // The two answers stand one after the other in the file box, reports first, so the search meets
  // the observation before the forecast.
  QCOMPARE(Fl()->toPlainText(), report + forecast);
  QCOMPARE(Metar()->text(), report.trimmed());
  QCOMPARE(dialogs_->boxes, QStringList());
}

void TMetarTest::anIataCodeIsFetchedByTheIcaoCodeOfItsAerodrome() {
  startEarlyInAMinute();
  Source source;
  qputenv("VORLAKS_SOURCE", source.url().toLocal8Bit());
  const QString report = "METAR UUEE " + timeGroup(now() - 20min) + " 24005MPS 9999 Q1013";
  source.answer(report + "\n");
  ICAO()->setText(QStringLiteral("svo"));
  // The code typed is SVO in lower case; the request below has to carry the aerodrome's ICAO code
  // in its place.
  fetchWithF5();
  QCOMPARE(source.targets(), QStringList{"/metar?ids=UUEE&format=raw&hours=24"});
  // The station box names what was fetched, so that Найти and the chart find its reports.
  QCOMPARE(ICAO()->text(), QStringLiteral("UUEE"));
  QCOMPARE(Metar()->text(), report);
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vorlaks — UUEE, сводка 20 мин назад"));
  QCOMPARE(dialogs_->boxes, QStringList());
}

void TMetarTest::aFailedFetchIsToldAndTheFileBoxKeepsItsText_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<int>("status");       // of the source's answer; 200 with no reports
  QTest::addColumn<QString>("message");  // HOST stands for the source's host
  QTest::addColumn<int>("requests");

  // The number of requests is part of the row: a server error is told after one request and not
  // tried again.
  QTest::newRow("a server error") << "UUEE" << 500
                                  << "message: Источник HOST ответил HTTP 500 (ошибка сервера)."
                                  << 1;
  // An answer without content is no error of the source, so the message speaks of the station,
  // with the same 24 hours that the request asks for.
  QTest::newRow("no content: the station has no report")
      << "UUEE" << 204 << "message: Нет сводок UUEE за последние 24 ч." << 1;
  // The "&" would begin a new parameter in the request's query, so such a code must be stopped
  // before an address is made of it.
  QTest::newRow("a code refused before any request")
      << "UU&E" << 200
      << "message: Код «UU&E» не годится: нужен код ИКАО из четырёх латинских букв или цифр или "
         "код ИАТА из трёх латинских букв."
      << 0;
  QTest::newRow("an IATA code of no aerodrome, refused before any request")
      << "XYZ" << 200
      << "message: Код «XYZ» не годится: справочник аэродромов не знает такого кода ИАТА." << 0;
}

void TMetarTest::aFailedFetchIsToldAndTheFileBoxKeepsItsText() {
  QFETCH(QString, code);
  QFETCH(int, status);
  QFETCH(QString, message);
  QFETCH(int, requests);

  Source source;
  qputenv("VORLAKS_SOURCE", source.url().toLocal8Bit());
  source.answer(QStringLiteral("METAR UUEE 151130Z 24005MPS\n"));
  // Comes after `answer`, which would set the status back to 200. In the rows with 200 the source
  // would hand out the report, so a request sent by mistake would change the boxes.
  source.fail(status);
  Fl()->setPlainText(QStringLiteral("the file before"));
  Metar()->setText(QStringLiteral("the report before"));
  ICAO()->setText(code);
  fetchWithF5();
  // The host is filled in here because it is known only once the source runs. Comparing the whole
  // list also shows that the failure is told once.
  QCOMPARE(dialogs_->boxes, QStringList{message.replace(QStringLiteral("HOST"), source.host())});
  QCOMPARE(source.targets().size(), requests);
  QCOMPARE(Fl()->toPlainText(), QStringLiteral("the file before"));
  QCOMPARE(Metar()->text(), QStringLiteral("the report before"));
  // The title goes back to the plain name, with no trace of the loading text or of an age.
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vorlaks"));
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TMetarTest::aSavedCopyAndAnOldReportAreTold() {
  startEarlyInAMinute();
  Source source;
  qputenv("VORLAKS_SOURCE", source.url().toLocal8Bit());
  // Saved 20 minutes after the report's own time, so the two ages differ and the message cannot
  // mix them up: 2 h 10 min for the copy, 2 h 30 min for the report.
  const sys_seconds saved = now() - 2h - 10min;
  const QString report = "METAR UUEE " + timeGroup(now() - 2h - 30min) + " 24005MPS 9999 Q1013";
  // Has to equal the address the window will ask for, character for character, since the saved
  // copy's file name is made from it.
  const std::string url = source.url().toStdString() + "metar?ids=UUEE&format=raw&hours=24";
  vorlaks::fetch::save_copy(
      vorlaks::fetch::default_saved_copies_folder() / vorlaks::fetch::saved_copy_name(url),
      {saved, 200, url, (report + "\n").toStdString()});
  // The source fails, so the window has nothing but the saved copy to show.
  source.fail(500);
  ICAO()->setText(QStringLiteral("UUEE"));
  fetchWithF5();
  QCOMPARE(Metar()->text(), report);
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vorlaks — UUEE, сводка 2 ч 30 мин назад"));
  // One box carries three lines: why the source gave nothing, when the shown copy was received,
  // and a warning about the age of the report itself.
  QCOMPARE(dialogs_->boxes, QStringList{"message: Источник " + source.host() +
                                        " ответил HTTP 500 (ошибка сервера).\n" +
                                        "Нет связи с источником: показаны сводки, полученные " +
                                        utc(saved, "%d.%m %H:%M") + " UTC, 2 ч 10 мин назад.\n" +
                                        "Внимание: сводке UUEE 2 ч 30 мин."});
}

void TMetarTest::theSourceIsAskedForAndRemembered() {
  // The setting and the default are what this test is about; the environment stands above them.
  qunsetenv("VORLAKS_SOURCE");
  // The length is passed along with the data, so the text does not depend on a closing zero.
  const QString byDefault = QString::fromUtf8(vorlaks::fetch::kDefaultSource.data(),
                                              qsizetype(vorlaks::fetch::kDefaultSource.size()));
  Source source;
  source.answer("METAR UUEE " + timeGroup(now() - 20min) + " 24005MPS\n");
  QSettings settings(QStringLiteral("Vorlaks"), QStringLiteral("Vorlaks"));
  auto* choose = window_->findChild<QAction*>(QStringLiteral("source"));
  QVERIFY(choose != nullptr);
  QCOMPARE(choose->text(), QStringLiteral("Источник данных…"));
  // %1 is the address the dialog starts with, recorded by the fake in brackets after the question.
  const QString prompt = QStringLiteral(
      "ask: Адрес источника сводок (http:// или https://), отвечающего как API данных "
      "aviationweather.gov; пусто — источник по умолчанию: [%1]");

  // Refused: not http, and the setting stays as it was.
  dialogs_->textAnswer = QStringLiteral("file:///etc/");
  choose->trigger();
  // Two boxes in order: the question with the default address, then the refusal that quotes what
  // was typed.
  QCOMPARE(dialogs_->boxes,
           QStringList({prompt.arg(byDefault),
                        "message: Источник «file:///etc/» не годится: нужен адрес http:// или "
                        "https:// без «?» и «#»."}));
  QVERIFY(!settings.contains(QStringLiteral("source")));

  // Chosen, remembered, and the next fetch asks it.
  dialogs_->boxes.clear();
  // Given without its final slash, yet the setting must hold the full address: the window adds the
  // slash before it stores the choice.
  dialogs_->textAnswer = source.url().chopped(1);
  choose->trigger();
  // Brings this object up to date with what the window has written through its own.
  settings.sync();
  QCOMPARE(settings.value(QStringLiteral("source")).toString(), source.url());
  ICAO()->setText(QStringLiteral("UUEE"));
  fetchWithF5();
  QCOMPARE(source.targets().size(), 1);
  // The question still offers the default, so the refused address was not kept anywhere.
  QCOMPARE(dialogs_->boxes, QStringList{prompt.arg(byDefault)});

  // The environment stands above the setting, and the question says so.
  dialogs_->boxes.clear();
  // No answer stands for a cancelled question, which is not the same as the empty text given
  // further down.
  dialogs_->textAnswer.reset();
  qputenv("VORLAKS_SOURCE", "http://127.0.0.1:9/");
  choose->trigger();
  // The brackets show the remembered setting, although the variable is what counts now; the extra
  // line names the variable and its value. That the setting is still offered also shows that it
  // was kept.
  QCOMPARE(dialogs_->boxes, QStringList{prompt.arg(source.url())
                                            .replace("по умолчанию:",
                                                     "по умолчанию:\nСейчас действует переменная "
                                                     "VORLAKS_SOURCE=http://127.0.0.1:9/.")});

  // Empty: back to the default.
  dialogs_->textAnswer = QString();
  // An empty text is an answer, so the setting is removed and not stored empty.
  choose->trigger();
  settings.sync();
  QVERIFY(!settings.contains(QStringLiteral("source")));
}

void TMetarTest::everyContextMenuHoldsTheWindowsActions() {
  showAndActivate();
  const QStringList windowActions{"О программе Vorlaks " + QString(vorlaks::kVersion),
                                  "Полная расшифровка", "График", "Загрузить из сети",
                                  "Источник данных…"};
  QStringList formMenu;
  for (const QAction* action : window_->actions()) formMenu << action->text();
  QCOMPARE(formMenu, windowActions);
  QCOMPARE(window_->contextMenuPolicy(), Qt::ActionsContextMenu);
  // In the order of the actions; the last one, the choice of source, has no shortcut.
  const QList<QKeySequence> keys{QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F2),
                                 QKeySequence(Qt::Key_F3), QKeySequence(Qt::Key_F5),
                                 QKeySequence()};
  for (int i = 0; i < keys.size(); ++i) QCOMPARE(window_->actions().at(i)->shortcut(), keys.at(i));

  for (const char* name : {"Fl", "Sv", "Metar", "ICAO"}) {
    auto* box = window_->findChild<QWidget*>(QLatin1String(name));
    QVERIFY(box != nullptr);
    QStringList shown;
    bool standardFirst = false;
    // Queued before the menu opens, because the menu runs its own event loop inside `sendEvent`
    // below and that loop fires the timer. The references stay good, since `sendEvent` returns
    // only after the menu has closed.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Without a menu `shown` stays empty and `standardFirst` false, so the checks after the
      // event fail.
      if (menu == nullptr) return;
      const QList<QAction*> actions = menu->actions();
      standardFirst = !actions.isEmpty() && !actions.first()->isSeparator();
      for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->isSeparator()) continue;
        shown << actions.at(i)->text();
      }
      // Keeps the last five texts, where the window's actions must stand; the box's own entries
      // before them depend on the box and the platform.
      shown = shown.mid(shown.size() - static_cast<int>(windowActions.size()));
      if (actions.size() > windowActions.size()) {
        // The action just before the last five: in a menu of 13 that is index 13 - 5 - 1 = 7. Its
        // kind goes in front as a word, so one comparison covers the separator and the order.
        shown.prepend(actions.at(actions.size() - windowActions.size() - 1)->isSeparator()
                          ? QStringLiteral("separator")
                          : QStringLiteral("no separator"));
      }
      // Ends the menu's event loop; without it `sendEvent` would not return and the test would
      // hang.
      menu->close();
    });
    // The context-menu key over the box, where a scroll area takes it in its viewport.
    auto* text = qobject_cast<QPlainTextEdit*>(box);
    QWidget* target = text != nullptr ? text->viewport() : box;
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    // Says that the box's usual entries are still there and come first, so the window's actions
    // were added to them and did not replace them.
    QVERIFY2(standardFirst, name);
    QCOMPARE(shown, QStringList{"separator"} + windowActions);
  }
}

// Makes the `main` that creates the QApplication and runs the slots. The moc output is included
// below because a class with Q_OBJECT that is declared in a source file needs its generated code
// in the same file.
QTEST_MAIN(TMetarTest)
#include "tmetar_test.moc"
