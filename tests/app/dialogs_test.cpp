// The real message boxes and file dialog, answered with the keys a user would press.
#include "app/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Filled while the box is open and compared after the call that showed it returns. NoIcon is also
// what the plain rows expect, so it is the title and text that reveal a callback that never ran.
struct SeenBox {
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  QStringList buttons;
  bool oneButtonForEnterAndEsc = false;
};

// The two modes start at values the test does not expect, ExistingFile and AcceptSave, so a
// callback that never ran cannot pass for a match.
struct SeenFileDialog {
  QStringList filters;
  QString defaultSuffix;
  QFileDialog::FileMode mode = QFileDialog::ExistingFile;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptSave;
  QString filter;
  QStringList files;
};

}  // namespace

// Drives real modal dialogs from inside their own event loops. A dialog call returns only once its
// dialog closes, so each test first arms whenModalShows(), then makes the call, and checks what
// the callback recorded afterwards. QTest runs init() and cleanup() around every test and data
// row, so each starts with a new owner window and new dialogs.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void boxClosesWithEnterOrEsc_data();
  void boxClosesWithEnterOrEsc();
  void fileDialogOffersReportFilesAndRemembersTheChoice();
  void questionOffersTheCurrentTextAndGivesWhatIsConfirmed();

 private:
  // Hands the next modal widget to `act` once it shows. Whatever is still open five seconds
  // later is closed and counted, so a box that ignores its key fails instead of hanging.
  void whenModalShows(std::function<void(QWidget*)> act);

  std::unique_ptr<QWidget> owner_;
  std::unique_ptr<SystemDialogs> dialogs_;
  std::unique_ptr<QTimer> watch_;
  std::unique_ptr<QTimer> deadline_;
  // How many widgets the deadline had to close; anything but 0 means the key or action of the test
  // did not end its dialog.
  int leftOpen_ = 0;
};

void DialogsTest::init() {
  owner_ = std::make_unique<QWidget>();
  owner_->resize(400, 300);
  owner_->show();
  dialogs_ = std::make_unique<SystemDialogs>(owner_.get());
  leftOpen_ = 0;
}

void DialogsTest::cleanup() {
  // The timers go first, since their callbacks may hold references to locals of the test that has
  // ended; the dialogs go before the window whose pointer they were given.
  watch_.reset();
  deadline_.reset();
  dialogs_.reset();
  owner_.reset();
}

// Polls every 10 ms from the event loop, which the open dialog keeps running. Each call replaces
// both timers, so it serves one dialog and must be repeated before the next.
void DialogsTest::whenModalShows(std::function<void(QWidget*)> act) {
  watch_ = std::make_unique<QTimer>();
  watch_->setInterval(10);
  connect(watch_.get(), &QTimer::timeout, this, [this, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // Stopped before acting: a modal that stayed open would otherwise be acted on again at the
    // next tick.
    watch_->stop();
    act(modal);
  });
  watch_->start();

  deadline_ = std::make_unique<QTimer>();
  deadline_->setSingleShot(true);
  connect(deadline_.get(), &QTimer::timeout, this, [this] {
    // A loop, because closing one modal can leave another active beneath it. A dialog may ignore
    // close(), as a QMessageBox without an escape button does, so done() ends it regardless.
    while (QWidget* modal = QApplication::activeModalWidget()) {
      ++leftOpen_;
      modal->close();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
    }
  });
  // Only a guard against a dialog that never shows or never closes: generous, because a
  // file dialog on a loaded machine (tests run two at a time) can take seconds to appear.
  deadline_->start(60000);
}

void DialogsTest::boxClosesWithEnterOrEsc_data() {
  QTest::addColumn<bool>("error");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("icon");

  // The line break here and the angle brackets below must both come through to the box unchanged.
  const QString notice = QStringLiteral("Пропущена группа времени\nили неверный порядок групп.");
  const QString failure = QStringLiteral("Cannot open file /data/<b>bulletin</b>.txt.");
  // The enums are cast to int because QTest requires each value to have exactly the type of its
  // column.
  QTest::newRow("plain box, Enter")
      << false << int(Qt::Key_Return) << notice << int(QMessageBox::NoIcon);
  QTest::newRow("plain box, Esc") << false << int(Qt::Key_Escape) << notice
                                  << int(QMessageBox::NoIcon);
  QTest::newRow("error box, Enter")
      << true << int(Qt::Key_Return) << failure << int(QMessageBox::Critical);
  QTest::newRow("error box, Esc") << true << int(Qt::Key_Escape) << failure
                                  << int(QMessageBox::Critical);
}

