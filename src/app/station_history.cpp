#include "app/station_history.h"

#include <QDateTime>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>

#include "app/file_box_text.h"
#include "decoder/group_list.h"
#include "decoder/pass.h"
#include "reports/station_search.h"

namespace {

QString toQString(vorlaks::TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Numbers as the program writes them in Russian: with a decimal comma.
QString decimal(double value) { return QString::number(value, 'f', 1).replace(u'.', u','); }

}  // namespace

std::vector<Observation> readStationHistory(const QTextDocument& document, const QString& station,
                                            std::chrono::sys_days reference,
                                            char32_t decimalSeparator) {
  std::vector<Observation> observations;
  vorlaks::GroupList groups;
  vorlaks::ReportValues values;
  vorlaks::PassOptions options;
  options.decimal_separator = decimalSeparator;
  options.mode = vorlaks::Mode::kFull;
  vorlaks::find_station_reports(
      paragraphsOf(document), station.toStdU32String(), [&](const vorlaks::BulletinReport& r) {
        if (r.nil || r.kind == vorlaks::ReportKind::kForecast) return;
        const vorlaks::PassOutcome outcome = vorlaks::run_pass(groups, values, r.text, options);
        if (outcome.forecast) return;
        const auto time = vorlaks::observation_time(values.time, reference);
        if (!time) return;
        Observation o;
        o.time =
            std::chrono::duration_cast<std::chrono::milliseconds>(time->time_since_epoch()).count();
        o.temperature = values.temperature;
        o.dewPoint = values.dew_point;
        o.windDirection = values.wind.direction;
        o.windVariable = values.wind.variable.value_or(false);
        o.windSpeed = values.wind.speed;
        o.windGust = values.wind.gust;
        o.visibility = values.visibility.metres;
        o.visibilityBound = values.visibility.bound;
        o.ceiling = vorlaks::ceiling(values);
        o.pressure = values.pressure;
        o.type = toQString(values.type);
        QStringList weather;
        for (const vorlaks::TextView group : values.weather) weather << toQString(group);
        o.weather = weather.join(u' ');
        o.report = toQString(r.text);
        observations.push_back(std::move(o));
      });
  std::stable_sort(observations.begin(), observations.end(),
                   [](const Observation& a, const Observation& b) { return a.time < b.time; });
  return observations;
}

QString describeObservation(const Observation& o) {
  QStringList parts;
  if (o.temperature) parts << QStringLiteral("температура %1 °C").arg(*o.temperature);
  if (o.dewPoint) parts << QStringLiteral("точка росы %1 °C").arg(*o.dewPoint);
  QString wind;
  if (o.windVariable) wind = QStringLiteral("ветер переменный");
  if (o.windDirection) wind = QStringLiteral("ветер %1°").arg(*o.windDirection);
  if (o.windSpeed) {
    if (wind.isEmpty()) wind = QStringLiteral("ветер");
    wind += QStringLiteral(" %1 м/с").arg(decimal(*o.windSpeed));
  }
  if (o.windGust) wind += QStringLiteral(", порывы %1 м/с").arg(decimal(*o.windGust));
  if (!wind.isEmpty()) parts << wind;
  if (o.visibility) {
    const QString bound = o.visibilityBound == vorlaks::Bound::kMore ? QStringLiteral("более ")
                          : o.visibilityBound == vorlaks::Bound::kLess ? QStringLiteral("менее ")
                                                                       : QString();
    parts << QStringLiteral("видимость %1%2 м").arg(bound).arg(*o.visibility);
  }
  if (o.ceiling) parts << QStringLiteral("нижняя граница облаков %1 м").arg(*o.ceiling);
  if (o.pressure) parts << QStringLiteral("QNH %1 мБар").arg(decimal(*o.pressure));
  if (!o.weather.isEmpty()) parts << o.weather;
  const QString time =
      QDateTime::fromMSecsSinceEpoch(o.time, Qt::UTC).toString(u"dd.MM.yyyy HH:mm");
  return QStringLiteral("%1 UTC: %2\n%3").arg(time, parts.join(QStringLiteral("; ")), o.report);
}
