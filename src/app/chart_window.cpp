#include "app/chart_window.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// The steps of the time axis, the smallest first; the axis takes the smallest that leaves
// at most kMostTimeTicks ticks.
constexpr std::array<qint64, 12> kTimeSteps = {10 * kMinute, 15 * kMinute, 30 * kMinute, kHour,
                                               2 * kHour,    3 * kHour,    6 * kHour,    12 * kHour,
                                               kDay,         2 * kDay,     4 * kDay,     7 * kDay};
constexpr qint64 kMostTimeTicks = 8;

// Visibility and ceiling on a logarithmic scale: 200 m and 10 km both read clearly. A value
// below the scale (a visibility of 0000, a layer at the ground) is drawn at its floor; the
// hover line tells it as reported.
constexpr double kLowestDistance = 10;
constexpr double kHighestDistance = 20000;

// Each chart is this high at least, so that four of them read in a window of common size.
constexpr int kChartHeight = 150;
// The room a chart leaves around its plot area and axes, at the side that needs the least.
constexpr int kChartMargin = 4;
// Series with more points than this are drawn without point markers on their lines and
// without antialiasing: a month of reports every few minutes stays quick to draw.
constexpr int kMarkedPoints = 300;
constexpr qreal kDotSize = 5;

// The one place that labels the time axis: the UTC time of a tick, with its date when the
// charts span more than a day and the ticks fall within days, or the date alone when ticks
// are days apart. Every label of an axis differs, as the axis needs. A second line (the
// aerodrome's local time) joins here.
QString timeLabel(qint64 time, qint64 step, qint64 span) {
  const QDateTime utc = QDateTime::fromMSecsSinceEpoch(time, Qt::UTC);
  if (step >= kDay) return utc.toString(u"dd.MM");
  if (span >= kDay) return utc.toString(u"dd.MM HH:mm");
  return utc.toString(u"HH:mm");
}

// A time axis over [first, last]: ticks on whole steps of UTC time, one label each.
QCategoryAxis* timeAxis(qint64 first, qint64 last) {
  const qint64 span = last - first;
  qint64 step = kTimeSteps.back();
  for (const qint64 candidate : kTimeSteps) {
    if (span / candidate <= kMostTimeTicks) {
      step = candidate;
      break;
    }
  }
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setStartValue(static_cast<qreal>(first));
  const qint64 firstTick = first % step == 0 ? first : (first / step + 1) * step;
  for (qint64 tick = firstTick; tick <= last; tick += step) {
    axis->append(timeLabel(tick, step, span), static_cast<qreal>(tick));
  }
  axis->setRange(static_cast<qreal>(first), static_cast<qreal>(last));
  axis->setTitleText(QStringLiteral("UTC"));
  return axis;
}

// A chart whose legend names its series with their units.
QChartView* chartView() {
  auto* chart = new QChart;
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->setMargins(QMargins(kChartMargin, 0, kChartMargin, 0));
  chart->setBackgroundRoundness(0);
  auto* view = new QChartView(chart);
  view->setMinimumHeight(kChartHeight);
  view->viewport()->setMouseTracking(true);
  return view;
}

// A series of `chart`: a line through its points, or `kDots`, a dot at each point and no line
// between them, for values that come and go (gusts, the direction, the ceiling). Dots are
// drawn by the line series' painter: the scatter series makes an item of every point, which
// costs seconds for a month of reports.
enum class Look { kLine, kDots };
QLineSeries* series(QChart* chart, const char* name, const QString& text, const QColor& colour,
                    Look look) {
  auto* s = new QLineSeries;
  s->setObjectName(QLatin1String(name));
  s->setName(text);
  s->setColor(colour);
  if (look == Look::kDots) {
    QPen noLine(colour);
    noLine.setStyle(Qt::NoPen);
    s->setPen(noLine);
    s->setPointsVisible(true);
    s->setMarkerSize(kDotSize);
  }
  chart->addSeries(s);
  return s;
}

