#include "app/tmetar.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "decoder/failure.h"
#include "decoder/group_list.h"
#include "decoder/pass.h"
#include "reports/large_pages.h"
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

// Where the mode is remembered: the user's settings of Vorlaks.
QSettings settings() { return QSettings(QStringLiteral("Vorlaks"), QStringLiteral("Vorlaks")); }
const QString kFullDecodingKey = QStringLiteral("fullDecoding");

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

}  // namespace

// The file box's text as the station search reads it: "\n" between lines, one character
// for a surrogate pair, U+FFFD for a lone surrogate. Unlike toPlainText() it keeps a
// no-break space as it is, so it never passes for a field gap.
struct FileBoxText {
  vorlaks::Text text;
  std::size_t pairs = 0;  // characters that the box holds as surrogate pairs
};

namespace {

// A loaded file goes into the file box as paragraphs of at least this many characters,
// the lines inside a paragraph ended by line separators. The box shows, wraps and reads
// back a line separator just as it does a paragraph end, but each paragraph costs it
// microseconds to set up: a paragraph per line would keep the window frozen for seconds
// on a bulletin file of a hundred megabytes (two million lines).
constexpr std::size_t kParagraphCharacters = 4096;

constexpr char16_t kReplacement = u'\uFFFD';

// True for the characters that the box's text reads back as a line end: the box makes a
// paragraph end of CR and of U+FDD0 and U+FDD1 (its own frame marks), and the search sees
// paragraph ends and line separators alike.
bool readsAsLineEnd(char32_t c) {
  return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029' || c == U'\uFDD0' ||
         c == U'\uFDD1';
}

// True for a character other than "\n" that the box does not hold as one UTF-16 unit of
// its own value, or does not read back as itself.
bool needsCare(char32_t c) {
  return c == U'\r' || c - 0x2028u < 2u || c - 0xD800u < 0x800u || c - 0xFDD0u < 2u || c > 0xFFFFu;
}

// Room for `units` UTF-16 units, to be filled by the caller.
QString uninitializedText(std::size_t units) {
  QString text(static_cast<qsizetype>(units), Qt::Uninitialized);
  vorlaks::advise_large_pages(text.data(), units * sizeof(QChar));
  return text;
}

// fileBoxText for a text with characters that need care: one at a time.
QString fileBoxTextWithCare(FileBoxText& shown) {
  vorlaks::Text& text = shown.text;
  shown.pairs = 0;
  for (const char32_t c : text) shown.pairs += c > 0xFFFF && c <= 0x10FFFF ? 1u : 0u;
  QString given = uninitializedText(text.size() + shown.pairs);
  QChar* out = given.data();
  std::size_t paragraph = 0;  // characters since the paragraph began
  for (char32_t& c : text) {
    if (c == U'\n') {
      const bool ends = paragraph >= kParagraphCharacters;
      *out++ = ends ? QChar(u'\n') : QChar(QChar::LineSeparator);
      paragraph = ends ? 0 : paragraph + 1;
      continue;
    }
    ++paragraph;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c > 0xFFFF) {
      *out++ = QChar(QChar::highSurrogate(c));
      *out++ = QChar(QChar::lowSurrogate(c));
      continue;
    }
    *out++ = QChar(static_cast<char16_t>(c));
    if (readsAsLineEnd(c)) c = U'\n';
  }
  return given;
}

// What the file box is given for the loaded text `shown.text`, which becomes at the same
// time the box's text as the search reads it. A paragraph ends at the first line end at
// least kParagraphCharacters characters after its beginning.
QString fileBoxText(FileBoxText& shown) {
  const vorlaks::Text& text = shown.text;
  const std::size_t n = text.size();
  QString given = uninitializedText(n);
  QChar* const out = given.data();
  // One sweep that the compiler turns into vector operations: a hundred million
  // characters take a few hundredths of a second. It is redone with care in the rare text
  // that needs it.
  bool careful = false;
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = text[i];
    careful |= needsCare(c);
    out[i] = c == U'\n' ? QChar(QChar::LineSeparator) : QChar(static_cast<char16_t>(c));
  }
  if (careful) return fileBoxTextWithCare(shown);

  shown.pairs = 0;
  for (std::size_t start = 0, at = kParagraphCharacters; at < n;
       at = start + kParagraphCharacters) {
    while (at < n && text[at] != U'\n') ++at;
    if (at == n) break;
    out[at] = QChar(u'\n');
    start = at + 1;
  }
  return given;
}

