#include "app/tmetar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTextCursor>
#include <QVBoxLayout>
#include <chrono>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "app/chart_window.h"
#include "app/file_box_text.h"
#include "decoder/failure.h"
#include "decoder/group_list.h"
#include "decoder/pass.h"
#include "fetch/age.h"
#include "fetch/source.h"
#include "reports/report_file.h"
#include "stations/program_directory.h"
#include "stations/station_code.h"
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
// The source the user chose in the window; VORLAKS_SOURCE stands above it.
const QString kSourceKey = QStringLiteral("source");

vorlaks::Text toText(const QString& text) { return text.toStdU32String(); }

QString toQString(vorlaks::TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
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

  // The window's own actions, without controls on the form: each has its key, and each is in
  // every context menu of the window, the form's and each box's.
  // The version.
  connect(addWindowAction(QStringLiteral("О программе Vorlaks %1").arg(vorlaks::kVersion), "about",
                          Qt::Key_F1),
          &QAction::triggered, this, &TMetar::showAbout);
  // The full-decoding mode goes beyond what the report box has always shown, so it is the
  // user's choice, beside the version, and stays chosen.
  fullDecoding_ = addWindowAction(QStringLiteral("Полная расшифровка"), "fullDecoding", Qt::Key_F2);
  fullDecoding_->setCheckable(true);
  fullDecoding_->setChecked(settings().value(kFullDecodingKey, false).toBool());
  connect(fullDecoding_, &QAction::toggled, this,
          [](bool on) { settings().setValue(kFullDecodingKey, on); });
  // A station's weather over time, in a window of its own.
  connect(addWindowAction(QStringLiteral("График"), "chart", Qt::Key_F3), &QAction::triggered, this,
          &TMetar::showChart);
  // One key from a station code to its decoded weather.
  connect(addWindowAction(QStringLiteral("Загрузить из сети"), "fetch", Qt::Key_F5),
          &QAction::triggered, this, &TMetar::fetchStation);
  connect(addWindowAction(QStringLiteral("Источник данных…"), "source"), &QAction::triggered, this,
          &TMetar::chooseSource);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QWidget* box : std::initializer_list<QWidget*>{Fl, Sv, Metar, ICAO}) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& where) { showBoxMenu(box, where); });
  }

  stationFetch_ = new StationFetch(this);
  connect(stationFetch_, &StationFetch::finished, this, &TMetar::showFetched);

  resize(kClientWidth, kClientHeight);
  centreOnScreen(*this);
}

// The chart window goes first: it reads the file box and answers through the dialogs.
TMetar::~TMetar() {
  delete chart_;
  // A fetch still under way ends unseen.
  if (stationFetch_->running()) QApplication::restoreOverrideCursor();
}

void TMetar::loadFile(const QString& path) {
  guarded([&] {
    // Emptied first, so a file that cannot be read leaves the box empty.
    Fl->clear();
    fetchedOn_.reset();
    if (const std::optional<QString> error = loadReportFile(*Fl->document(), path)) {
      showError(*error);
      return;
    }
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
    const std::optional<vorlaks::FoundReport> found = findStation(*Fl->document(), code);
    if (!found) {
      dialogs_->message(QStringLiteral("Код не найден."));
      return;
    }
    Metar->setText(toQString(found->report));
    Metar->setCursorPosition(0);                           // the report shown from its beginning
    const auto start = static_cast<int>(found->position);  // inside the box's text
    QTextCursor selection(Fl->document());
    selection.setPosition(start);
    selection.setPosition(start + static_cast<int>(code.size()), QTextCursor::KeepAnchor);
    Fl->setTextCursor(selection);
    Fl->ensureCursorVisible();  // the cursor stands at the selection's end
    Fl->setFocus();
  });
}

void TMetar::BtDecodeClick() {
  guarded([&] { (void)decodeMetar(); });
}

