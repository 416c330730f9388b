// Start-up of the window. A report file named as the first argument is loaded into the
// file box as the open button would load it.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include "app/tmetar.h"
#include "vorlaks/version.h"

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
  if (arguments.size() > 1) {
    const QString file = arguments.at(1);
    QTimer::singleShot(0, &window, [&window, file] { window.loadFile(file); });
  }

  return QApplication::exec();
}
