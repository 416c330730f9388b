// The network action of the window: the reports of a station (and its forecast) fetched on
// a thread of their own, so that the window stays responsive; the result comes back on the
// window's thread.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <optional>
#include <string>

#include "fetch/fetch.h"

// What one fetch brought.
struct StationAnswers {
  std::string code;  // the ICAO code, as vorlaks::station_code gives it
  vorlaks::fetch::Fetched reports;
  std::optional<vorlaks::fetch::Fetched> forecasts;  // asked in the full-decoding mode
};

class StationFetch : public QObject {
  Q_OBJECT

 public:
  // The reports of the last day: what the file box shows for a station.
  static constexpr int kHours = 24;

  explicit StationFetch(QObject* parent = nullptr);

  // Fetches the reports of `code` of the last kHours hours and, with `forecasts`, its
  // forecast, with `options`; `finished` tells the result. Does nothing and returns false
  // while a fetch is running.
  bool start(const std::string& code, bool forecasts, const vorlaks::fetch::FetchOptions& options);

  [[nodiscard]] bool running() const;

 signals:
  void finished(const StationAnswers& answers);

 private:
  QFutureWatcher<StationAnswers> watcher_;
};
