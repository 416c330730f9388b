// The main window: its layout, and its three handlers driven through answered dialogs.
#include "app/tmetar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fake_dialogs.h"
#include "reports/report_text.h"
#include "vorlaks/version.h"

// What the open dialog is answered.
enum class Choice { kCancel, kFile, kMissingFile, kHugeFile };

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

 private:
  template <typename Control>
  Control* control(const char* name) const {
    auto* found = window_->findChild<Control*>(QLatin1String(name));
    if (found == nullptr) qFatal("no control %s", name);
    return found;
  }
  QPlainTextEdit* Fl() const { return control<QPlainTextEdit>("Fl"); }
  QPlainTextEdit* Sv() const { return control<QPlainTextEdit>("Sv"); }
  QLineEdit* Metar() const { return control<QLineEdit>("Metar"); }
  QLineEdit* ICAO() const { return control<QLineEdit>("ICAO"); }
  void showAndActivate();
  // A file of `bytes` in a fresh temporary folder, removed with the test.
  QString writeFile(const QByteArray& bytes);
  // Opens `text` as a UTF-8 file, as the open button does.
  void openText(const QString& text);

  FakeDialogs* dialogs_ = nullptr;  // owned by the window
  std::unique_ptr<TMetar> window_;
  std::unique_ptr<QTemporaryDir> folder_;
};

void TMetarTest::initTestCase() {
  // The settings of a test run, never the user's.
  QStandardPaths::setTestModeEnabled(true);
}