// The range of the values that `read` gives, widened by `margin` either side; `fallback` when
// there are none.
template <typename Read>
std::pair<double, double> rangeOf(const std::vector<Observation>& observations, const Read& read,
                                  double margin, std::pair<double, double> fallback) {
  std::optional<double> low;
  std::optional<double> high;
  for (const Observation& o : observations) {
    for (const std::optional<double> value : read(o)) {
      if (!value) continue;
      low = low ? std::min(*low, *value) : *value;
      high = high ? std::max(*high, *value) : *value;
    }
  }
  if (!low) return fallback;
  return {*low - margin, *high + margin};
}

std::optional<double> asDouble(const std::optional<int>& value) {
  return value ? std::optional<double>(*value) : std::nullopt;
}

double onDistanceScale(int metres) {
  return std::clamp(static_cast<double>(metres), kLowestDistance, 1e6);
}

}  // namespace

ChartWindow::ChartWindow(const QTextDocument& source, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source), dialogs_(dialogs) {
  setObjectName(QStringLiteral("chartWindow"));
  resize(900, 800);

  charts_ = new QWidget;
  auto* chartsLayout = new QVBoxLayout(charts_);
  chartsLayout->setContentsMargins(0, 0, 0, 0);
  chartsLayout->setSpacing(0);

  QChartView* const temperatureView = chartView();
  QChartView* const windView = chartView();
  QChartView* const distanceView = chartView();
  QChartView* const pressureView = chartView();
  for (QChartView* view : {temperatureView, windView, distanceView, pressureView}) {
    views_.push_back(view);
    axesRoom_.emplace_back();
    chartsLayout->addWidget(view);
    view->viewport()->installEventFilter(this);
    // What a chart's axes take is read as it lays itself out, with the margins that layout
    // used; the margins are set once every chart has laid itself out.
    QChart* chart = view->chart();
    const std::size_t i = views_.size() - 1;
    connect(chart, &QChart::plotAreaChanged, this, [this, chart, i](const QRectF& plot) {
      const QMargins margins = chart->margins();
      axesRoom_[i] = {plot.left() - margins.left(),
                      chart->size().width() - plot.right() - margins.right()};
      QMetaObject::invokeMethod(this, &ChartWindow::alignPlotAreas, Qt::QueuedConnection);
    });
  }

  QChart* chart = temperatureView->chart();
  temperature_ = series(chart, "temperature", QStringLiteral("Температура, °C"),
                        QColor(200, 40, 40), Look::kLine);
  dewPoint_ =
      series(chart, "dewPoint", QStringLiteral("Точка росы, °C"), QColor(40, 120, 40), Look::kLine);
  temperatureAxis_ = new QValueAxis;
  temperatureAxis_->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(temperatureAxis_, Qt::AlignLeft);

  chart = windView->chart();
  windSpeed_ =
      series(chart, "windSpeed", QStringLiteral("Ветер, м/с"), QColor(30, 80, 200), Look::kLine);
  windGust_ =
      series(chart, "windGust", QStringLiteral("Порывы, м/с"), QColor(230, 120, 0), Look::kDots);
  windDirection_ = series(chart, "windDirection", QStringLiteral("Направление, ° (справа)"),
                          QColor(120, 120, 120), Look::kDots);
  speedAxis_ = new QValueAxis;
  speedAxis_->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(speedAxis_, Qt::AlignLeft);
  auto* directionAxis = new QValueAxis;
  directionAxis->setRange(0, 360);
  directionAxis->setTickCount(5);
  directionAxis->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(directionAxis, Qt::AlignRight);

  chart = distanceView->chart();
  visibility_ = series(chart, "visibility", QStringLiteral("Видимость, м"), QColor(120, 40, 160),
                       Look::kLine);
  ceiling_ = series(chart, "ceiling", QStringLiteral("Нижняя граница облаков, м"),
                    QColor(140, 90, 30), Look::kDots);
  distanceAxis_ = new QLogValueAxis;
  distanceAxis_->setBase(10);
  distanceAxis_->setLabelFormat(QStringLiteral("%g"));
  distanceAxis_->setMinorTickCount(0);
  chart->addAxis(distanceAxis_, Qt::AlignLeft);

  chart = pressureView->chart();
  pressure_ =
      series(chart, "pressure", QStringLiteral("QNH, мБар"), QColor(0, 120, 140), Look::kLine);
  pressureAxis_ = new QValueAxis;
  pressureAxis_->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(pressureAxis_, Qt::AlignLeft);

  for (QLineSeries* s : {temperature_, dewPoint_}) s->attachAxis(temperatureAxis_);
  windSpeed_->attachAxis(speedAxis_);
  windGust_->attachAxis(speedAxis_);
  windDirection_->attachAxis(directionAxis);
  visibility_->attachAxis(distanceAxis_);
  ceiling_->attachAxis(distanceAxis_);
  pressure_->attachAxis(pressureAxis_);

  hover_ = new QLabel;
  hover_->setObjectName(QStringLiteral("hover"));
  hover_->setWordWrap(true);
  hover_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  hover_->setTextFormat(Qt::PlainText);
  hover_->setMinimumHeight(2 * hover_->fontMetrics().height());
  auto* save = new QPushButton(QStringLiteral("Сохранить…"));
  save->setObjectName(QStringLiteral("save"));
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &ChartWindow::saveClick);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(hover_, 1);
  bottom->addWidget(save, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(charts_, 1);
  layout->addLayout(bottom);

  redrawTimer_ = new QTimer(this);
  redrawTimer_->setSingleShot(true);
  redrawTimer_->setInterval(kRedrawDelayMs);
  connect(redrawTimer_, &QTimer::timeout, this, &ChartWindow::redraw);
  connect(&source_, &QTextDocument::contentsChanged, redrawTimer_, qOverload<>(&QTimer::start));
}

