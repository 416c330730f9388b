// Words shared by the readers of remarks: sentences, times, directions, winds and
// visibilities as the remarks of CIS and North-American stations write them.
//
// Every function here only reads the texts it is given and never throws; "nothing" means
// the piece is not one it knows, and the reader that asked leaves its group as written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "runway_state.h"  // runway_name: runways as the report groups name them
#include "words.h"

namespace vorlaks {

// Groups as a reader of remarks sees them: from the one to read to the end of the report.
using Groups = std::span<const TextView>;

// The group at `i`, or the empty text past the end: a reader may look ahead without
// counting first. group_at({U"PK", U"WND"}, 2) == U"".
[[nodiscard]] TextView group_at(Groups groups, std::size_t i);

// A decimal digit, 0 to 9.
[[nodiscard]] constexpr bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A code and the words for it, as the tables of the remark readers hold them.
struct Named {
  TextView code;
  TextView name;
};

// The words for `code` in `table`, or the empty text when the table does not hold it.
[[nodiscard]] inline TextView name_in(std::span<const Named> table, TextView code) {
  const Named* row = find_code(table, code);
  return row == nullptr ? TextView{} : row->name;
}

// A wind direction: three digits up to 360. degrees_value(U"270") == 270; nothing for
// U"361", U"27", U"VRB".
[[nodiscard]] std::optional<std::int32_t> degrees_value(TextView three_digits);

// Whether `a` and `b` are the same text; the first characters are compared before the
// rest, which spares most of the calls when a group is looked up in a table of codes.
[[nodiscard]] inline bool same(TextView a, TextView b) {
  return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

// Makes `line`, a reading's pieces and then a full stop, a sentence: its first letter
// capitalised (Latin or Cyrillic), and one full stop where the pieces end with one already
// ("... в 51 мин."): U"гроза вдали." becomes U"Гроза вдали.", U"... 51 мин.." "... 51 мин.".
void end_sentence(Text& line);

// A piece of a line as a view: a string literal by its known length (no search for its
// end), anything else as it converts.
template <std::size_t N>
[[nodiscard]] constexpr TextView piece(const char32_t (&literal)[N]) {
  return {literal, N - 1};
}
template <typename Piece>
[[nodiscard]] constexpr TextView piece(const Piece& p) {
  return TextView(p);
}

// A Reading of `count` groups whose line is the pieces joined into one sentence, written
// with one allocation: reading(2, U"горы ", U"закрыты") == {U"Горы закрыты.", 2}.
template <typename... Pieces>
[[nodiscard]] Reading reading(int count, const Pieces&... pieces) {
  const std::array<TextView, sizeof...(Pieces)> views{piece(pieces)...};
  std::size_t size = 1;  // the full stop
  for (const TextView v : views) size += v.size();
  Text line = line_buffer();
  line.resize(size, U'.');
  char32_t* out = line.data();
  for (const TextView v : views) {
    TextView::traits_type::copy(out, v.data(), v.size());
    out += v.size();
  }
  end_sentence(line);
  return Reading{std::move(line), count};
}

// A Reading of `count` groups whose line a reader has built: it becomes a sentence in place,
// its first letter capitalised and a full stop at its end unless it has one.
[[nodiscard]] Reading reading_from(Text line, int count);

// Appends the pieces to `line`, each as piece() views it: append_all(line, U" ", name).
template <typename... Pieces>
void append_all(Text& line, const Pieces&... pieces) {
  (line.append(piece(pieces)), ...);
}

// A short number written into a buffer of its own, so that a line takes it without an
// allocation; a piece of a line while it lives.
class Figures {
 public:
  // Tenths with a decimal comma: TextView(Figures::tenths(-49)) == U"-4,9",
  // Figures::tenths(5) is "0,5", Figures::tenths(-5) "-0,5".
  [[nodiscard]] static Figures tenths(std::int32_t tenths);
  // A whole number: Figures::whole(996) is "996", Figures::whole(-330) "-330".
  [[nodiscard]] static Figures whole(std::int32_t value);

  // Not explicit: a piece of a line like any text.
  operator TextView() const { return {chars_.data() + first_, chars_.size() - first_}; }

 private:
  void push_front(char32_t c) { chars_[--first_] = c; }
  // The digits of `magnitude`, and a minus before them when `negative`.
  void push_number(std::int64_t magnitude, bool negative);

  std::array<char32_t, 16> chars_;  // filled from the back; an int32 in tenths takes 13
  std::size_t first_ = chars_.size();
};

// A wind group in knots, metres per second or kilometres per hour, worded after an opening:
// wind_line(U"Ветер на ВПП28", U"09003MPS") == U"Ветер на ВПП28 090 градусов 3 м/с", without
// a full stop, so that a line may go on;
// "G" adds "с порывами до N м/с", "VRB" reads "переменный", 00000 ": штиль" and "/////KT"
// ": не определён". Nothing for a group that is not a wind.
[[nodiscard]] std::optional<Text> wind_line(TextView opening, TextView group);

// Directions and places of a phenomenon, read from the front of `groups`: compass points
// (N … NW), pairs "N-NE", lists joined by "AND", sectors joined by "THRU" or "-", "ALQDS"
// (also "ALQS"), "OHD". Gives the words ("в направлении на юго-восток и юг", "во всех
// направлениях", "над станцией") and how many groups they took; nothing when the first
// group is none of these.
struct Phrase {
  Text text;
  int groups = 0;
};
[[nodiscard]] std::optional<Phrase> read_places(Groups groups);

}  // namespace vorlaks