// The file box's text read from the box itself.
std::unique_ptr<FileBoxText> boxText(const QPlainTextEdit& box) {
  const QString raw = box.document()->toRawText();
  auto read = std::make_unique<FileBoxText>();
  vorlaks::Text& text = read->text;
  text.reserve(static_cast<std::size_t>(raw.size()));
  vorlaks::advise_large_pages(text.data(), text.capacity() * sizeof(char32_t));
  text.resize(static_cast<std::size_t>(raw.size()));
  const QChar* in = raw.constData();
  const QChar* const end = in + raw.size();
  std::size_t n = 0;
  while (in != end) {
    const char16_t unit = (in++)->unicode();
    char32_t c = unit;
    if (QChar::isHighSurrogate(unit) && in != end && in->isLowSurrogate()) {
      c = QChar::surrogateToUcs4(unit, (in++)->unicode());
      ++read->pairs;
    } else if (QChar::isSurrogate(unit)) {
      c = kReplacement;
    } else if (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator) {
      c = U'\n';
    }
    text[n++] = c;
  }
  text.resize(n);
  return read;
}

// The box's UTF-16 index of the character at `characters` of `shown` (its end, when past it).
int boxPosition(const FileBoxText& shown, std::size_t characters) {
  const std::size_t n = std::min(characters, shown.text.size());
  std::size_t units = n;
  if (shown.pairs > 0) {
    for (std::size_t i = 0; i < n; ++i) units += shown.text[i] > 0xFFFF ? 1u : 0u;
  }
  return static_cast<int>(
      std::min(units, static_cast<std::size_t>(std::numeric_limits<int>::max())));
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

  // Whatever changes the file box's text, typing or a load, outdates the kept text.
  connect(Fl->document(), &QTextDocument::contentsChange, this, [this] { flText_.reset(); });

  connect(BtOpen, &QPushButton::clicked, this, &TMetar::BtOpenClick);
  connect(BtSearch, &QPushButton::clicked, this, &TMetar::BtSearchClick);
  connect(BtDecode, &QPushButton::clicked, this, &TMetar::BtDecodeClick);

  // The version, without a control on the form: F1, or the form's context menu.
  auto* about = new QAction(QStringLiteral("О программе Vorlaks %1").arg(vorlaks::kVersion), this);
  about->setObjectName(QStringLiteral("about"));
  about->setShortcut(QKeySequence(Qt::Key_F1));
  connect(about, &QAction::triggered, this, &TMetar::showAbout);
  addAction(about);

  // The full-decoding mode goes beyond what the report box has always shown, so it is the
  // user's choice, beside the version, and stays chosen.
  fullDecoding_ = new QAction(QStringLiteral("Полная расшифровка"), this);
  fullDecoding_->setObjectName(QStringLiteral("fullDecoding"));
  fullDecoding_->setCheckable(true);
  fullDecoding_->setShortcut(QKeySequence(Qt::Key_F2));
  fullDecoding_->setChecked(settings().value(kFullDecodingKey, false).toBool());
  connect(fullDecoding_, &QAction::toggled, this,
          [](bool on) { settings().setValue(kFullDecodingKey, on); });
  addAction(fullDecoding_);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  resize(kClientWidth, kClientHeight);
  centreOnScreen(*this);
}

TMetar::~TMetar() = default;

void TMetar::loadFile(const QString& path) {
  guarded([&] {
    // Emptied first, so a file that cannot be read leaves the box empty.
    Fl->clear();
    vorlaks::LoadedFile loaded = vorlaks::load_report_file(toPath(path));
    if (loaded.error) {
      showError(toQString(*loaded.error));
      return;
    }
    auto shown = std::make_unique<FileBoxText>();
    shown->text = std::move(loaded.text);
    Fl->setPlainText(fileBoxText(*shown));
    Fl->moveCursor(QTextCursor::Start);
    // Kept only when the box holds as many UTF-16 units as were given to it.
    const auto units = static_cast<std::size_t>(Fl->document()->characterCount() - 1);
    if (units == shown->text.size() + shown->pairs) flText_ = std::move(shown);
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
    if (!flText_) flText_ = boxText(*Fl);
    const FileBoxText& text = *flText_;
    const vorlaks::Text codeText = toText(code);
    const std::optional<vorlaks::FoundReport> found = vorlaks::find_station(text.text, codeText);
    if (!found) {
      dialogs_->message(QStringLiteral("Код не найден."));
      return;
    }
    // The search counts characters; the box counts UTF-16 units.
    const auto offset = static_cast<std::size_t>(found->offset);
    const int start = boxPosition(text, offset);
    const int end = boxPosition(text, offset + codeText.size());

    Metar->setText(toQString(found->report));
    Metar->setCursorPosition(0);  // the report shown from its beginning
    QTextCursor selection(Fl->document());
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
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
    options.mode = fullDecoding_->isChecked() ? vorlaks::Mode::kFull : vorlaks::Mode::kDefault;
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
  // Names the mode, so a user can tell which one wrote the output box.
  const QString mode = fullDecoding_->isChecked() ? QStringLiteral("Полная расшифровка включена.")
                                                  : QStringLiteral("Полная расшифровка выключена.");
  guarded(
      [&] { dialogs_->message(QStringLiteral("Vorlaks %1\n%2").arg(vorlaks::kVersion, mode)); });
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
