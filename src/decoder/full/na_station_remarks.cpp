/*
 * Reads station remarks: fixed codes and word pairs looked up in tables, sensors out of service,
 * corrections and the last observation. The fixed ones and the correction go through write_line in
 * one step. The others build the line piece by piece and close it with end_line, so a refusal can
 * leave a half-written line behind a result of 0, which the contract in line.h allows. Readers
 * take groups.front() or groups[0] unchecked and need at least one group; further groups are
 * reached through group_at, which gives empty text past the end.
 */
#include "decoder/full/na_station_remarks.h"

#include "decoder/full/clock.h"
#include "decoder/full/names.h"
#include "decoder/full/places.h"

namespace vorlaks {

using namespace std::string_view_literals;

namespace {

// Remarks of one group that always mean the same, those of one first character and length
// together.
constexpr Named kCodes[] = {
    {U"$", U"станции требуется техническое обслуживание"},
    // The commonest remark of all first. The sensor tells rain from snow: a station without
    // it still measures how much falls.
    {U"AO2", U"автоматическая станция с датчиком вида осадков"},
    {U"AO1", U"автоматическая станция без датчика вида осадков"},
    // A zero for the letter O: common enough in real traffic to read as meant.
    {U"A02", U"автоматическая станция с датчиком вида осадков"},
    {U"A01", U"автоматическая станция без датчика вида осадков"},
    {U"AO2A", U"автоматическая станция с датчиком вида осадков, с дополнением наблюдателя"},
    {U"AO1A", U"автоматическая станция без датчика вида осадков, с дополнением наблюдателя"},
    {U"A02A", U"автоматическая станция с датчиком вида осадков, с дополнением наблюдателя"},
    {U"A01A", U"автоматическая станция без датчика вида осадков, с дополнением наблюдателя"},
    {U"BINOVC", U"просветы в сплошной облачности"},
    {U"CLR", U"небо чистое"},
    {U"FIRST", U"первое наблюдение"},
    {U"FROPA", U"прохождение фронта"},
    {U"FZRANO", U"датчик переохлаждённого дождя не работает"},
    {U"ICG", U"обледенение"},
    {U"PNO", U"датчик осадков не работает"},
    {U"PRESFR", U"давление быстро падает"},
    {U"PRESRR", U"давление быстро растёт"},
    {U"PWINO", U"датчик текущей погоды не работает"},
    {U"RVRNO", U"нет данных о дальности видимости на ВПП"},
    {U"SKC", U"небо чистое"},
    {U"SLPNO", U"давление на уровне моря (SLP) не определяется"},
    {U"TSNO", U"датчик грозы не работает"},
};

// Built at compile time from kCodes. A code with a new first character also needs that character
// in the read_fixed_remark row of na_remarks.cpp, or the reader is not asked for it.
constexpr CodeIndex kCodeIndex(kCodes);

// Remarks of two groups that always mean the same.
struct Pair {
  TextView first;
  TextView second;
  // Lower case and without a full stop, since write_line adds the capital and the stop.
  TextView words;
};

// A new pair must also pass two filters: its first character has to be in the read_fixed_pair row
// of na_remarks.cpp, and its second word has to meet the length and first-letter test in
// read_fixed_pair.
constexpr Pair kPairs[] = {
    {U"WIND", U"EST", U"данные о ветре оценочные"},
    {U"WND", U"ESTD", U"данные о ветре оценочные"},
    {U"WIND", U"MISG", U"нет данных о ветре"},
    {U"WND", U"MISG", U"нет данных о ветре"},
    {U"CLD", U"MISG", U"нет данных об облачности"},
    {U"DP", U"MISG", U"нет данных о точке росы"},
    {U"ICE", U"MISG", U"нет данных об обледенении"},
    {U"VIS", U"MISG", U"нет данных о видимости"},
    {U"WX", U"MISG", U"нет данных о явлениях погоды"},
    {U"PCPN", U"MISG", U"нет данных об осадках"},
    {U"PRES", U"MISG", U"нет данных о давлении"},
    {U"T", U"MISG", U"нет данных о температуре воздуха"},
    {U"ICG", U"MISG", U"нет данных об обледенении"},
    {U"ALSTG", U"ESTMD", U"давление QNH оценочное"},
    {U"SLP", U"ESTMD", U"давление на уровне моря оценочное"},
    {U"ALSTG/SLP", U"ESTMD", U"давление QNH и давление на уровне моря оценочные"},
    {U"FU", U"ALOFT", U"дым на высоте"},
};

// A sensor's data missing, perhaps with the runway or the places it is missing for.
int read_missing(Groups groups, TextView words, Line& line) {
  // The line is built in place, so the words go in first and the runway or places are appended to
  // them.
  line.assign(words);
  const TextView after = group_at(groups, 1);
  // A runway that runway_name cannot read is no refusal: the same group is then offered to
  // append_places, and failing that the remark stands alone as one group.
  if (has_prefix(after, U"RWY"sv)) {
    if (const auto runway = runway_name(after.substr(3))) {
      append_all(line, U" у ", *runway);
      return end_line(line, 2);
    }
  }
  // The space must precede whatever append_places adds. When that gives 0 the space is taken back
  // below, which relies on the line having been left as it was; otherwise pop_back would cut
  // another character.
  line.push_back(U' ');
  if (const int places = append_places(groups.subspan(1), line, PlaceForm::kIn)) {
    return end_line(line, 1 + places);
  }
  line.pop_back();
  return end_line(line, 1);
}

}  // namespace

int read_fixed_remark(Groups groups, Line& line, const ObservationTime&) {
  const Named* code = kCodeIndex.find(groups.front());
  if (code == nullptr) return 0;
  return write_line(line, 1, code->name);
}

int read_fixed_pair(Groups groups, Line& line, const ObservationTime&) {
  // For a lone last group this is empty, and the size test turns it away before second[0] is
  // touched. Three is the length of the shortest second word, EST.
  const TextView second = group_at(groups, 1);
  // Every second word of the table starts with E, M or A (EST, ESTD, ESTMD, MISG, ALOFT).
  if (second.size() < 3 || (second[0] != U'E' && second[0] != U'M' && second[0] != U'A')) {
    return 0;
  }
  for (const Pair& p : kPairs) {
    if (same(groups[0], p.first) && same(second, p.second)) return write_line(line, 2, p.words);
  }
  return 0;
}

int read_correction_remark(Groups groups, Line& line, const ObservationTime& time) {
  if (!same(groups.front(), U"COR"sv)) return 0;
  const auto when = at_time(group_at(groups, 1), time);
  // COR without a readable time is refused whole, so the group stays as written.
  if (!when) return 0;
  return write_line(line, 2, U"исправление ", *when);
}

int read_missing_visibility(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"VISNO"sv)) return 0;
  return read_missing(groups, U"нет данных о видимости", line);
}

