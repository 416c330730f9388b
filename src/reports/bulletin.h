// Splitting the text of a bulletin file into its reports.
//
// A bulletin as it comes over the wire:
//
//   410                                   a channel line: a sequence number, ZCZC, NNNN
//   SAUS70 KWBC 060000                    the heading: TTAAii CCCC YYGGgg, perhaps RRA/AAB/CCA
//   METAR                                 a type line, for the reports that carry no type
//   KDYA 052355Z AUTO 15003KT ... T00940042
//        10155 20094=                     a continuation line; "=" closes the report
//   METAR HLLT NIL=                       no report from this station
//
// Blank lines may stand anywhere; continuation lines are indented by any number of spaces,
// or by none at all when the line before has no "=" yet.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "decoder/text.h"
#include "report_text.h"

namespace vorlaks {

enum class ReportKind {
  kObservation,  // METAR or SPECI
  kForecast,     // TAF: in a bulletin whose heading's TTAAii starts with FT or FC, after a TAF
                 // type line, or with TAF as its first word
};

// One report of a bulletin, as the splitter hands it over. The views stay valid only while
// the handler runs.
struct BulletinReport {
  // The report as the decoder takes it: from its first character to its closing "=" or to
  // the line that starts the next report, without the "=" and the spaces before it;
  // continuation lines joined with single spaces, without their indentation; the word of
  // the type line in front when the report carries no type of its own.
  TextView text;
  // Its first field after the words METAR, SPECI, TAF, COR and AMD.
  TextView station;
  ReportKind kind = ReportKind::kObservation;
  // No report was made: the station, perhaps a time, then NIL ("METAR HLLT NIL",
  // "FCBB 060000Z NIL").
  bool nil = false;
  std::size_t line = 0;  // 1-based line of the report's first character
  // 0-based offset of that character, one per line end: in characters, or in UTF-16 units
  // where the lines were a file's text as the file box holds it (where the box puts a cursor).
  std::size_t offset = 0;
  std::size_t bulletin = 0;  // how many headings stand before it in the text
};

using BulletinReportHandler = std::function<void(const BulletinReport& report)>;

// How a report's text opens, read as the splitter reads the reports it hands over: its
// station (as BulletinReport::station), whether its first word makes it a forecast (TAF),
// and whether it says that no report was made (as BulletinReport::nil). For a report given
// alone, not in a bulletin: as there, its first "=" closes it, and what follows is not read.
// read_opening(U"METAR HLLT NIL=") is {U"HLLT", false, true}.
struct ReportOpening {
  TextView station;
  bool forecast = false;
  bool nil = false;
};
[[nodiscard]] ReportOpening read_opening(TextView text);

// Reads a bulletin line by line and hands over each report once it is complete. Lines are
// read as follows, after the characters of code 32 or below at either end are set aside:
// - blank: skipped; a report before it stays open (bulletins sent with CR CR LF line ends
//   have a blank line after every line);
// - a heading (TTAAii CCCC YYGGgg with an optional BBB of three letters: SAUK31 EGGY 231050,
//   SPZZ40 KAWN 060015 RRB), a channel line (three digits; ZCZC or NNNN first) or a type line
//   (METAR, SPECI, TAF, TAF AMD, TAF COR): ends the open report; a heading also forgets the
//   type line before it;
// - a line that continues the open report: one that is indented, or one that does not start
//   a report (that is, neither begins with METAR, SPECI or TAF nor with a station code and
//   then a time group ddhhmmZ or NIL);
// - any other line starts a report when it begins with METAR, SPECI or TAF or with a
//   station code (four characters, a Latin capital letter, then Latin capitals or digits);
//   what is left is free text, such as a title, and is skipped.
// A report ends at its first "="; what follows on that line is read as a line of its own.
class BulletinSplitter {
 public:
  explicit BulletinSplitter(BulletinReportHandler on_report);
  // Hands over only the reports whose station (as BulletinReport::station tells it) is
  // `station`. The others are read as far as the rules need and never copied, so that the
  // reports of one station are found in a bulletin of a hundred megabytes in a fraction of
  // the time a whole split takes.
  BulletinSplitter(BulletinReportHandler on_report, TextView station);
  BulletinSplitter(const BulletinSplitter&) = delete;
  BulletinSplitter& operator=(const BulletinSplitter&) = delete;

  // The next line of the text, without its line end.
  void take_line(TextView line);
  // The next lines of a file's text as the file box holds it (UTF-16), read where they lie:
  // every unit that `is_line_end` tells ends a line, and the text's end ends the last one (a
  // paragraph of the box). The rules look only at Latin letters, digits, spaces and "=", so
  // the characters split as they would after conversion, and only the reports handed over
  // are converted.
  void take_lines(FileTextView text);

  // The end of the text: hands over the report still open, cut by the end.
  void finish();

 private:
  // `close` is where the line's first "=" stands, or its size when it has none.
  template <typename View>
  void take(View line, std::size_t close);
  template <typename View>
  void take_piece(View piece, std::size_t offset, std::size_t piece_close);
  // Both are given the line's content up to its "=", if it has one; `first` is its first
  // field.
  template <typename View>
  void start_report(View part, View first, std::size_t offset);
  template <typename View>
  void continue_report(View part);
  void end_report();

  BulletinReportHandler on_report_;
  std::optional<Text> station_;  // the one station whose reports are handed over
  bool copying_ = true;          // the open report's text is being kept
  std::size_t line_ = 0;         // lines taken
  std::size_t next_offset_ = 0;  // where the next line starts
  std::size_t bulletin_ = 0;
  TextView type_word_;      // of the last type line since the last heading; a literal
  bool forecasts_ = false;  // the bulletin holds forecasts
  bool open_ = false;       // a report is being read
  Text text_;
  ReportKind kind_ = ReportKind::kObservation;
  std::size_t report_line_ = 0;
  std::size_t report_offset_ = 0;
};

// Splits `text` at its "\n" line ends and hands over each of its reports.
void split_bulletin(TextView text, const BulletinReportHandler& on_report);

}  // namespace vorlaks
