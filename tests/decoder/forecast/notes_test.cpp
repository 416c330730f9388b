// The notes in plain words that forecast services add.
#include "decoder/forecast/notes.h"

#include <gtest/gtest.h>

#include "full/reader_cases.h"

namespace vorlaks::testing {
namespace {

// Checks that fixed phrases at the front of the groups turn into one Russian sentence, and that
// near misses are left unread. The number after a line is how many groups the note takes: AMD NOT
// SKED takes 3 and leaves TX12/1514Z for the next reader. A full stop is accepted on the last word
// of a note, as in OBS. and INOP., but not on an earlier one. Times are day, hour and minute with
// a Z, so 211400Z is day 21 at 14:00.
const ReadCase kNotes[] = {
    {"no amendments scheduled",
     {"AMD", "NOT", "SKED", "TX12/1514Z"},
     "Уточнения прогноза не планируются.",
     3},
    {"amendments limited",
     {"AMD", "LTD", "TO", "CLD", "VIS", "AND", "WIND"},
     "Прогноз уточняется только по облачности, видимости и ветру.",
     7},
    {"the next forecast by a time",
     {"NXT", "FCST", "BY", "211400Z"},
     "Следующий прогноз не позднее 21 числа в 14:00.",
     4},
    {"the next forecast at a time",
     {"NXT", "FCST", "WILL", "BE", "ISSUED", "AT", "181445Z"},
     "Следующий прогноз будет выпущен 18 числа в 14:45.",
     7},
    {"based on automatic observations, with the sentence's stop",
     {"FCST", "BASED", "ON", "AUTO", "OBS.", "NXT"},
     "Прогноз составлен по данным автоматических наблюдений.",
     5},
    {"and without it",
     {"FCST", "BASED", "ON", "AUTO", "OBS"},
     "Прогноз составлен по данным автоматических наблюдений.",
     5},
    {"not available",
     {"FCST", "NOT", "AVBL", "DUE", "NO", "OBS"},
     "Прогноза нет: нет наблюдений.",
     6},
    {"wind sensors out of order", {"WND", "SENSORS", "INOP."}, "Датчики ветра не работают.", 3},
    {"an aerodrome watched by its sensors",
     {"AUTOMATED", "SENSOR", "METWATCH"},
     "Наблюдение за погодой ведётся по автоматическим датчикам.",
     3},
    {"a time without its Z", {"NXT", "FCST", "BY", "211400"}, std::nullopt},
    {"day 32", {"NXT", "FCST", "BY", "321400Z"}, std::nullopt},
    {"minute 60", {"NXT", "FCST", "BY", "211460Z"}, std::nullopt},
    {"no time", {"NXT", "FCST", "BY"}, std::nullopt},
    {"a note cut short", {"AMD", "NOT"}, std::nullopt},
    {"a stop inside the note", {"FCST.", "BASED", "ON", "AUTO", "OBS"}, std::nullopt},
    {"an amendment alone is the walk's", {"AMD"}, std::nullopt},
    {"a wind after WND is the walk's", {"WND", "33009KT"}, std::nullopt},
    {"an empty group", {""}, std::nullopt},
    {"no group", {}, std::nullopt},
};

TEST(TafNotes, NotesInPlainWordsBecomeOneLine) {
  expect_reads(read_forecast_note, kNotes);
  // Many of these notes open with the same words, such as NXT FCST or FCST, so shortened input
  // matters here as much as the full phrases.
  read_every_prefix(read_forecast_note, kNotes);
}

}  // namespace
}  // namespace vorlaks::testing
