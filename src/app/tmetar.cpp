#include "app/tmetar.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "decoder/failure.h"
#include "decoder/group_list.h"
#include "decoder/pass.h"
#include "reports/report_file.h"
#include "reports/station_search.h"
#include "vorlaks/version.h"

namespace {

// The window was laid out for a 696 x 480 frame on a 96-dpi screen. Its client area is
// that frame less the classic sizeable border (4 pixels each side) and caption (19), so the
// controls (up to 681 x 441) fit with the margin they were drawn with.
constexpr int kOuterWidth = 696;
constexpr int kOuterHeight = 480;
constexpr int kClientWidth = 688;
constexpr int kClientHeight = 453;
constexpr QSize kFormSize{681, 441};

constexpr QRect kFlPlace{88, 0, 593, 185};
constexpr QRect kBtOpenPlace{8, 24, 73, 25};
constexpr QRect kBtSearchPlace{8, 96, 75, 25};
constexpr QRect kSvPlace{8, 224, 673, 217};
constexpr QRect kMetarPlace{8, 192, 673, 21};
constexpr QRect kIcaoPlace{8, 72, 73, 21};
constexpr QRect kBtDecodePlace{8, 160, 75, 25};

vorlaks::Text toText(const QString& text) { return text.toStdU32String(); }

QString toQString(vorlaks::TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::filesystem::path toPath(const QString& name) {
#ifdef Q_OS_WIN
  return std::filesystem::path(name.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

template <typename Control>
Control* place(Control* control, const char* name, const QRect& where) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(where);
  return control;
}

QPlainTextEdit* multiLineBox(QWidget* form, const char* name, const QRect& where) {
  auto* box = place(new QPlainTextEdit(form), name, where);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A bulletin line without spaces still folds at the box's edge.
  box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setTabChangesFocus(true);
  return box;
}

QLineEdit* singleLineBox(QWidget* form, const char* name, const QRect& where) {
  auto* box = place(new QLineEdit(form), name, where);
  // A report joined from many continuation lines may be long; none of it is cut off.
  box->setMaxLength(std::numeric_limits<int>::max());
  return box;
}

QPushButton* button(QWidget* form, const char* name, const QRect& where, const QString& caption) {
  auto* b = place(new QPushButton(caption, form), name, where);
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

// The file box's text, "\n" between lines, one character per document position. Unlike
// toPlainText() it keeps a no-break space as it is, so it never passes for a field gap.
QString boxText(const QPlainTextEdit& box) {
  QString text = box.document()->toRawText();
  for (QChar& c : text) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
  }
  return text;
}

// The UTF-16 index `count` characters after index `from` of `text`; a surrogate pair is one
// character, as it is in the text that the search walked.
qsizetype advance(const QString& text, qsizetype from, qsizetype count) {
  qsizetype i = from;
  for (; count > 0 && i < text.size(); --count) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    i += pair ? 2 : 1;
  }
  return i;
}

// The list as the output box shows it: one entry per line.
QString listText(const vorlaks::GroupList& groups) {
  QString text;
  for (int i = 0; i < groups.size(); ++i) {
    if (i > 0) text += u'\n';
    text += toQString(groups.read(i));
  }
  return text;
}

char32_t localeDecimalSeparator() {
  const std::u32string point = QLocale::system().decimalPoint().toStdU32String();
  return point.empty() ? U'.' : point.front();
}

void centreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window.move(area.x() + (area.width() - kOuterWidth) / 2,
              area.y() + (area.height() - kOuterHeight) / 2);
}

}  // namespace

TMetar::TMetar() : TMetar(nullptr) { dialogs_ = std::make_unique<SystemDialogs>(this); }

