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

}  // namespace

std::optional<QString> loadReportFile(QTextDocument& document, const QString& path) {
  std::optional<vorlaks::Text> error;
  try {
    UnrecordedEdit edit(document);
    vorlaks::FileBoxParagraphs paragraphs;
    QString given;  // reused: the box copies each piece into its own text
    error = vorlaks::read_report_file(toPath(path), [&](vorlaks::FileTextView piece) {
      given.resize(static_cast<qsizetype>(piece.size()));
      paragraphs.put(piece, reinterpret_cast<char16_t*>(given.data()));
      edit.cursor().insertText(given);
    });
  } catch (...) {
    document.clear();
    throw;
  }
  if (!error) return std::nullopt;
  document.clear();
  return QString::fromStdU32String(*error);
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
