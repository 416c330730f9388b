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

#include "decoder/full/room.h"
#include "decoder/full/words.h"

namespace vorlaks {

// Groups as a reader of remarks sees them: from the one to read to the end of the report.
using Groups = std::span<const TextView>;

// The group at `i`, or the empty text past the end: a reader may look ahead without
// counting first. group_at({U"PK", U"WND"}, 2) == U"".
[[nodiscard]] inline TextView group_at(Groups groups, std::size_t i) {
  return i < groups.size() ? groups.data()[i] : TextView{};
}

// The words for `code` in `table`, or the empty text when the table does not hold it.
[[nodiscard]] inline TextView name_in(std::span<const Named> table, TextView code) {
  const Named* row = find_code(table, code);
  return row == nullptr ? TextView{} : row->name;
}

// Where the rows of a table of codes stand, by the first character and the length of their
// code, so that a group is compared only with the codes that start as it does and are as
// long: `static constexpr CodeIndex kIndex(kCodes); kIndex.find(U"AO2")`. Built at compile
// time; the rows of one first character and length must stand together in the table, their
// codes start with a character below 128 and are at most kLongest long, or the build fails.
template <typename Row, std::size_t N>
class CodeIndex {
 public:
  static constexpr std::size_t kLongest = 9;

  consteval explicit CodeIndex(const Row (&rows)[N]) : rows_(rows) {
    static_assert(N < 256, "a row is counted in one byte");
    for (std::size_t i = 0; i < N; ++i) {
      const TextView code = rows[i].code;
      if (code.empty() || code.size() > kLongest || code.front() >= kFirstCharacters) {
        throw "a code the index cannot hold";
      }
      Range& range = ranges_[code.front()][code.size()];
      if (range.last != 0 && range.last != i) throw "rows of one start and length apart";
      if (range.last == 0) range.first = static_cast<std::uint8_t>(i);
      range.last = static_cast<std::uint8_t>(i + 1);
    }
  }

