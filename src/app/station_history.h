// A station's observations in the file box, as numbers over time: what the chart window
// draws. The reports are found by the rules that split a bulletin, read where the box holds
// them, and only that station's are decoded.
#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>
#include <vector>

#include "decoder/values.h"

class QTextDocument;

// One METAR or SPECI: its time and the values it gives.
struct Observation {
  qint64 time = 0;  // milliseconds since 1970 in UTC, as charts take times
  std::optional<int> temperature;
  std::optional<int> dewPoint;
  std::optional<int> windDirection;  // degrees true; nothing for a variable wind or calm
  bool windVariable = false;
  std::optional<double> windSpeed;  // m/s
  std::optional<double> windGust;
  std::optional<int> visibility;  // metres
  vorlaks::Bound visibilityBound = vorlaks::Bound::kNone;
  std::optional<int> ceiling;      // metres
  std::optional<double> pressure;  // QNH, hPa
  QString type;                    // METAR, SPECI or empty
  QString weather;                 // the present-weather groups, joined with spaces
  QString report;
};

// Every METAR and SPECI of `station` in `document`, read in the full-decoding mode (which
// reads the most values) with `decimalSeparator`, in order of time; reports of the same time
// stay in the order of the text. The date of each comes from its day of the month and
// `reference` (see vorlaks::observation_time); a report whose time cannot be read, a NIL
// report and a forecast give none. A report whose decoding stops gives the values read
// before the stop.
[[nodiscard]] std::vector<Observation> readStationHistory(const QTextDocument& document,
                                                          const QString& station,
                                                          std::chrono::sys_days reference,
                                                          char32_t decimalSeparator);

// What the chart tells of one observation, in Russian, on two lines: its UTC time and
// values, then the report. "15.12.2026 18:30 UTC: температура 12 °C, …\nMETAR UUEE …".
[[nodiscard]] QString describeObservation(const Observation& observation);
