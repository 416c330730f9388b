// The modal boxes, the file dialogs and the one-line question of the window, behind one small
// interface so that tests can answer them.
#pragma once

#include <QString>
#include <optional>

class QWidget;

class Dialogs {
 public:
  Dialogs() = default;
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;
  virtual ~Dialogs() = default;

  // The plain message box: the handler that shows it goes on once it is closed.
  virtual void message(const QString& text) = 0;

  // The error box, showing `text` exactly as given (the caller adds the closing full stop).
  virtual void error(const QString& text) = 0;

  // The file-open dialog: the chosen file's full name, or nothing when it was cancelled.
  virtual std::optional<QString> openFileName() = 0;

  // A line of text asked for with `prompt`, `current` offered: what was confirmed, or
  // nothing when it was cancelled.
  virtual std::optional<QString> askText(const QString& prompt, const QString& current) = 0;

  // The dialog that saves a PNG picture, offering `suggested` as the name: the chosen
  // file's full name, or nothing when it was cancelled.
  virtual std::optional<QString> saveFileName(const QString& suggested) = 0;
};

// The real boxes: QMessageBox captioned "Vorlaks" with one "OK" button that Enter and Esc
// both press, a QFileDialog that remembers the last chosen file and filter for the run, and
// a QInputDialog captioned "Vorlaks".
class SystemDialogs final : public Dialogs {
 public:
  // `owner` is the window the boxes are modal to; it must outlive this object.
  explicit SystemDialogs(QWidget* owner);

  void message(const QString& text) override;
  void error(const QString& text) override;
  std::optional<QString> openFileName() override;
  std::optional<QString> askText(const QString& prompt, const QString& current) override;
  // Stands over the window the user is in: the chart window whose button asked for it.
  std::optional<QString> saveFileName(const QString& suggested) override;

 private:
  QWidget* owner_;
  QString lastFile_;    // empty until a choice was confirmed
  QString lastFilter_;  // likewise
};
