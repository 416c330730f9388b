// The line a reader of the full-decoding mode writes, and how every reader reads.
//
// A reader is shown the groups from the one to read on and writes its line into room that the
// caller keeps from line to line, so that a day's reports cost no allocation per line:
//
//   int read_x(Groups groups, Line& line);
//
// It gives how many groups the line stands for ("PK WND 27039/51" is three), and 0 when the
// first group is none it knows or is malformed: that group stays as written, and `line` then
// holds anything. Readers never throw.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "decoder/full/names.h"
#include "decoder/full/room.h"
#include "decoder/text.h"

namespace vorlaks {

// The groups a reader is shown: from the one to read to the end of the part of the report it
// may look at.
using Groups = std::span<const TextView>;

// The group at `i`, or the empty text past the end: a reader may look ahead without counting
// first. group_at({U"PK", U"WND"}, 2) == U"".
[[nodiscard]] inline TextView group_at(Groups groups, std::size_t i) {
  return i < groups.size() ? groups.data()[i] : TextView{};
}

// A line that a reader writes in place, in room kept from line to line: the characters past
// the line stay in the room, so a line shorter than the one before costs nothing to cut and a
// longer one fills only the room it adds. A reader writes into it as into a text, and
// `TextView(line)` is the line; no piece written may be a view into the line itself.
class Line {
 public:
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] char32_t* data() { return room_.data(); }
  // The first and the last character, of a line that is not empty.
  [[nodiscard]] char32_t& front() { return room_.data()[0]; }
  [[nodiscard]] char32_t back() const { return room_.data()[size_ - 1]; }
  // Not explicit: the line is a piece of text like any other.
  operator TextView() const { return {room_.data(), size_}; }

  // The line becomes `n` characters long: cut, or longer by characters still to be written.
  void resize(std::size_t n) {
    if (n > room_.size()) grow(n);
    size_ = n;
  }
  void clear() { size_ = 0; }
  void assign(TextView t) {
    size_ = 0;
    append(t);
  }
  void append(TextView t) {
    const std::size_t at = size_;
    resize(at + t.size());
    TextView::traits_type::copy(room_.data() + at, t.data(), t.size());
  }
  // A string literal, whose length the compiler knows: copied in place, without a call that
  // must first tell short copies from long ones.
  template <std::size_t N>
  void append(const char32_t (&literal)[N]) {
    const std::size_t at = size_;
    resize(at + N - 1);
    std::memcpy(room_.data() + at, literal, (N - 1) * sizeof(char32_t));
  }
  void push_back(char32_t c) {
    resize(size_ + 1);
    room_.data()[size_ - 1] = c;
  }
  void pop_back() { --size_; }

 private:
  void grow(std::size_t n);

  Text room_;
  std::size_t size_ = 0;
};

// A reader, as the tables of readers hold them.
using LineReader = int (*)(Groups groups, Line& line);

// A piece of a line as a view: a string literal by its known length (no search for its end),
// anything else as it converts.
template <std::size_t N>
[[nodiscard]] constexpr TextView piece(const char32_t (&literal)[N]) {
  return {literal, N - 1};
}
template <typename Piece>
[[nodiscard]] constexpr TextView piece(const Piece& p) {
  return TextView(p);
}

// Makes `line`, which a reader has built, a sentence in place (its first letter capitalised, a
// full stop at its end unless it has one) and gives `count`.
int end_line(Line& line, int count);

// Writes the pieces joined into `line` as one sentence and gives `count`; no piece may be a view
// into `line`: write_line(line, 2, U"горы ", U"закрыты") == 2, line == U"Горы закрыты.". A
// line that already is a sentence stays as it is: write_line(line, 1, U"Облаков нет.").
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

// Appends the pieces to `line`, a Line or a text, each as piece() views it:
// append_all(line, U" ", name).
template <typename Out, typename... Pieces>
void append_all(Out& line, const Pieces&... pieces) {
  if constexpr (std::is_same_v<Out, Line>) {
    (line.append(pieces), ...);  // literals by their own overload
  } else {
    (line.append(piece(pieces)), ...);
  }
}

// A short number written into a buffer of its own, so that a line takes it without an
// allocation; a piece of a line while it lives.
class Figures {
 public:
  // Tenths with a decimal comma: TextView(Figures::tenths(-49)) == U"-4,9",
  // Figures::tenths(5) is "0,5", Figures::tenths(-5) "-0,5".
  [[nodiscard]] static Figures tenths(std::int32_t tenths) {
    Figures f;
    f.first_ =
        static_cast<std::size_t>(put_tenths(f.chars_.data() + f.first_, tenths) - f.chars_.data());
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

  // Unsigned, so that even the most negative value has its magnitude.
  static constexpr std::uint32_t magnitude_of(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0 - bits : bits;
  }
  // How many characters the digits of `magnitude` and a minus when `negative` take.
  static constexpr std::size_t width(std::uint32_t magnitude, bool negative) {
    std::size_t n = negative ? 2 : 1;
    for (; magnitude >= 10; magnitude /= 10) ++n;
    return n;
  }
  // Writes those characters to end at `end`; gives where they begin.
  static char32_t* put_number(char32_t* end, std::uint32_t magnitude, bool negative) {
    do {
      *--end = static_cast<char32_t>(U'0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude > 0);
    if (negative) *--end = U'-';
    return end;
  }
  // The same for tenths() of `tenths`: its width, and its characters written to end at `end`.
  static constexpr std::size_t tenths_width(std::int32_t tenths) {
    return width(magnitude_of(tenths) / 10, tenths < 0) + 2;
  }
  static char32_t* put_tenths(char32_t* end, std::int32_t tenths) {
    const std::uint32_t magnitude = magnitude_of(tenths);
    *--end = static_cast<char32_t>(U'0' + magnitude % 10);
    *--end = U',';
    return put_number(end, magnitude / 10, tenths < 0);
  }

 private:
  // The buffer holds all a number takes, so `first_` never passes its start.
  void push_front(char32_t c) { chars_.data()[--first_] = c; }
  void push_number(std::uint32_t magnitude, bool negative) {
    first_ = static_cast<std::size_t>(put_number(chars_.data() + first_, magnitude, negative) -
                                      chars_.data());
  }

  std::array<char32_t, 16> chars_;  // filled from the back; an int32 in tenths takes 13
  std::size_t first_ = chars_.size();
};

// The numbers of Figures written straight into a line, for a line that is copied as soon as it
// is written: its characters are then read back at the width they were written, where a number
// copied out of a Figures' buffer is read back wider than written, before the writes have
// landed. append_tenths(line, -49) appends "-4,9"; append_whole(line, 996) "996".
inline void append_whole(Line& line, std::int32_t value) {
  const std::uint32_t magnitude = Figures::magnitude_of(value);
  line.resize(line.size() + Figures::width(magnitude, value < 0));
  Figures::put_number(line.data() + line.size(), magnitude, value < 0);
}
inline void append_tenths(Line& line, std::int32_t tenths) {
  line.resize(line.size() + Figures::tenths_width(tenths));
  Figures::put_tenths(line.data() + line.size(), tenths);
}

}  // namespace vorlaks
