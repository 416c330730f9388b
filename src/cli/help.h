// The text of `vorlaks-decode --help`; the manual page is written from the same text.
#pragma once

namespace vorlaks::cli {

// Holds the whole help text as one raw string literal, so quotes, backslashes and line breaks
// appear in it as they are printed, without escapes. The text starts right after the opening
// parenthesis, which avoids a blank first line, and ends with a line break of its own. A closing
// parenthesis directly followed by a double quote would end the literal early, so the two must not
// meet in that order inside the text. Nothing here is computed: the CSV columns repeat
// `kCsvHeader`, and the options, limits and exit statuses are likewise written out by hand, so a
// change to any of them has to be made here too.
inline constexpr const char* kHelp =
    R"(Usage: vorlaks-decode [--json | --csv] [--full] [--decimal-separator C] [--date YYYY-MM-DD] [REPORT ...]
       vorlaks-decode [--json | --csv] [--full] [--decimal-separator C] [--date YYYY-MM-DD] --file PATH [--file PATH ...] [--station CODE ...]
       vorlaks-decode [--json | --csv] [--full] [--decimal-separator C] [--date YYYY-MM-DD] --fetch CODE [--fetch CODE ...] [--hours N] [--source URL] [--timeout S]
       vorlaks-decode [--json] --station-info CODE [--station-info CODE ...]
       vorlaks-decode --help | --version

Decodes METAR and SPECI aviation weather reports into plain Russian, one line per group.

Reports come from the arguments, one report each, or else from standard input, one
report per line (UTF-8; a trailing CR is dropped).

With --file, they come from bulletin files, every report of each file in file order.
With --station, each file is searched for each station's report instead, as the
window's search does.

With --fetch, they come from the network: the latest report of each station, or
every report of its last hours, as a weather data source answers them.

With --station-info, nothing is decoded: the aerodrome directory's entry of each
station is shown, with its runways and their true headings.

Options:
  --json                   one JSON object per report and line:
                           {"report": ..., "entries": [...], "notices": [...], "error": null}
  --csv                    instead of the decoded text, one CSV row per METAR or SPECI
                           with its values (see CSV below); not with --json
  --date YYYY-MM-DD        the day the reports were received, which dates them: a report
                           gives only the day of the month, and its date is the latest
                           one with that day not after this one (default: today in UTC,
                           and for --fetch the day of the answer; their ages are counted
                           from the answer either way)
  --full                   the full-decoding mode, which also reads the groups that the
                           default mode leaves as written, and TAF forecasts (a report
                           that begins with TAF, or whose group after the issue time
                           is a validity period such as 1512/1618)
  --decimal-separator C    the decimal separator of numbers in reports
                           (default: the one of the locale, LC_NUMERIC)
  --file PATH              a bulletin file (UTF-8 or Windows-1251); - reads a bulletin
                           from standard input, as UTF-8; may be given more than once
  --station CODE           the station whose report to find in each --file and decode;
                           may be given more than once
  --fetch CODE             fetch the latest METAR/SPECI of the station with the ICAO code
                           CODE (four Latin letters or digits) and decode it, or of the
                           aerodrome with the IATA code CODE (three Latin letters: SVO is
                           asked for as UUEE) when the aerodrome directory knows exactly
                           one; may be given more than once, one code each time; with
                           --full, the station's current TAF forecast is fetched and
                           decoded too
  --hours N                with --fetch: every report of the last N hours (1 to 360),
                           oldest first, instead of the latest
  --source URL             with --fetch: the http or https address of the source to ask
                           (default: the environment's VORLAKS_SOURCE, else
                           https://aviationweather.gov/api/data/)
  --timeout S              with --fetch: seconds to wait for a whole answer (default 30)
  --station-info CODE      show what the aerodrome directory holds of the aerodrome with
                           the ICAO or IATA code CODE (as --fetch takes them): its name,
                           place, elevation, codes, time zone with its offset from UTC now,
                           and its runways with their true headings; may be given more
                           than once; takes no reports, --file, --fetch, --csv or --date
  --help                   show this text and exit
  --version                show the version and exit

Bulletins: a bulletin file is split into reports. WMO headings (SAUK31 EGGY 231050,
with RRA, AAB or CCA after it), channel lines (ZCZC, NNNN, sequence numbers such as
410) and blank lines are skipped; a METAR or SPECI line gives its type to the reports
after it that carry none. A report runs to its "=" or to the line that starts the next
report; the "=" is dropped and continuation lines are joined with single spaces. A NIL
report (METAR HLLT NIL=) has no entries. The reports of TAF bulletins (headings FT...
or FC..., a TAF line) are decoded as forecasts with --full; without it they are
skipped with one notice on standard error. Files are read in blocks, so memory does
not grow with them.

Network: with --fetch, all codes are asked for in one request, at
URL/metar?ids=CODE,CODE&format=raw (with &hours=N) and, with --full,
URL/taf?ids=CODE,CODE&format=raw, of a source that answers like the US Aviation Weather
Center's data API; only the source named is asked. A code is checked before any request.
The answer is read as a bulletin file is, and its reports are decoded for each code in
turn, oldest first. The connection must be made within 10 seconds and the whole answer
come within the timeout; an answer larger than 16 MB is refused; at most 3 redirects are
followed, to http or https only; https certificates are verified. The User-Agent is
Vorlaks/VERSION.

Saved copies: each answer is saved under $XDG_CACHE_HOME/vorlaks (default
~/.cache/vorlaks). A query asked again within 60 seconds of its answer is answered from
the saved copy without a request. When a request fails and a saved copy exists, the
copy is shown; standard error says so, with the time of the copy and its age.

Environment: VORLAKS_SOURCE names the source when --source does not (the window
reads it too); XDG_CACHE_HOME, else HOME, says where saved copies go; LC_NUMERIC gives
the decimal separator.

Output: the decoded lines of each report, a blank line between reports; notices and
errors go to standard error.
With --station-info, the lines of each aerodrome, a blank line between aerodromes:
  Аэродром Москва, Шереметьево (Россия), 55°58′ с. ш., 37°25′ в. д., превышение 190 м.
  Код ИКАО UUEE, код ИАТА SVO.
  Часовой пояс Europe/Moscow, сейчас UTC+3.
  ВПП 06L/24R: истинный курс 75°/255°.
(a closed runway is said to be one, a heading the data lacks is "неизвестен"); with
--json, one object per aerodrome and line:
{"aerodrome": {"icao": ..., "iata": ..., "name": ..., "name_ru": ..., "city": ...,
"country": ..., "country_ru": ..., "latitude": ..., "longitude": ..., "elevation": ...,
"time_zone": ...}, "runways": [{"ends": [{"identifier": ..., "true_heading": ... | null},
...], "closed": true|false}, ...]} (elevation in metres, headings in degrees true).
With --json and --file, each object also has "station", "file", "line" (1-based, of
the report's first character) and "offset" (0-based character offset of that
character in the file's text, one character per line end); a NIL report is an object
with no entries and "nil": true.
With --station, first one JSON line per file and station
{"station": ..., "found": true|false, "report": ... | null, "offset": ... | null}
(offset: 0-based character offset of the code's first occurrence in the file's text,
one character per line end), then the found report in the chosen form.
With --fetch, standard error tells the age of each report ("UUEE: сводка 40 мин
назад.", in plain output), calls out a station's latest report when it is older than
90 minutes ("Внимание: сводке UUEE 5 ч 10 мин."), and names each code that has no
report. With --json each object also has "station", "file" (the URL asked, without
credentials), "line" and "offset" (within the answer), "fetched" (the UTC time of the
answer, ISO 8601), "cached" (true when the report comes from a saved copy) and
"age_minutes" (null for a forecast).

CSV: a header row, then one row per METAR or SPECI in input order, RFC 4180 in UTF-8
with CR LF line ends; a field is quoted only when it holds a comma, a quote or a line
end, and a quote inside it is doubled. The fields, which the header row names in this
order: station (as written); time (the UTC date and time of the observation, such as
2026-12-15T18:30Z); type (METAR, SPECI or empty); wind_direction (degrees true),
wind_variable (true or false), wind_speed and wind_gust (m/s to one decimal);
visibility (the prevailing visibility in metres) and visibility_qualifier ("more" or
"less" when the report says it is more or less than that); ceiling (metres: the lowest
broken or overcast layer or vertical visibility); temperature and dew_point (degrees
Celsius); pressure (QNH in hPa to one decimal); weather (the present-weather groups
joined with spaces); report (the report's text). A field is empty where
the report does not give its value. A report whose decoding stops has its row with the
values read before the stop, its error on standard error. A NIL report and a forecast
(a text that begins with TAF, and with --full any forecast) have no row. With
--station, the found report's row stands alone, and a station not found is told on
standard error.

Chart: the window (vorlaks) charts a station's reports in its file box over time (F3,
"График"): temperature and dew point, wind and gusts with the direction, visibility and
ceiling, QNH, on one time axis in UTC. The rows of --csv hold the same values.

Exit status: 0 when every report decoded, and with --fetch when every code gave reports
(a saved copy shown for a failed request counts); 1 when a report stopped with an error,
a station was not found, a fetched code has no report or its forecasts could not be
fetched, or the aerodrome directory has no aerodrome of a --station-info code; 2 for a
usage error, a file that cannot be read (also the aerodrome directory's, with
--station-info), or, with --fetch, a code refused (malformed, or an IATA code of no
aerodrome or of several) or nothing fetched and no saved copy (the reason in one line
on standard error).
)";

}  // namespace vorlaks::cli