TMetar::TMetar(std::unique_ptr<Dialogs> dialogs) : dialogs_(std::move(dialogs)) {
  setWindowTitle(QStringLiteral("Vorlaks"));

  // The controls keep their places whatever the window's size; a smaller window scrolls.
  auto* form = new QWidget;
  form->setFixedSize(kFormSize);
  Fl = multiLineBox(form, "Fl", kFlPlace);
  Fl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  BtOpen = button(form, "BtOpen", kBtOpenPlace, QStringLiteral("Открыть"));
  BtSearch = button(form, "BtSearch", kBtSearchPlace, QStringLiteral("Найти"));
  Sv = multiLineBox(form, "Sv", kSvPlace);
  Sv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Metar = singleLineBox(form, "Metar", kMetarPlace);
  ICAO = singleLineBox(form, "ICAO", kIcaoPlace);
  BtDecode = button(form, "BtDecode", kBtDecodePlace, QStringLiteral("Сводка"));

  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(form);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  // The report box comes before the station-code box, unlike the order on screen.
  QWidget* const tabOrder[] = {Fl, BtOpen, BtSearch, Sv, Metar, ICAO, BtDecode};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }
  Fl->setFocus();

  connect(BtOpen, &QPushButton::clicked, this, &TMetar::BtOpenClick);
  connect(BtSearch, &QPushButton::clicked, this, &TMetar::BtSearchClick);
  connect(BtDecode, &QPushButton::clicked, this, &TMetar::BtDecodeClick);

  // The version, without a control on the form: F1, or the form's context menu.
  auto* about = new QAction(QStringLiteral("О программе Vorlaks %1").arg(vorlaks::kVersion), this);
  about->setObjectName(QStringLiteral("about"));
  about->setShortcut(QKeySequence(Qt::Key_F1));
  connect(about, &QAction::triggered, this, &TMetar::showAbout);
  addAction(about);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  resize(kClientWidth, kClientHeight);
  centreOnScreen(*this);
}

TMetar::~TMetar() = default;

void TMetar::loadFile(const QString& path) {
  guarded([&] {
    // Emptied first, so a file that cannot be read leaves the box empty.
    Fl->clear();
    const vorlaks::LoadedFile loaded = vorlaks::load_report_file(toPath(path));
    if (loaded.error) {
      showError(toQString(*loaded.error));
      return;
    }
    Fl->setPlainText(toQString(loaded.text));
    Fl->moveCursor(QTextCursor::Start);
  });
}

void TMetar::BtOpenClick() {
  guarded([&] {
    const std::optional<QString> path = dialogs_->openFileName();
    if (path) loadFile(*path);
  });
}

void TMetar::BtSearchClick() {
  guarded([&] {
    const QString code = ICAO->text();
    if (code.isEmpty()) return;
    const QString text = boxText(*Fl);
    const vorlaks::Text codeText = toText(code);
    const std::optional<vorlaks::FoundReport> found = vorlaks::find_station(toText(text), codeText);
    if (!found) {
      dialogs_->message(QStringLiteral("Код не найден."));
      return;
    }
    Metar->setText(toQString(found->report));
    Metar->setCursorPosition(0);  // the report shown from its beginning

    // The search counts characters; the box counts UTF-16 units.
    const qsizetype start = advance(text, 0, found->offset);
    const qsizetype end = advance(text, start, static_cast<qsizetype>(codeText.size()));
    QTextCursor selection(Fl->document());
    selection.setPosition(static_cast<int>(start));
    selection.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    Fl->setTextCursor(selection);
    Fl->ensureCursorVisible();  // the cursor stands at the selection's end
    Fl->setFocus();
  });
}

void TMetar::BtDecodeClick() {
  guarded([&] {
    Sv->clear();
    vorlaks::GroupList groups;
    vorlaks::PassOptions options;
    options.decimal_separator = localeDecimalSeparator();
    options.on_notice = [&](const vorlaks::GroupList& now, vorlaks::TextView notice) {
      // The list as it stands, then the box; the pass goes on once the box is closed.
      Sv->setPlainText(listText(now));
      dialogs_->message(toQString(notice).replace(u'\r', u'\n'));
    };
    const std::optional<vorlaks::Text> failure =
        vorlaks::run_pass(groups, toText(Metar->text()), options);
    Sv->setPlainText(listText(groups));
    if (failure) showError(toQString(*failure));
  });
}

void TMetar::showAbout() {
  guarded([&] { dialogs_->message(QStringLiteral("Vorlaks %1").arg(vorlaks::kVersion)); });
}

void TMetar::showError(const QString& message) {
  dialogs_->error(toQString(vorlaks::error_box_text(toText(message))));
}

template <typename Work>
void TMetar::guarded(const Work& work) noexcept {
  try {
    work();
    return;
  } catch (const std::exception& e) {
    try {
      showError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
      // Nothing is left to tell it with; the window stays ready for the next action.
    }
  } catch (...) {
    try {
      showError(QStringLiteral("Unknown error"));
    } catch (...) {
    }
  }
}
