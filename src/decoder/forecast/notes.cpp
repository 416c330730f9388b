#include "decoder/forecast/notes.h"

#include <array>

#include "decoder/full/clock.h"

namespace vorlaks {

namespace {

constexpr std::size_t kMostWords = 7;

struct Note {
  std::array<TextView, kMostWords> words;
  TextView line;       // the whole line, or its opening before the time
  bool timed = false;  // a time ddhhmmZ follows the words
};

constexpr Note kNotes[] = {
    {{U"AMD", U"NOT", U"SKED"}, U"Уточнения прогноза не планируются."},
    {{U"AMD", U"LTD", U"TO", U"CLD", U"VIS", U"AND", U"WIND"},
     U"Прогноз уточняется только по облачности, видимости и ветру."},
    {{U"NXT", U"FCST", U"BY"}, U"Следующий прогноз не позднее ", true},
    {{U"NXT", U"FCST", U"WILL", U"BE", U"ISSUED", U"AT"},
     U"Следующий прогноз будет выпущен ",
     true},
    {{U"FCST", U"BASED", U"ON", U"AUTO", U"OBS"},
     U"Прогноз составлен по данным автоматических наблюдений."},
    {{U"FCST", U"NOT", U"AVBL", U"DUE", U"NO", U"OBS"}, U"Прогноза нет: нет наблюдений."},
    {{U"WND", U"SENSORS", U"INOP"}, U"Датчики ветра не работают."},
    // A military aerodrome without an observer: the forecaster watches its sensors.
    {{U"AUTOMATED", U"SENSOR", U"METWATCH"},
     U"Наблюдение за погодой ведётся по автоматическим датчикам."},
};

std::size_t word_count(const Note& note) {
  std::size_t n = 0;
  while (n < kMostWords && !note.words[n].empty()) ++n;
  return n;
}

// The group without the full stop that ends a sentence of plain words.
TextView without_stop(TextView group) {
  if (group.size() > 1 && group.back() == U'.') group.remove_suffix(1);
  return group;
}

}  // namespace

int read_forecast_note(Groups groups, Line& line) {
  if (groups.empty() || groups.front().empty()) return 0;
  // Most groups are no note's first word: its first character tells most of them.
  const TextView first = groups.front();
  const char32_t c = first.front();
  if ((c != U'A' && c != U'N' && c != U'F' && c != U'W') ||
      (first != U"AMD" && first != U"NXT" && first != U"FCST" && first != U"WND" &&
       first != U"AUTOMATED")) {
    return 0;
  }
  for (const Note& note : kNotes) {
    const std::size_t n = word_count(note);
    if (groups.size() < n) continue;
    bool matches = true;
    for (std::size_t i = 0; i < n && matches; ++i) {
      // Only the last word of a sentence carries its full stop.
      const TextView group = i + 1 == n ? without_stop(groups[i]) : groups[i];
      matches = group == note.words[i];
    }
    if (!matches) continue;
    if (!note.timed) return write_line(line, static_cast<int>(n), note.line);
    if (groups.size() == n) return 0;
    const auto time = day_time(without_stop(groups[n]));
    if (!time) return 0;
    return write_line(line, static_cast<int>(n + 1), note.line, *time, U".");
  }
  return 0;
}

}  // namespace vorlaks
