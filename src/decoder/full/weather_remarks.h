// Readers of remarks about weather and clouds: thunderstorms, lightning, showers and clouds
// with where they are and where they move, the times precipitation began and ended, cloud
// layers by type in oktas, and the cloud types of the synoptic code.
#pragma once

#include <optional>

#include "decoder/full/remark_words.h"
#include "decoder/full/room.h"

namespace vorlaks {

// Reads the weather or cloud remark that starts at the front of `groups`:
// {U"TS", U"DSNT", U"N", U"MOV", U"E"} -> "Гроза вдали в направлении на север, смещение на
// восток.", 5 groups; {U"RAB15E30"} -> "Дождь: начало в 15 мин., окончание в 30 мин.", 1;
// {U"SC2TCU2AC3"} -> "Облачность по слоям: слоисто-кучевые 2/8, мощные кучевые 2/8,
// высококучевые 3/8.", 1. Nothing for a group it does not know or cannot read.
[[nodiscard]] std::optional<Reading> read_weather_remark(Groups groups);

// The same, written into `line`: how many groups it stands for, 0 for none.
[[nodiscard]] int read_weather_remark(Groups groups, Line& line);

// Whether a weather or cloud remark may start with the group `first`, from its first
// character and length alone, so that other groups cost next to nothing: layers with their
// oktas first (1CU015, 8/578), and the letters that phenomena, their qualifiers, cloud
// types and amounts and the precipitation begin and end times start with.
[[nodiscard]] constexpr bool may_start_weather_remark(TextView first) {
  if (first.empty()) return false;
  const char32_t c = first[0];
  if (c >= U'1' && c <= U'8') return first.size() >= 5;
  switch (c) {
    case U'A':
    case U'B':
    case U'C':
    case U'D':
    case U'F':
    case U'G':
    case U'H':
    case U'I':
    case U'L':
    case U'M':
    case U'N':
    case U'O':
    case U'P':
    case U'R':
    case U'S':
    case U'T':
    case U'U':
    case U'V':
      return true;
    default:
      return false;
  }
}

}  // namespace vorlaks
