// The file box's text in the report-file text model: a report file goes into the box in
// pieces, and the station search reads the box's own paragraphs, so that a bulletin of a
// hundred megabytes is held once, by the box.
#pragma once

#include <QString>
#include <optional>

#include "reports/report_text.h"
#include "reports/station_search.h"

class QTextDocument;

// Puts the text of the report file `path` into `document`, which is empty, as one edit that
// cannot be undone. Returns the message of the error box when the file cannot be read, and
// leaves `document` empty then, as it does when it throws.
[[nodiscard]] std::optional<QString> loadReportFile(QTextDocument& document, const QString& path);

// Puts `text`, a report text as the bytes of a report file give it, into `document`, its old
// text replaced, as a loaded file goes in: as one edit that cannot be undone.
void showReportText(QTextDocument& document, vorlaks::FileTextView text);

// The text of `document` as it stands, a paragraph at a time, each copied out of the box when
// it is asked for: how the station search and the chart read the box.
[[nodiscard]] vorlaks::Paragraphs paragraphsOf(const QTextDocument& document);

// The station search over the text of `document` as it stands, read a paragraph at a time;
// the found position is one of `document`.
[[nodiscard]] std::optional<vorlaks::FoundReport> findStation(const QTextDocument& document,
                                                              const QString& code);
