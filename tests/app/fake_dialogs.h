// Dialogs that a test answers: each box and question is written to a log, with what the
// output box showed at that moment, and the file dialogs and the question give prepared
// answers.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "app/dialogs.h"

class FakeDialogs final : public Dialogs {
 public:
  void message(const QString& text) override { record(QStringLiteral("message: ") + text); }
  void error(const QString& text) override { record(QStringLiteral("error: ") + text); }

  std::optional<QString> openFileName() override {
    ++fileDialogs;
    if (failure) throw std::runtime_error(failure->toStdString());
    return answer;
  }

  std::optional<QString> askText(const QString& prompt, const QString& current) override {
    record(QStringLiteral("ask: ") + prompt + QStringLiteral(" [") + current + u']');
    return textAnswer;
  }

  std::optional<QString> saveFileName(const QString& suggested) override {
    savesSuggested << suggested;
    return saveAnswer;
  }

  QStringList boxes;        // "message: …", "error: …" or "ask: prompt [offered]", in order
  QStringList outputAtBox;  // the output box's text when each box was shown
  int fileDialogs = 0;
  std::optional<QString> answer;      // the file dialog's answer; nothing means cancelled
  std::optional<QString> failure;     // makes the file dialog throw with this message
  std::optional<QString> textAnswer;  // the answer to askText; nothing means cancelled
  QStringList savesSuggested;         // the name each save dialog offered
  std::optional<QString> saveAnswer;  // the save dialog's answer; nothing means cancelled
  QPointer<QPlainTextEdit> output;

 private:
  void record(const QString& box) {
    boxes << box;
    outputAtBox << (output ? output->toPlainText() : QString());
  }
};