void TMetarTest::init() {
  QSettings(QStringLiteral("Vorlaks"), QStringLiteral("Vorlaks")).clear();
  auto dialogs = std::make_unique<FakeDialogs>();
  dialogs_ = dialogs.get();
  window_ = std::make_unique<TMetar>(std::move(dialogs));
  dialogs_->output = Sv();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

void TMetarTest::cleanup() {
  window_.reset();
  folder_.reset();
}

void TMetarTest::showAndActivate() {
  window_->show();
  QApplication::setActiveWindow(window_.get());
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

QString TMetarTest::writeFile(const QByteArray& bytes) {
  const QString path = folder_->filePath(QStringLiteral("bulletin.txt"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
  return path;
}

void TMetarTest::openText(const QString& text) {
  dialogs_->answer = writeFile(text.toUtf8());
  control<QPushButton>("BtOpen")->click();
  QCOMPARE(dialogs_->boxes, QStringList());
}

void TMetarTest::windowOpensCentredWithItsTitle() {
  showAndActivate();
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vorlaks"));
  // The client area of a 696 x 480 window with the classic sizeable frame.
  QCOMPARE(window_->size(), QSize(688, 453));
  // Centred as a 696 x 480 frame would be.
  const QRect screen = window_->screen()->availableGeometry();
  QCOMPARE(window_->pos(),
           screen.topLeft() + QPoint((screen.width() - 696) / 2, (screen.height() - 480) / 2));
}

void TMetarTest::controlsStandAtTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");  // in the window's client area
  QTest::addColumn<QString>("caption");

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
  QCOMPARE(QRect(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size()), place);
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

void TMetarTest::eachBoxTakesWhatIsTyped() {
  QFETCH(QString, name);
  QFETCH(QString, typed);

  showAndActivate();
  auto* box = window_->findChild<QWidget*>(name);
  QVERIFY(box != nullptr);
  const auto text = [box] {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
  };
  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("A"));
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClicks(box, QStringLiteral("B"));
  QCOMPARE(text(), typed);
  QCOMPARE(dialogs_->boxes, QStringList());
  if (name != QStringLiteral("Sv")) QCOMPARE(Sv()->toPlainText(), QString());

  // A report of 40,000 characters, pasted: a line box keeps it whole; a multi-line box folds
  // it at its width, long group and all, with no horizontal scrolling.
  const QString report = "ABCD 121030Z " + QString(40000 - 13, u'9');
  QGuiApplication::clipboard()->setText(report);
  QTest::keySequence(box, QKeySequence::SelectAll);
  QTest::keySequence(box, QKeySequence::Paste);
  QCOMPARE(text().size(), report.size());
  QVERIFY(text() == report);
  if (auto* multiLine = qobject_cast<QPlainTextEdit*>(box)) {
    QTRY_VERIFY(multiLine->verticalScrollBar()->maximum() > 0);
    QCOMPARE(multiLine->horizontalScrollBar()->maximum(), 0);
  }
}

void TMetarTest::tabVisitsTheControlsInTheirOrder() {
  showAndActivate();
  QCOMPARE(QApplication::focusWidget(), Fl());

  QStringList visited;
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // The report box comes before the station-code box; Tab in a multi-line box moves on.
  QCOMPARE(visited, QStringList({"BtOpen", "BtSearch", "Sv", "Metar", "ICAO", "BtDecode", "Fl"}));
  QVERIFY(Fl()->toPlainText().isEmpty());
  QVERIFY(Sv()->toPlainText().isEmpty());
}

void TMetarTest::resizingKeepsTheControlsAndScrolls() {
  showAndActivate();
  auto* scroll = window_->findChild<QScrollArea*>();
  QVERIFY(scroll != nullptr);
  const QRect before(Sv()->mapTo(window_.get(), QPoint(0, 0)), Sv()->size());
  QVERIFY(!scroll->horizontalScrollBar()->isVisible());
  QVERIFY(!scroll->verticalScrollBar()->isVisible());

  window_->resize(1000, 700);
  QTRY_COMPARE(window_->size(), QSize(1000, 700));
  QCOMPARE(QRect(Sv()->mapTo(window_.get(), QPoint(0, 0)), Sv()->size()), before);

  window_->resize(300, 200);
  QTRY_COMPARE(window_->size(), QSize(300, 200));
  QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
  QVERIFY(scroll->verticalScrollBar()->isVisible());
  QCOMPARE(Sv()->size(), before.size());
}

void TMetarTest::f1ShowsTheVersion() {
  showAndActivate();
  QTest::keyClick(window_.get(), Qt::Key_F1);
  QCOMPARE(dialogs_->boxes, QStringList{QStringLiteral("message: Vorlaks ") + vorlaks::kVersion +
                                        QStringLiteral("\nПолная расшифровка выключена.")});
  auto* about = window_->findChild<QAction*>(QStringLiteral("about"));
  QVERIFY(about != nullptr);
  QCOMPARE(about->text(), QStringLiteral("О программе Vorlaks ") + vorlaks::kVersion);
}

void TMetarTest::fullDecodingIsAChoiceThatIsRemembered() {
  const QSettings settings(QStringLiteral("Vorlaks"), QStringLiteral("Vorlaks"));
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
  QCOMPARE(dialogs_->boxes.last(), QStringLiteral("message: Vorlaks ") + vorlaks::kVersion +
                                       QStringLiteral("\nПолная расшифровка включена."));

  // Сводка decodes in the chosen mode.
  Metar()->setText(QStringLiteral("UACK 180730Z 00000MPS 9999 NSC M15/M17 Q1032 RMK QFE749/0999"));
  control<QPushButton>("BtDecode")->click();
  QCOMPARE(
      Sv()->toPlainText().split(u'\n').mid(4),
      QStringList({QStringLiteral("Нет существенной облачности."),
                   QStringLiteral("Температура воздуха -15 гр.Точка росы -17 гр."),
                   QStringLiteral("Приведенное давление 1032 мБар."), QStringLiteral("Примечания:"),
                   QStringLiteral("Давление на уровне аэродрома 749 мм рт. ст. (999 мБар).")}));

  // The next run starts in the mode this one ended in.
  window_ = std::make_unique<TMetar>(std::make_unique<FakeDialogs>());
  full = window_->findChild<QAction*>(QStringLiteral("fullDecoding"));
  QVERIFY(full->isChecked());
  full->trigger();
  window_ = std::make_unique<TMetar>(std::make_unique<FakeDialogs>());
  QVERIFY(!window_->findChild<QAction*>(QStringLiteral("fullDecoding"))->isChecked());
}

void TMetarTest::open_data() {
  QTest::addColumn<Choice>("choice");
  QTest::addColumn<QByteArray>("bytes");   // of the chosen file (kFile)
  QTest::addColumn<QString>("shown");      // the file box afterwards
  QTest::addColumn<QStringList>("boxes");  // %1 stands for the chosen file's name

  QTest::newRow("cancelled: the file box keeps its text")
      << Choice::kCancel << QByteArray() << "first file" << QStringList();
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

  Fl()->setPlainText(QStringLiteral("first file"));
  Metar()->setText(QStringLiteral("METAR ABCD 121030Z"));
  ICAO()->setText(QStringLiteral("ABCD"));
  Sv()->setPlainText(QStringLiteral("Погода ABCD"));
  QString chosen;
  switch (choice) {
    case Choice::kCancel:
      dialogs_->answer.reset();
      break;
    case Choice::kFile:
      chosen = writeFile(bytes);
      break;
    case Choice::kMissingFile:
      chosen = folder_->filePath(QStringLiteral("missing.txt"));
      break;
    case Choice::kHugeFile:
      // Sparse: the size is there without the bytes.
      chosen = writeFile(QByteArray());
      QVERIFY(QFile::resize(chosen, qint64{512} * 1024 * 1024 + 1));
      break;
  }
  if (choice != Choice::kCancel) dialogs_->answer = chosen;

  control<QPushButton>("BtOpen")->click();

  QCOMPARE(dialogs_->fileDialogs, 1);
  QCOMPARE(Fl()->toPlainText(), shown);
  QCOMPARE(Metar()->text(), QStringLiteral("METAR ABCD 121030Z"));
  QCOMPARE(ICAO()->text(), QStringLiteral("ABCD"));
  QCOMPARE(Sv()->toPlainText(), QStringLiteral("Погода ABCD"));
  QStringList expected;
  for (QString box : boxes) expected << box.replace(QStringLiteral("%1"), chosen);
  QCOMPARE(dialogs_->boxes, expected);
}

void TMetarTest::loadingShowsTheFilesText_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shown");

  QTest::newRow("CR LF, lone CR and lone LF each end a line; blank lines stay")
      << QByteArray("A\r\nB\rC\nD\r\n\r\nE") << "A\nB\nC\nD\n\nE";
  QTest::newRow("the text ends before a zero byte")
      << QByteArray("ABCD 121030Z\nEF\0GH\nIJ", 22) << "ABCD 121030Z\nEF";
  QTest::newRow("bytes that are not UTF-8 are Windows-1251")
      << QByteArray("\xcf\xee\xe3\xee\xe4\xe0 ABCD\r\n") << "Погода ABCD\n";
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
  QVERIFY(Fl()->verticalScrollBar()->value() > 0);
  dialogs_->answer = writeFile(bytes);

  control<QPushButton>("BtOpen")->click();

  QCOMPARE(dialogs_->boxes, QStringList());
  QCOMPARE(Fl()->toPlainText(), shown);
  QCOMPARE(Fl()->verticalScrollBar()->value(), 0);
  QCOMPARE(Fl()->textCursor().position(), 0);
  // The load itself cannot be undone; what the user types next can.
  QVERIFY(!Fl()->document()->isUndoAvailable());
  QTest::keyClicks(Fl(), QStringLiteral("X"));
  QVERIFY(Fl()->document()->isUndoAvailable());
}

void TMetarTest::failureInAHandlerEndsInTheErrorBox() {
  Fl()->setPlainText(QStringLiteral("kept"));
  dialogs_->failure = QStringLiteral("Out of resources");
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

  const QString before = QStringLiteral("before");
  const QStringList notFound{"message: Код не найден."};
  QTest::newRow("an empty code does nothing") << false << "ABCD 121030Z 18005MPS"
                                              << "" << QStringList() << before << -1;
  QTest::newRow("an empty file box has no such code") << false << ""
                                                      << "ABCD" << notFound << before << -1;
  QTest::newRow("a no-break space does not separate fields")
      << false << "METAR\u00a0ABCD 121030Z 18005MPS"
      << "ABCD" << notFound << before << -1;
  QTest::newRow("continuation lines are joined; the selection is on the code")
      << false << "SAUK31 EGRR 121000\nMETAR COR ABCD 121030Z\n     18005MPS 9999=\nEFGH 121030Z"
      << "ABCD" << QStringList() << "METAR COR ABCD 121030Z 18005MPS 9999=" << 29;
  QTest::newRow("the selection goes to the first occurrence, inside another word")
      << false << "XABCDX 121000\nABCD 121030Z 18005MPS"
      << "ABCD" << QStringList() << "ABCD 121030Z 18005MPS" << 1;
  QTest::newRow("a character outside the basic plane takes two places in the box")
      << false << "𝄞𝄞 bulletin\nМЕТАР ABCD 121030Z"
      << "ABCD" << QStringList() << "МЕТАР ABCD 121030Z" << 20;
  QTest::newRow("a Cyrillic code") << false << "МЕТАР УУЕЕ 121030Z"
                                   << "УУЕЕ" << QStringList() << "МЕТАР УУЕЕ 121030Z" << 6;
  QString farDown;
  for (int i = 0; i < 300; ++i) farDown += QStringLiteral("EFGH 121030Z 18005MPS\n");
  QTest::newRow("a selection far down is scrolled into view")
      << false << farDown + "ABCD 121030Z"
      << "ABCD" << QStringList() << "ABCD 121030Z" << static_cast<int>(farDown.size());
  const QString longReport = "ABCD 121030Z " + QString(40000, u'9');
  QTest::newRow("a long report reaches the report box whole")
      << false << longReport << "ABCD" << QStringList() << longReport << 0;

  // The box holds a loaded file in paragraphs of some thousand characters.
  QTest::newRow("loaded: characters outside the basic plane before the code, CR LF line ends")
      << true << "𝄞𝄞 bulletin\r\nМЕТАР ABCD 121030Z"
      << "ABCD" << QStringList() << "МЕТАР ABCD 121030Z" << 20;
  QTest::newRow("loaded: a line separator in the file ends a line")
      << true << "SAXX31\u2028ABCD 121030Z"
      << "ABCD" << QStringList() << "ABCD 121030Z" << 7;
  QTest::newRow("loaded: a no-break space does not separate fields")
      << true << "METAR\u00a0ABCD 121030Z 18005MPS"
      << "ABCD" << notFound << before << -1;
  // The line end after the found line is the first one a paragraph's length in.
  const QString filler(static_cast<int>(vorlaks::FileBoxParagraphs::kParagraphUnits) - 6, u'X');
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
  if (loaded) {
    openText(fileBox);
    if (fileBox.size() > static_cast<int>(vorlaks::FileBoxParagraphs::kParagraphUnits)) {
      QVERIFY2(Fl()->document()->blockCount() > 1, "a loaded file of several paragraphs");
    }
  } else {
    Fl()->setPlainText(fileBox);
  }
  Metar()->setText(QStringLiteral("before"));
  Sv()->setPlainText(QStringLiteral("output"));
  ICAO()->setText(code);
  ICAO()->setFocus();
  const QString shownBefore = Fl()->toPlainText();

  control<QPushButton>("BtSearch")->click();

  QCOMPARE(dialogs_->boxes, boxes);
  QCOMPARE(Metar()->text(), report);
  QCOMPARE(Sv()->toPlainText(), QStringLiteral("output"));
  QCOMPARE(Fl()->toPlainText(), shownBefore);
  const QTextCursor selection = Fl()->textCursor();
  if (selected < 0) {
    QVERIFY(!selection.hasSelection());
    QCOMPARE(window_->focusWidget(), ICAO());
    return;
  }
  QCOMPARE(Metar()->cursorPosition(), 0);
  QCOMPARE(selection.selectionStart(), selected);
  QCOMPARE(selection.selectedText(), code);
  QCOMPARE(selection.position(), selection.selectionEnd());
  QVERIFY(Fl()->viewport()->rect().contains(Fl()->cursorRect()));
  QCOMPARE(window_->focusWidget(), Fl());
}

void TMetarTest::searchReadsTheFileBoxAsItStandsAfterTyping() {
  showAndActivate();
  openText(QStringLiteral("SAXX31 XXXX 121000\nMETAR ABCD 121030Z 18005MPS=\n"));
  ICAO()->setText(QStringLiteral("ABCD"));
  control<QPushButton>("BtSearch")->click();
  QCOMPARE(Metar()->text(), QStringLiteral("METAR ABCD 121030Z 18005MPS="));
  QCOMPARE(Fl()->textCursor().selectionStart(), 25);

  // A report typed in at the top comes first now.
  Fl()->moveCursor(QTextCursor::Start);
  QTest::keyClicks(Fl(), QStringLiteral("ABCD 121100Z"));
  QTest::keyClick(Fl(), Qt::Key_Return);
  control<QPushButton>("BtSearch")->click();
  QCOMPARE(Metar()->text(), QStringLiteral("ABCD 121100Z"));
  QCOMPARE(Fl()->textCursor().selectionStart(), 0);

  // One character typed into the code of both reports, and the station is gone.
  for (const int at : {1, 40}) {
    QTextCursor cursor(Fl()->document());
    cursor.setPosition(at);
    Fl()->setTextCursor(cursor);
    QTest::keyClicks(Fl(), QStringLiteral("-"));
  }
  QCOMPARE(Fl()->toPlainText(),
           QStringLiteral("A-BCD 121100Z\nSAXX31 XXXX 121000\nMETAR A-BCD 121030Z 18005MPS=\n"));
  control<QPushButton>("BtSearch")->click();
  QCOMPARE(dialogs_->boxes, QStringList{"message: Код не найден."});
  QCOMPARE(Metar()->text(), QStringLiteral("ABCD 121100Z"));
}

void TMetarTest::decode_data() {
  QTest::addColumn<QString>("report");
  QTest::addColumn<QStringList>("lines");  // the output box afterwards
  QTest::addColumn<QStringList>("boxes");
  QTest::addColumn<QStringList>("outputAtBox");  // the output box while each box was shown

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
  QTest::newRow("a missing time group: the list so far, then the box, then the rest")
      << "ABCD 24005MPS" << QStringList{"Погода ABCD", "Ветер у земли 240 градусов 05 м/с."}
      << QStringList{"message: Пропущена группа времени\nили неверный порядок групп."}
      << QStringList{"Погода ABCD\n24005MPS"};
  QTest::newRow("a failing conversion keeps what was written, then the error box")
      << "METAR ABCD 3012A0Z 24005MPS"
      << QStringList{"Регулярное сообщение.", "Погода ABCD", "3012A0Z", "24005MPS"}
      << QStringList{"error: 'A0' is not a valid integer value."}
      << QStringList{"Регулярное сообщение.\nПогода ABCD\n3012A0Z\n24005MPS"};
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

  Sv()->setPlainText(QStringLiteral("the previous pass\nand a typed line"));
  Metar()->setText(report);

  control<QPushButton>("BtDecode")->click();

  QCOMPARE(Sv()->toPlainText().split(u'\n'), lines);
  QCOMPARE(dialogs_->boxes, boxes);
  QCOMPARE(dialogs_->outputAtBox, outputAtBox);
  QCOMPARE(Metar()->text(), report);
}

void TMetarTest::decodeReadsTheLocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  const QString expected = qEnvironmentVariable("VORLAKS_EXPECT_DECIMAL_POINT");
  if (!expected.isEmpty()) QCOMPARE(point, expected);
  const QString other = point == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");

  // 10.8 knots are 5.556 m/s.
  Metar()->setText("ABCD 301230Z 24010" + point + "8KT");
  control<QPushButton>("BtDecode")->click();
  QCOMPARE(Sv()->toPlainText(),
           QStringLiteral("Погода ABCD\n12:30GMT\nВетер у земли 240 градусов 6 м/с."));
  QCOMPARE(dialogs_->boxes, QStringList());

  Metar()->setText("ABCD 301230Z 24010" + other + "8KT");
  control<QPushButton>("BtDecode")->click();
  QCOMPARE(Sv()->toPlainText(),
           QStringLiteral("Погода ABCD\n12:30GMT\nВетер у земли 240 градусов "));
  QCOMPARE(dialogs_->boxes,
           QStringList{"error: '10" + other + "8' is not a valid floating point value."});
}

// With "Полная расшифровка" on, a forecast in the report box is read as one: its lines, then
// the box that names the groups left as written.
void TMetarTest::fullDecodingReadsAForecast() {
  window_->findChild<QAction*>(QStringLiteral("fullDecoding"))->trigger();
  Metar()->setText(QStringLiteral("TAF ABCD 151100Z 1512/1618 TEMPO 1514/1518 ?RA="));
  control<QPushButton>("BtDecode")->click();
  const QStringList lines{"Прогноз погоды по аэродрому.",
                          "Аэродром ABCD.",
                          "Выпущен 15 числа в 11:00 UTC.",
                          "Срок действия с 15 числа 12:00 до 16 числа 18:00.",
                          "Временами с 15 числа 14:00 до 15 числа 18:00:",
                          "?RA"};
  QCOMPARE(Sv()->toPlainText().split(u'\n'), lines);
  QCOMPARE(dialogs_->boxes, QStringList{"message: Не раскодированы группы прогноза: ?RA"});
  QCOMPARE(dialogs_->outputAtBox, QStringList{lines.join(u'\n')});
}

QTEST_MAIN(TMetarTest)
#include "tmetar_test.moc"