std::optional<vorlaks::ObservationTime> TMetar::decodeMetar() {
  Sv->clear();
  vorlaks::GroupList groups;
  vorlaks::ReportValues values;
  vorlaks::PassOptions options;
  options.decimal_separator = localeDecimalSeparator();
  options.mode = fullDecoding_->isChecked() ? vorlaks::Mode::kFull : vorlaks::Mode::kDefault;
  // Where and when the report was observed, in the full mode's lines.
  if (options.mode == vorlaks::Mode::kFull)
    options.aerodromes = &vorlaks::program_aerodrome_facts();
  options.reference_date = referenceDate();
  options.on_notice = [&](const vorlaks::GroupList& now, vorlaks::TextView notice) {
    // The list as it stands, then the box; the pass goes on once the box is closed.
    Sv->setPlainText(listText(now));
    dialogs_->message(toQString(notice).replace(u'\r', u'\n'));
  };
  const vorlaks::PassOutcome outcome =
      vorlaks::run_pass(groups, values, toText(Metar->text()), options);
  Sv->setPlainText(listText(groups));
  if (outcome.error) showError(toQString(*outcome.error));
  if (outcome.forecast) return std::nullopt;
  return values.time;
}

QAction* TMetar::addWindowAction(const QString& text, const char* name, Qt::Key key) {
  auto* action = new QAction(text, this);
  action->setObjectName(QLatin1String(name));
  if (key != Qt::Key_unknown) action->setShortcut(QKeySequence(key));
  addAction(action);
  return action;
}

void TMetar::showBoxMenu(QWidget* box, const QPoint& where) {
  guarded([&] {
    std::unique_ptr<QMenu> menu;
    QPoint at = box->mapToGlobal(where);
    if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
      menu.reset(text->createStandardContextMenu());
      at = text->viewport()->mapToGlobal(where);  // a scroll area tells where in its viewport
    } else {
      menu.reset(qobject_cast<QLineEdit*>(box)->createStandardContextMenu());
    }
    menu->addSeparator();
    menu->addActions(actions());
    menu->exec(at);
  });
}

void TMetar::fetchStation() {
  guarded([&] {
    if (stationFetch_->running()) return;  // the fetch under way answers
    // An IATA code is asked for by the ICAO code the directory maps it to.
    const vorlaks::StationCode code =
        vorlaks::station_code(vorlaks::program_directory(), ICAO->text().toStdString());
    if (!code.icao) {
      dialogs_->message(QString::fromStdString(code.refusal));
      return;
    }
    const std::string source =
        vorlaks::fetch::pick_source({}, settings().value(kSourceKey).toString().toStdString());
    const std::optional<std::string> checked = vorlaks::fetch::checked_source(source);
    if (!checked) {
      dialogs_->message(QString::fromStdString(vorlaks::fetch::refused_source_message(source)));
      return;
    }
    vorlaks::fetch::FetchOptions options;
    options.source = *checked;
    stationFetch_->start(*code.icao, fullDecoding_->isChecked(), options);
    // Over the boxes too, whose own pointers would hide the window's.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    setWindowTitle(
        QStringLiteral("Vorlaks — загрузка %1…").arg(QString::fromStdString(*code.icao)));
  });
}

