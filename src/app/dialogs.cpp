#include "app/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace {

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(owner);
  box.setWindowTitle(QStringLiteral("Vorlaks"));
  box.setIcon(icon);
  // A file name or a report may hold "<": it is text, not markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  // The product's one button reads "OK" whatever language Qt's own texts are in.
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace

SystemDialogs::SystemDialogs(QWidget* owner) : owner_(owner) {}

void SystemDialogs::message(const QString& text) { showBox(owner_, QMessageBox::NoIcon, text); }

void SystemDialogs::error(const QString& text) { showBox(owner_, QMessageBox::Critical, text); }

std::optional<QString> SystemDialogs::openFileName() {
  QFileDialog dialog(owner_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A typed name is accepted whether or not the file or its folder exists; loading then
  // tells what is missing.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(
      {QStringLiteral("METAR файлы (*.txt *.rwx)"), QStringLiteral("Все файлы (*)")});
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (!lastFilter_.isEmpty()) dialog.selectNameFilter(lastFilter_);
  if (!lastFile_.isEmpty()) dialog.selectFile(lastFile_);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  lastFile_ = files.first();
  lastFilter_ = dialog.selectedNameFilter();
  return lastFile_;
}

std::optional<QString> SystemDialogs::askText(const QString& prompt, const QString& current) {
  QInputDialog dialog(owner_);
  dialog.setWindowTitle(QStringLiteral("Vorlaks"));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(prompt);
  dialog.setTextValue(current);
  // Long enough to show an address whole.
  dialog.resize(480, dialog.sizeHint().height());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QString> SystemDialogs::saveFileName(const QString& suggested) {
  QWidget* const over = QApplication::activeWindow();
  QFileDialog dialog(over != nullptr ? over : owner_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("Рисунок PNG (*.png)")});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}