  // The row whose code is `code`, or nullptr.
  [[nodiscard]] constexpr const Row* find(TextView code) const {
    if (code.empty() || code.size() > kLongest || code.front() >= kFirstCharacters) {
      return nullptr;
    }
    const Range range = ranges_[code.front()][code.size()];
    for (std::size_t i = range.first; i < range.last; ++i) {
      if (same(rows_[i].code, code)) return &rows_[i];
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kFirstCharacters = 128;
  struct Range {
    std::uint8_t first = 0;
    std::uint8_t last = 0;
  };
  const Row* rows_;
  std::array<std::array<Range, kLongest + 1>, kFirstCharacters> ranges_{};
};

// ---- Lines written in place ----
//
// The readers of remarks write their line into a Line that the caller keeps from reading to
// reading, so that its room is allocated once and no text changes hands. They give how many
// groups the line stands for, and 0 when the first group is none they know or is malformed;
// the line then holds anything.

// Writes the pieces joined into `line` as one sentence and gives `count`; no piece may be a
// view into `line`: write_line(line, 2, U"горы ", U"закрыты") == 2, line == U"Горы закрыты.".
template <typename... Pieces>
int write_line(Line& line, int count, const Pieces&... pieces) {
  const std::array<TextView, sizeof...(Pieces)> views{piece(pieces)...};
  std::size_t size = 0;
  for (const TextView v : views) size += v.size();
  line.resize(size + 1);  // the pieces and a full stop
  char32_t* const first = line.data();
  char32_t* out = first;
  for (const TextView v : views) {
    TextView::traits_type::copy(out, v.data(), v.size());
    out += v.size();
  }
  // A full stop ends the sentence, unless the pieces end with one ("... в 51 мин.").
  if (size > 0 && out[-1] == U'.') {
    line.pop_back();
  } else {
    *out = U'.';
  }
  *first = capital(*first);
  return count;
}

// Makes `line`, which a reader has built, a sentence in place (its first letter capitalised,
// a full stop at its end unless it has one) and gives `count`.
int end_line(Line& line, int count);

// The line of a reading made as a value given to `line`: how many groups it stands for, 0
// for none. For the rarer remarks, whose readers make their lines as values.
int adopt(std::optional<Reading>&& reading, Line& line);

// A reader that writes in place, for a caller that wants the reading as a value, in a text
// from the kept buffers: as_reading(read_na_remark, groups).
using LineWriter = int (*)(Groups groups, Line& line);
[[nodiscard]] std::optional<Reading> as_reading(LineWriter read, Groups groups);

// A Reading of `count` groups whose line is the pieces joined into one sentence:
// reading(2, U"горы ", U"закрыты") == {U"Горы закрыты.", 2}.
template <typename... Pieces>
[[nodiscard]] Reading reading(int count, const Pieces&... pieces) {
  Line line(line_buffer(0));
  write_line(line, count, pieces...);
  return Reading{line.release(), count};
}

// A Reading of `count` groups whose line a reader has built: it becomes a sentence in place,
// its first letter capitalised and a full stop at its end unless it has one.
[[nodiscard]] Reading reading_from(Text line, int count);

// A short number written into a buffer of its own, so that a line takes it without an
// allocation; a piece of a line while it lives.
class Figures {
 public:
  // Tenths with a decimal comma: TextView(Figures::tenths(-49)) == U"-4,9",
  // Figures::tenths(5) is "0,5", Figures::tenths(-5) "-0,5".
  [[nodiscard]] static Figures tenths(std::int32_t tenths) {
    Figures f;
    const std::uint32_t magnitude = magnitude_of(tenths);
    f.push_front(static_cast<char32_t>(U'0' + magnitude % 10));
    f.push_front(U',');
    f.push_number(magnitude / 10, tenths < 0);
    return f;
  }
  // Tenths as a group writes them, two digits or more, with a decimal comma before the last
  // and without the leading zeros before that, and a minus when `negative` unless all are
  // zero: the text of tenths() of their value, with no arithmetic. At most 14 digits, all
  // checked by the caller: Figures::written_tenths(U"049", true) is "-4,9",
  // Figures::written_tenths(U"000", true) "0,0", Figures::written_tenths(U"186", false)
  // "18,6".
  [[nodiscard]] static Figures written_tenths(TextView digits, bool negative) {
    Figures f;
    const char32_t* const first = digits.data();
    if (digits.size() == 3) {
      // The commonest, temperatures and changes of pressure, without a loop.
      f.push_front(first[2]);
      f.push_front(U',');
      f.push_front(first[1]);
      if (first[0] != U'0') f.push_front(first[0]);
      if (negative && (first[0] != U'0' || first[1] != U'0' || first[2] != U'0')) {
        f.push_front(U'-');
      }
      return f;
    }
    const char32_t* d = first + digits.size() - 1;
    f.push_front(*d);
    f.push_front(U',');
    bool zero = *d == U'0';
    // The digits before the comma, at least one, without leading zeros.
    const char32_t* least = first;
    while (least + 2 < first + digits.size() && *least == U'0') ++least;
    while (d-- != least) {
      f.push_front(*d);
      zero = zero && *d == U'0';
    }
    if (negative && !zero) f.push_front(U'-');
    return f;
  }
  // `value` rounded to 0 or 1 decimals, halves to even, as decimal_text() writes it; the
  // caller makes sure that the rounded digits fit an int32 (a value read from a few digits
  // does): Figures::rounded(3.048, 1) is "3,0", Figures::rounded(20.5, 0) "20".
  [[nodiscard]] static Figures rounded(double value, int decimals) {
    if (decimals == 0) return whole(static_cast<std::int32_t>(round_half_even(value)));
    return tenths(static_cast<std::int32_t>(round_half_even(value * 10)));
  }
  // A whole number: Figures::whole(996) is "996", Figures::whole(-330) "-330".
  [[nodiscard]] static Figures whole(std::int32_t value) {
    Figures f;
    f.push_number(magnitude_of(value), value < 0);
    return f;
  }

  // Not explicit: a piece of a line like any text.
  operator TextView() const { return {chars_.data() + first_, chars_.size() - first_}; }

 private:
  // Unsigned, so that even the most negative value has its magnitude.
  static constexpr std::uint32_t magnitude_of(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0 - bits : bits;
  }
  // The buffer holds all a number takes, so `first_` never passes its start.
  void push_front(char32_t c) { chars_.data()[--first_] = c; }
  // The digits of `magnitude`, and a minus before them when `negative`.
  void push_number(std::uint32_t magnitude, bool negative) {
    do {
      push_front(static_cast<char32_t>(U'0' + magnitude % 10));
      magnitude /= 10;
    } while (magnitude > 0);
    if (negative) push_front(U'-');
  }

  std::array<char32_t, 16> chars_;  // filled from the back; an int32 in tenths takes 13
  std::size_t first_ = chars_.size();
};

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
// The same words appended to `line`: the groups they took, 0 (and nothing appended) for none.
[[nodiscard]] int append_places(Groups groups, Line& line);

}  // namespace vorlaks