ChartWindow::~ChartWindow() = default;

bool ChartWindow::showStation(const QString& station, std::chrono::sys_days reference,
                              char32_t decimalSeparator) {
  std::vector<Observation> observations =
      readStationHistory(source_, station, reference, decimalSeparator);
  if (observations.empty()) return false;
  station_ = station;
  reference_ = reference;
  decimalSeparator_ = decimalSeparator;
  observations_ = std::move(observations);
  redrawTimer_->stop();
  draw();
  return true;
}

void ChartWindow::redraw() {
  // A closed window is drawn afresh when it is shown again.
  if (station_.isEmpty() || !isVisible()) return;
  observations_ = readStationHistory(source_, station_, reference_, decimalSeparator_);
  draw();
}

void ChartWindow::draw() {
  setWindowTitle(QStringLiteral("График %1 — Vorlaks").arg(station_));
  hover_->setText(observations_.empty()
                      ? QStringLiteral("Сводок станции %1 в файле нет.").arg(station_)
                      : describeObservation(observations_.back()));

  QList<QPointF> temperature, dewPoint, speed, gust, direction, visibility, ceiling, pressure;
  for (const Observation& o : observations_) {
    const auto x = static_cast<qreal>(o.time);
    if (o.temperature) temperature.append({x, static_cast<qreal>(*o.temperature)});
    if (o.dewPoint) dewPoint.append({x, static_cast<qreal>(*o.dewPoint)});
    if (o.windSpeed) speed.append({x, *o.windSpeed});
    if (o.windGust) gust.append({x, *o.windGust});
    if (o.windDirection) direction.append({x, static_cast<qreal>(*o.windDirection)});
    if (o.visibility) visibility.append({x, onDistanceScale(*o.visibility)});
    if (o.ceiling) ceiling.append({x, onDistanceScale(*o.ceiling)});
    if (o.pressure) pressure.append({x, *o.pressure});
  }
  temperature_->replace(temperature);
  dewPoint_->replace(dewPoint);
  windSpeed_->replace(speed);
  windGust_->replace(gust);
  windDirection_->replace(direction);
  visibility_->replace(visibility);
  ceiling_->replace(ceiling);
  pressure_->replace(pressure);

  const bool few = observations_.size() <= static_cast<std::size_t>(kMarkedPoints);
  for (QLineSeries* s : {temperature_, dewPoint_, windSpeed_, visibility_, pressure_}) {
    s->setPointsVisible(few);
  }
  for (QChartView* view : views_) view->setRenderHint(QPainter::Antialiasing, few);

  const auto [coldest, warmest] =
      rangeOf(observations_,
              [](const Observation& o) {
                return std::array{asDouble(o.temperature), asDouble(o.dewPoint)};
              },
              1, {0, 10});
  temperatureAxis_->setRange(coldest, warmest);
  temperatureAxis_->applyNiceNumbers();
  const double strongest = rangeOf(observations_,
                                   [](const Observation& o) {
                                     return std::array{o.windSpeed, o.windGust};
                                   },
                                   0, {0, 10})
                               .second;
  speedAxis_->setRange(0, std::max(strongest + 1, 5.0));
  speedAxis_->applyNiceNumbers();
  const double farthest = rangeOf(observations_,
                                  [](const Observation& o) {
                                    return std::array{asDouble(o.visibility), asDouble(o.ceiling)};
                                  },
                                  0, {kLowestDistance, kHighestDistance})
                              .second;
  // Twice the farthest, so that a visibility of 10 km or more stands clear of the top.
  distanceAxis_->setRange(kLowestDistance, std::max(2 * farthest, kHighestDistance));
  const auto [lowest, highest] = rangeOf(
      observations_, [](const Observation& o) { return std::array{o.pressure}; }, 1, {1000, 1020});
  pressureAxis_->setRange(lowest, highest);
  pressureAxis_->applyNiceNumbers();

  // One time axis per chart, all over the same span; a single observation gets an hour.
  qint64 first = observations_.empty() ? 0 : observations_.front().time;
  qint64 last = observations_.empty() ? kHour : observations_.back().time;
  if (last - first < kHour) {
    first -= kHour / 2;
    last += kHour / 2;
  }
  for (QChartView* view : views_) {
    QChart* chart = view->chart();
    for (QAbstractAxis* old : chart->axes(Qt::Horizontal)) {
      chart->removeAxis(old);
      delete old;
    }
    QCategoryAxis* axis = timeAxis(first, last);
    // The time's labels stand under the lowest chart only; the others keep its grid.
    axis->setLabelsVisible(view == views_.back());
    axis->setTitleVisible(view == views_.back());
    chart->addAxis(axis, Qt::AlignBottom);
    for (QAbstractSeries* s : chart->series()) s->attachAxis(axis);
  }
}

