#include "app/file_box_text.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>

#include "reports/report_file.h"
#include "reports/report_text.h"

namespace {

std::filesystem::path toPath(const QString& name) {
#ifdef Q_OS_WIN
  return std::filesystem::path(name.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

vorlaks::FileTextView view(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// One edit of a document that cannot be undone: the box lays out and redraws once, when
// the edit ends.
class UnrecordedEdit {
 public:
  explicit UnrecordedEdit(QTextDocument& document)
      : document_(document), undoable_(document.isUndoRedoEnabled()), cursor_(&document) {
    document_.setUndoRedoEnabled(false);
    cursor_.beginEditBlock();
  }
  UnrecordedEdit(const UnrecordedEdit&) = delete;
  UnrecordedEdit& operator=(const UnrecordedEdit&) = delete;
  ~UnrecordedEdit() {
    cursor_.endEditBlock();
    document_.setUndoRedoEnabled(undoable_);
  }

  // Where the edit writes; it moves on past what is inserted.
  QTextCursor& cursor() { return cursor_; }

 private:
  QTextDocument& document_;
  bool undoable_;
  QTextCursor cursor_;
};

// Pieces of a report text going into the file box as a loaded file goes: in paragraphs of
// some thousand characters, as one edit that cannot be undone.
class FileBoxWriter {
 public:
  explicit FileBoxWriter(QTextDocument& document) : edit_(document) {}

  void put(vorlaks::FileTextView piece) {
    given_.resize(static_cast<qsizetype>(piece.size()));
    paragraphs_.put(piece, reinterpret_cast<char16_t*>(given_.data()));
    edit_.cursor().insertText(given_);
  }

 private:
  UnrecordedEdit edit_;
  vorlaks::FileBoxParagraphs paragraphs_;
  QString given_;  // reused: the box copies each piece into its own text
};

}  // namespace

std::optional<QString> loadReportFile(QTextDocument& document, const QString& path) {
  std::optional<vorlaks::Text> error;
  try {
    FileBoxWriter writer(document);
    error = vorlaks::read_report_file(
        toPath(path), [&writer](vorlaks::FileTextView piece) { writer.put(piece); });
  } catch (...) {
    document.clear();
    throw;
  }
  if (!error) return std::nullopt;
  document.clear();
  return QString::fromStdU32String(*error);
}

void showReportText(QTextDocument& document, vorlaks::FileTextView text) {
  document.clear();
  try {
    FileBoxWriter(document).put(text);
  } catch (...) {
    document.clear();
    throw;
  }
}

vorlaks::Paragraphs paragraphsOf(const QTextDocument& document) {
  return [block = document.begin(),
          paragraph = QString()]() mutable -> std::optional<vorlaks::FileTextView> {
    if (!block.isValid()) return std::nullopt;
    paragraph = block.text();
    block = block.next();
    return view(paragraph);
  };
}

std::optional<vorlaks::FoundReport> findStation(const QTextDocument& document,
                                                const QString& code) {
  return vorlaks::find_station(paragraphsOf(document), view(code));
}
