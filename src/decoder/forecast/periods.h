// The times of an aerodrome forecast: its validity, and the change groups that divide it
// (BECMG, TEMPO, INTER, PROB30/PROB40 and FM) with their periods.
//
// Times are written as the forecast gives them, with the day of the month and in UTC, and
// never rounded: "1512/1618" is "с 15 числа 12:00 до 16 числа 18:00". A period may end at
// 24:00. Readers never throw; a group they cannot read stays as written.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "decoder/forecast/room.h"
#include "decoder/full/words.h"

namespace vorlaks {

// How a forecast writes its periods: since 2008 with days ("1512/1618", "TEMPO 1514/1518");
// before, the validity as "151218" (day, from hour, to hour) and the periods of its change
// groups as hours alone ("TEMPO 1418").
enum class PeriodForm { kDayHour, kHour };

// A line of a forecast's times, built in place: a forecast has several of them, and they
// are short, so none costs an allocation. A piece that would make it longer than it can
// hold is cut (no line of these readers comes near it).
class PeriodLine {
 public:
  // Written out, so that even a value-initialized line leaves its characters unset rather
  // than zero them: only the first size_ of them are ever read.
  PeriodLine() {}
  void append(TextView piece);

  // Not explicit: a piece of a line like any text.
  operator TextView() const { return {chars_.data(), size_}; }

 private:
  std::array<char32_t, 96> chars_;
  std::size_t size_ = 0;
};

// The validity period of the forecast, one line:
// read_validity(U"1512/1618") == U"Срок действия с 15 числа 12:00 до 16 числа 18:00.",
// read_validity(U"151218") == U"Срок действия с 15 числа 12:00 до 18:00.". Days run from 01
// to 31 and hours from 00 to 24; nothing for any other group.
[[nodiscard]] std::optional<PeriodLine> read_validity(TextView group);

// The form of periods that a validity group sets for the forecast after it; nothing for a
// group that is no validity period of either form.
[[nodiscard]] std::optional<PeriodForm> period_form_of(TextView group);

// Reads the change group at the front of `groups`: a change indicator (BECMG, TEMPO, INTER),
// a probability (PROB30, PROB40; alone or before TEMPO or INTER) and the period after them
// make one line that ends with a colon and heads the groups that follow:
//   {U"TEMPO", U"1514/1518"} -> "Временами с 15 числа 14:00 до 15 числа 18:00:", 2 groups;
//   {U"PROB30", U"TEMPO", U"1514/1518"} ->
//     "Вероятность 30 %, временами с 15 числа 14:00 до 15 числа 18:00:", 3 groups;
//   {U"BECMG", U"1418"} in the form kHour -> "Постепенно с 14:00 до 18:00:", 2 groups;
//   {U"FM151430"} -> "С 15 числа 14:30:"; {U"FM1430"} -> "С 14:30:".
// A period that is missing or malformed is left to the group after: {U"TEMPO", U"9999"}
// gives "Временами:" for the one group. Nothing when the first group is none of these.
struct ChangeReading {
  PeriodLine line;
  int groups = 1;
};
[[nodiscard]] std::optional<ChangeReading> read_change(std::span<const TextView> groups,
                                                       PeriodForm form);

}  // namespace vorlaks
