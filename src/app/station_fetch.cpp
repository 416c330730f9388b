#include "app/station_fetch.h"

#include <QtConcurrent/QtConcurrentRun>

StationFetch::StationFetch(QObject* parent) : QObject(parent) {
  // The watcher lives on the window's thread, so its signal reaches the window there.
  connect(&watcher_, &QFutureWatcher<StationAnswers>::finished, this,
          [this] { emit finished(watcher_.result()); });
}

bool StationFetch::start(const std::string& code, bool forecasts,
                         const vorlaks::fetch::FetchOptions& options) {
  if (running()) return false;
  watcher_.setFuture(QtConcurrent::run([code, forecasts, options] {
    using vorlaks::fetch::Product;
    StationAnswers answers{
        code, vorlaks::fetch::fetch({Product::kReports, {code}, kHours}, options), std::nullopt};
    if (forecasts)
      answers.forecasts = vorlaks::fetch::fetch({Product::kForecasts, {code}, 0}, options);
    return answers;
  }));
  return true;
}

bool StationFetch::running() const { return watcher_.isRunning(); }
