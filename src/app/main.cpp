// Start-up of the window. A report file named as the first argument is loaded into the
// file box as the open button would load it.
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include "app/tmetar.h"
#include "vorlaks/version.h"

namespace {

// For scripts/screenshot.sh: types the station from VORLAKS_DEMO_STATION and presses
// "Найти" and then "Сводка", as a user would after loading a bulletin.
void playDemo(TMetar& window, const QString& station) {
  auto* icao = window.findChild<QLineEdit*>(QStringLiteral("ICAO"));
  auto* search = window.findChild<QPushButton*>(QStringLiteral("BtSearch"));
  auto* decode = window.findChild<QPushButton*>(QStringLiteral("BtDecode"));
  if (icao == nullptr || search == nullptr || decode == nullptr) return;
  icao->setText(station);
  search->click();
  decode->click();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vorlaks"));
  QApplication::setApplicationDisplayName(QStringLiteral("Vorlaks"));
  QApplication::setApplicationVersion(QString::fromLatin1(vorlaks::kVersion));

  // The standard dialogs speak the user's language; the product's own texts stay Russian.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  TMetar window;
  window.show();

  // Once the window is up, so that an error box has it to stand over.
  const QStringList arguments = QApplication::arguments();
  const QString file = arguments.size() > 1 ? arguments.at(1) : QString();
  const QString demoStation = qEnvironmentVariable("VORLAKS_DEMO_STATION");
  QTimer::singleShot(0, &window, [&window, file, demoStation] {
    if (!file.isEmpty()) window.loadFile(file);
    if (!demoStation.isEmpty()) playDemo(window, demoStation);
  });

  return QApplication::exec();
}