void TMetar::showFetched(const StationAnswers& answers) {
  QApplication::restoreOverrideCursor();
  setWindowTitle(QStringLiteral("Vorlaks"));
  guarded([&] {
    namespace fetch = vorlaks::fetch;
    const QString code = QString::fromStdString(answers.code);
    const fetch::Fetched& reports = answers.reports;
    if (!reports.answer) {
      dialogs_->message(QString::fromStdString(reports.failure));  // the file box keeps its text
      return;
    }
    // What the box tells: why a request failed, and that a saved copy stands in for it.
    QStringList told;
    const auto tell = [&told](const fetch::Fetched& fetched, fetch::Product product) {
      for (const std::string& line :
           {fetched.failure, fetch::saved_copy_notice(fetched, product)}) {
        if (!line.empty()) told << QString::fromStdString(line);
      }
    };
    tell(reports, fetch::Product::kReports);
    std::string bytes = reports.answer->bytes;
    if (answers.forecasts) {
      tell(*answers.forecasts, fetch::Product::kForecasts);
      if (answers.forecasts->answer) {
        if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
        bytes += answers.forecasts->answer->bytes;
      }
    }
    const vorlaks::FileText text = vorlaks::report_text_from_bytes(bytes);
    if (!vorlaks::find_station(text, code.toStdU16String())) {
      told << QString::fromStdString(fetch::no_reports_notice(answers.code, StationFetch::kHours));
      dialogs_->message(told.join(u'\n'));
      return;
    }
    showReportText(*Fl->document(), text);
    fetchedOn_ = std::chrono::floor<std::chrono::days>(reports.answer->fetched);
    Fl->moveCursor(QTextCursor::Start);
    ICAO->setText(code);
    // As "Найти" and "Сводка" would: the latest report into the report box, then decoded.
    BtSearchClick();
    const std::optional<vorlaks::ObservationTime> time = decodeMetar();
    const std::optional<std::chrono::sys_seconds> observed =
        time ? vorlaks::observation_time(*time, *fetchedOn_) : std::nullopt;
    if (!observed) {
      setWindowTitle(QStringLiteral("Vorlaks — %1").arg(code));
    } else {
      const std::chrono::minutes age = fetch::report_age(reports, *observed);
      setWindowTitle(QStringLiteral("Vorlaks — %1, сводка %2 назад")
                         .arg(code, QString::fromStdString(fetch::age_text(age))));
      // A station that has stopped reporting must not look current.
      if (age > fetch::kOldReport) {
        told << QString::fromStdString(fetch::old_report_warning(answers.code, age));
      }
    }
    if (!told.isEmpty()) dialogs_->message(told.join(u'\n'));
  });
}

void TMetar::chooseSource() {
  guarded([&] {
    const QString remembered = settings().value(kSourceKey).toString();
    QString prompt = QStringLiteral(
        "Адрес источника сводок (http:// или https://), отвечающего как API данных "
        "aviationweather.gov; пусто — источник по умолчанию:");
    const QString variable = qEnvironmentVariable(vorlaks::fetch::kSourceVariable);
    if (!variable.isEmpty()) {
      prompt += QStringLiteral("\nСейчас действует переменная %1=%2.")
                    .arg(QLatin1String(vorlaks::fetch::kSourceVariable), variable);
    }
    const std::optional<QString> answer = dialogs_->askText(
        prompt,
        remembered.isEmpty()
            ? QString::fromUtf8(vorlaks::fetch::kDefaultSource.data(),
                                static_cast<qsizetype>(vorlaks::fetch::kDefaultSource.size()))
            : remembered);
    if (!answer) return;
    const std::string typed = answer->trimmed().toStdString();
    if (typed.empty() || typed == vorlaks::fetch::kDefaultSource) {
      settings().remove(kSourceKey);
      return;
    }
    const std::optional<std::string> checked = vorlaks::fetch::checked_source(typed);
    if (!checked) {
      dialogs_->message(QString::fromStdString(vorlaks::fetch::refused_source_message(typed)));
      return;
    }
    settings().setValue(kSourceKey, QString::fromStdString(*checked));
  });
}

void TMetar::showChart() {
  guarded([&] {
    const QString code = ICAO->text();
    if (code.isEmpty()) return;
    if (chart_ == nullptr) chart_ = new ChartWindow(*Fl->document(), *dialogs_, this);
    if (!chart_->showStation(code, referenceDate(), localeDecimalSeparator())) {
      dialogs_->message(QStringLiteral("Сводок станции %1 в файле нет.").arg(code));
      return;
    }
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
  });
}

std::chrono::sys_days TMetar::referenceDate() const {
  return fetchedOn_.value_or(
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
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
