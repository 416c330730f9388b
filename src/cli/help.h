// The text of `vorlaks-decode --help`; the manual page is written from the same text.
#pragma once

namespace vorlaks::cli {

inline constexpr const char* kHelp =
    R"(Usage: vorlaks-decode [--json] [--decimal-separator C] [REPORT ...]
       vorlaks-decode [--json] [--decimal-separator C] --file PATH --station CODE
       vorlaks-decode --help | --version

Decodes METAR and SPECI aviation weather reports into plain Russian, one line per group.

Reports come from the arguments, one report each, or else from standard input, one
report per line (UTF-8; a trailing CR is dropped).

Options:
  --json                   one JSON object per report and line:
                           {"report": ..., "entries": [...], "notices": [...], "error": null}
  --decimal-separator C    the decimal separator of numbers in reports
                           (default: the one of the locale, LC_NUMERIC)
  --file PATH              a bulletin file to search (UTF-8 or Windows-1251)
  --station CODE           the station whose report to find in --file and decode
  --help                   show this text and exit
  --version                show the version and exit

Output: the decoded lines of each report, a blank line between reports; notices and
errors go to standard error.
With --file and --station, first one JSON line
{"station": ..., "found": true|false, "report": ... | null, "offset": ... | null}
(offset: 0-based character offset of the code's first occurrence in the file's text,
one character per line end), then the found report in the chosen form.

Exit status: 0 when every report decoded; 1 when a report stopped with an error or the
station was not found; 2 for a usage error or a file that cannot be read.
)";

}  // namespace vorlaks::cli