void DialogsTest::boxClosesWithEnterOrEsc() {
  QFETCH(bool, error);
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, icon);

  SeenBox seen;
  whenModalShows([&seen, key](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.title = box->windowTitle();
      seen.icon = box->icon();
      seen.text = box->text();
      for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
      // The count is tested first, so front() is not reached on an empty list.
      seen.oneButtonForEnterAndEsc = box->buttons().size() == 1 &&
                                     box->defaultButton() == box->buttons().front() &&
                                     box->escapeButton() == box->buttons().front();
      // A mismatch here returns from the lambda alone, before the key is pressed; the box then
      // waits for the deadline.
      QCOMPARE(box->textFormat(), Qt::PlainText);  // "<b>" in a file name is no markup
    }
    // A user's key goes to the focused widget, but focus may be absent or still outside the box;
    // then the box itself gets the key.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr && modal->isAncestorOf(target) ? target : modal,
                    static_cast<Qt::Key>(key));
  });

  if (error) {
    dialogs_->error(text);
  } else {
    dialogs_->message(text);
  }

  QCOMPARE(leftOpen_, 0);
  QCOMPARE(seen.title, QStringLiteral("Vorlaks"));
  QCOMPARE(int(seen.icon), icon);
  QCOMPARE(seen.text, text);
  QCOMPARE(seen.buttons, QStringList{"OK"});
  QVERIFY(seen.oneButtonForEnterAndEsc);
}

void DialogsTest::fileDialogOffersReportFilesAndRemembersTheChoice() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString typed = folder.filePath(QStringLiteral("bulletin"));  // no such file yet
  const QString allFiles = QStringLiteral("Все файлы (*)");

  // First opening: the user picks "all files" and types a name without an extension.
  SeenFileDialog first;
  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    // Some other modal is closed so that the call can return; the record stays blank and the
    // comparisons below fail.
    if (dialog == nullptr) {
      modal->close();
      return;
    }
    first.filters = dialog->nameFilters();
    first.filter = dialog->selectedNameFilter();
    first.defaultSuffix = dialog->defaultSuffix();
    first.mode = dialog->fileMode();
    first.acceptMode = dialog->acceptMode();
    // Changed only after the offered settings are recorded; earlier, first.filter would already
    // read "all files".
    dialog->selectNameFilter(allFiles);
    dialog->selectFile(typed);
    // Called by name because accept() is protected in QFileDialog.
    QMetaObject::invokeMethod(dialog, "accept");  // as the open button does
  });
  const std::optional<QString> chosen = dialogs_->openFileName();
  QCOMPARE(leftOpen_, 0);
  QCOMPARE(first.filters, QStringList({QStringLiteral("METAR файлы (*.txt *.rwx)"), allFiles}));
  QCOMPARE(first.filter, QStringLiteral("METAR файлы (*.txt *.rwx)"));
  QCOMPARE(first.defaultSuffix, QStringLiteral("txt"));
  QCOMPARE(first.mode, QFileDialog::AnyFile);  // neither the file nor its folder must exist
  QCOMPARE(first.acceptMode, QFileDialog::AcceptOpen);
  QVERIFY(chosen.has_value());
  // The default suffix completes a name without an extension, even under the "all files" filter:
  // "bulletin" comes back as "bulletin.txt".
  QCOMPARE(*chosen, typed + ".txt");

  // Second opening shows that choice again; Esc cancels it.
  for (int opening = 2; opening <= 3; ++opening) {
    // New for each opening, so what the second one recorded cannot satisfy the checks of the
    // third.
    SeenFileDialog again;
    whenModalShows([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog == nullptr) {
        modal->close();
        return;
      }
      again.filter = dialog->selectedNameFilter();
      again.files = dialog->selectedFiles();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(!dialogs_->openFileName().has_value());
    QCOMPARE(leftOpen_, 0);
    // A cancelled dialog forgets nothing: the third opening looks like the second.
    QCOMPARE(again.filter, allFiles);
    QCOMPARE(again.files, QStringList{typed + ".txt"});
  }
}

void DialogsTest::questionOffersTheCurrentTextAndGivesWhatIsConfirmed() {
  const QString prompt = QStringLiteral("Адрес источника сводок:");
  const QString current = QStringLiteral("http://127.0.0.1:9/api/data/");
  // Both passes type the same address, so only the closing key decides between the typed text and
  // no answer.
  for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    QString title;
    QString label;
    QString offered;
    whenModalShows([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      if (dialog == nullptr) {
        modal->close();
        return;
      }
      title = dialog->windowTitle();
      label = dialog->labelText();
      offered = dialog->textValue();
      auto* line = dialog->findChild<QLineEdit*>();
      // On failure this leaves only the lambda, with the dialog still open; the deadline then
      // closes it and leftOpen_ becomes 1.
      QVERIFY(line != nullptr);
      // Selected so that typing replaces the offered address instead of adding to it.
      line->selectAll();
      QTest::keyClicks(line, QStringLiteral("http://127.0.0.1:8080/"));
      QTest::keyClick(line, static_cast<Qt::Key>(key));
    });
    const std::optional<QString> answer = dialogs_->askText(prompt, current);
    QCOMPARE(leftOpen_, 0);
    QCOMPARE(title, QStringLiteral("Vorlaks"));
    QCOMPARE(label, prompt);
    QCOMPARE(offered, current);
    if (key == Qt::Key_Return) {
      QCOMPARE(answer, std::optional<QString>(QStringLiteral("http://127.0.0.1:8080/")));
    } else {
      QVERIFY2(!answer.has_value(), "Esc cancels");
    }
  }
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