void ChartWindow::showNearest(double time) {
  if (observations_.empty()) return;
  const auto after = std::lower_bound(
      observations_.begin(), observations_.end(), time,
      [](const Observation& o, double t) { return static_cast<double>(o.time) < t; });
  auto nearest = after;
  if (after == observations_.end() ||
      (after != observations_.begin() && time - static_cast<double>(std::prev(after)->time) <
                                             static_cast<double>(after->time) - time)) {
    nearest = std::prev(after);
  }
  hover_->setText(describeObservation(*nearest));
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    for (QChartView* view : views_) {
      if (watched != view->viewport()) continue;
      const auto* move = static_cast<QMouseEvent*>(event);
      QChart* chart = view->chart();
      const QPointF inChart = chart->mapFromScene(view->mapToScene(move->position().toPoint()));
      if (!chart->plotArea().contains(inChart) || chart->series().isEmpty()) break;
      showNearest(chart->mapToValue(inChart, chart->series().front()).x());
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ChartWindow::alignPlotAreas() {
  // Each chart leaves as much room at either side as the widest axes need, beyond its own.
  qreal left = 0;
  qreal right = 0;
  for (const auto& [axesLeft, axesRight] : axesRoom_) {
    left = std::max(left, axesLeft);
    right = std::max(right, axesRight);
  }
  for (std::size_t i = 0; i < views_.size(); ++i) {
    QChart* chart = views_[i]->chart();
    QMargins margins = chart->margins();
    const auto wantLeft = static_cast<int>(std::lround(kChartMargin + left - axesRoom_[i].first));
    const auto wantRight =
        static_cast<int>(std::lround(kChartMargin + right - axesRoom_[i].second));
    if (margins.left() == wantLeft && margins.right() == wantRight) continue;
    margins.setLeft(wantLeft);
    margins.setRight(wantRight);
    chart->setMargins(margins);
  }
}

void ChartWindow::saveClick() {
  const std::optional<QString> path = dialogs_.saveFileName(station_ + QStringLiteral(".png"));
  if (!path) return;
  if (!charts_->grab().save(*path, "PNG")) {
    dialogs_.error(QStringLiteral("Не удалось записать файл %1.").arg(*path));
  }
}