int read_missing_ceiling(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"CHINO"sv)) return 0;
  return read_missing(groups, U"нет данных о высоте облаков", line);
}

int read_last_observation(Groups groups, Line& line, const ObservationTime&) {
  if (!same(groups.front(), U"LAST"sv)) return 0;
  // Index of the group expected to be OBS/NXT or OBS/NEXT: 1 after LAST, 2 when STFD stands
  // between.
  std::size_t i = 1;
  line.assign(U"последнее наблюдение");
  if (same(group_at(groups, i), U"STFD"sv)) {
    line.append(U" персонала");
    ++i;
  }
  const TextView next = group_at(groups, i);
  if (!same(next, U"OBS/NXT"sv) && !same(next, U"OBS/NEXT"sv)) {
    // LAST alone is a complete remark of one group, but LAST STFD with no next observation after
    // it is refused.
    if (i == 1) return end_line(line, 1);
    return 0;
  }
  TextView next_time = group_at(groups, i + 1);
  // The time may carry a closing slash, which is cut before day_time sees it.
  if (has_suffix(next_time, U"/"sv)) next_time.remove_suffix(1);
  const auto when = day_time(next_time);
  if (!when) return 0;
  append_all(line, U", следующее ", *when);
  // The time stands at i + 1, so i + 2 groups are used: three for LAST OBS/NXT and a time, four
  // with STFD.
  return end_line(line, static_cast<int>(i) + 2);
}

}  // namespace vorlaks
