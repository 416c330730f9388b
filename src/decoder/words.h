// Numbers, units and words of the full-decoding mode, shared by its readers of report
// groups, remarks and forecasts.
//
// The full mode writes in the voice of the default mode's texts, with one difference in
// numbers: a fraction is written with a decimal comma whatever the user's locale, and a
// number that a group writes with a point ("QFE 872.9", "RF00.0/000.0") is read with a
// point whatever the locale. Readers never throw: a group they cannot read is left as
// written, so every function here says "nothing" rather than fail.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "text.h"

namespace vorlaks {

// What a reader makes of the groups in front of it: the line it writes, and how many
// groups that line stands for (at least one; "PK WND 27039/51" is three).
struct Reading {
  Text line;
  int groups = 1;
};

// Lines are made and dropped by the hundred thousand over a day's reports; their buffers
// are kept for the next line rather than freed. line_buffer(n) gives a text of n characters
// to be overwritten, all of them: they are left from an earlier line or zeros. recycle()
// takes a line's text back once it was copied:
// `Text line = line_buffer(n); write n characters; ... recycle(std::move(reading->line));`.
[[nodiscard]] Text line_buffer(std::size_t size);
void recycle(Text&& line);

// A line that a reader writes in place, in room kept from line to line: the characters past
// the line stay in the room, so a line shorter than the one before costs nothing to cut and
// a longer one fills only the room it adds. A reader writes into it as into a text, and
// `TextView(line)` is the line; no piece written may be a view into the line itself.
class Line {
 public:
  Line() = default;
  // The line, empty, in `room`: Line line(line_buffer(0)).
  explicit Line(Text room) : room_(std::move(room)) {}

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
  void push_back(char32_t c) {
    resize(size_ + 1);
    room_.data()[size_ - 1] = c;
  }
  void pop_back() { --size_; }

  // The line as a text, which takes the room with it: for a reading as a value, or to give
  // the room back to the kept buffers.
  [[nodiscard]] Text release();

 private:
  void grow(std::size_t n);

  Text room_;
  std::size_t size_ = 0;
};

// A reader of the full mode: the groups from the one to read to the end of the part of the
// report it may look at. Nothing when the first group is not one it knows.
using Reader = std::optional<Reading> (*)(std::span<const TextView> groups);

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

// ---- Numbers read from groups (strict: no sign, space, hexadecimal or exponent) ----

// Whether `t` is two digits whose value lies from `low` to `high`: the days, hours and
// minutes of times. two_digits_in(U"24", 0, 24); not U"7", U"25" or U"2A".
[[nodiscard]] bool two_digits_in(TextView t, int low, int high);

// A whole number with "M" for minus, as temperatures are written: m_signed_value(U"M05")
// == -5, m_signed_value(U"12") == 12. Nothing for U"M", U"-5", U"".
[[nodiscard]] std::optional<std::int32_t> m_signed_value(TextView t);

// A number written with a point whatever the locale: one to nine digits, then optionally
// "." and one to nine digits. point_value(U"872.9") == 872.9, point_value(U"00.0") == 0.
// Nothing for U".5", U"5.", U"1,5", U"".
[[nodiscard]] std::optional<double> point_value(TextView t);

// ---- Numbers written into lines ----

// `value` rounded to `decimals` places (0 to 3; halves to even) with a decimal comma:
// decimal_text(1018.6, 1) == U"1018,6", decimal_text(0.45, 2) == U"0,45",
// decimal_text(3.048, 1) == U"3,0", decimal_text(-4.9, 1) == U"-4,9". A value that rounds
// to zero has no sign: decimal_text(-0.04, 1) == U"0,0". Nothing for a value that is not
// finite or whose rounded digits would not fit in 15 places.
[[nodiscard]] std::optional<Text> decimal_text(double value, int decimals);

// Tenths as a decimal with a comma, exactly: tenths_text(156) == U"15,6",
// tenths_text(-49) == U"-4,9", tenths_text(5) == U"0,5", tenths_text(-5) == U"-0,5".
[[nodiscard]] Text tenths_text(std::int64_t tenths);

// ---- Units ----

// Speeds, heights and distances convert as the default mode's stages convert them, by the
// units and functions of text.h (knots_in_metres_per_second, height_from_feet,
// range_from_feet, miles_as_metres); these units only the full mode reads.
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kHectopascalsPerMillimetreOfMercury = 1.333224;

// Knots as whole metres per second, halves to even: speed_from_knots(39) == U"20".
[[nodiscard]] std::optional<Text> speed_from_knots(double knots);

// ---- Times ----

// Four digits "hhmm" as a clock time: clock_text(U"1251") == U"12:51". Hours run to 23 and
// minutes to 59, and "2400" is the end of a day (a period may end then); nothing else.
[[nodiscard]] std::optional<Text> clock_text(TextView hhmm);
// Whether `hhmm` is a time that clock_text() writes.
[[nodiscard]] bool is_clock(TextView hhmm);

// A time as remarks give it, with its preposition: at_time(U"1251") == U"в 12:51";
// at_time(U"51") == U"в 51 мин." (only the minutes of the hour). Nothing for other lengths,
// hours past 24 or minutes past 59.
[[nodiscard]] std::optional<Text> at_time(TextView hhmm_or_mm);

// A day and time as "ddhhmmZ" or "ddhhmmUTC": day_time(U"161300Z") == U"16 числа в 13:00".
[[nodiscard]] std::optional<Text> day_time(TextView group);

// Statute miles as the default mode writes visibilities: whole miles as whole kilometres
// ("2" -> "3 км"), a fraction, with or without whole miles, as metres cut down to tens
// ("1/2" -> "800 м", "2 3/4" -> "4420 м"). `whole` may be empty; nothing for a value that is
// not written in miles.
[[nodiscard]] std::optional<Text> miles_text(TextView whole, TextView fraction);

// ---- Forms of groups ----

// A surface wind in knots, metres per second or kilometres per hour, exactly of its form:
// a direction of three digits or "VRB", a speed of two or three digits, optionally "G" and a
// gust of two or three digits; and "00000" or "/////" before the unit. is_wind(U"18015G25KT"),
// is_wind(U"VRB03MPS"); not U"WS020/27045KT", U"1805KT" or U"18015G2KT".
[[nodiscard]] bool is_wind(TextView group);

// A varying wind direction: three digits, "V", three digits (U"240V300").
[[nodiscard]] bool is_variable_direction(TextView group);

// A visibility in statute miles in one group: whole miles of one or two digits or a fraction
// with a divisor that is not zero, "M" or "P" before them allowed: U"10SM", U"1/2SM",
// U"M1/4SM", U"P6SM"; not U"21/2SM" (two digits before the slash) or U"1/0SM".
[[nodiscard]] bool is_statute_miles(TextView group);

// Whether `metres` is a visibility in the steps reports and forecasts give it in: 50 m up to
// 800 m, 100 m up to 5 km, then 1 km. is_visibility_step(750), is_visibility_step(4900),
// is_visibility_step(9000); not 760, 850 or 5500.
[[nodiscard]] bool is_visibility_step(std::int32_t metres);

// Whole miles and a fraction written as two groups: U"1" then U"1/2SM".
[[nodiscard]] bool is_miles_and_fraction(std::span<const TextView> groups);

// ---- Words ----

// The form of a noun that agrees with the count `n` in Russian: plural_form(1, U"балл",
// U"балла", U"баллов") == U"балл", with 2 to 4 (and 22, 103, …) the second form, with 0,
// 5 to 20 (and 11 to 14 of every hundred) the third. Negative counts agree as their
// magnitude does.
[[nodiscard]] TextView plural_form(std::int64_t n, TextView one, TextView few, TextView many);

// The capital of a small Russian or Latin letter (ё too); any other character stays:
// capital(U'г') == U'Г', capital(U'.') == U'.'.
[[nodiscard]] constexpr char32_t capital(char32_t c) {
  // Both alphabets keep their capitals 0x20 below the small letters.
  if ((c >= U'а' && c <= U'я') || (c >= U'a' && c <= U'z')) return c - 0x20;
  if (c == U'ё') return U'Ё';
  return c;
}

// `t` with its first letter a capital, for a sentence that opens with a word from a table:
// capitalized(U"кучево-дождевые облака.") == U"Кучево-дождевые облака.". Russian and Latin
// small letters are raised (ё too); any other first character, and the rest, stay.
[[nodiscard]] Text capitalized(TextView t);

// ---- Comparing groups ----

// Whether `a` and `b` are the same text. Groups and codes are a few characters long and most
// differ in their length or first character, so this compares character by character and
// stops at the first difference: same(U"AO2", U"AO2"), not same(U"AO2", U"AO2A").
[[nodiscard]] constexpr bool same(TextView a, TextView b) {
  if (a.size() != b.size()) return false;
  const char32_t* x = a.data();
  const char32_t* y = b.data();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

// Whether `t` starts (ends) with `part`, compared as same() does: has_prefix(U"SLP186",
// U"SLP"), has_suffix(U"27015KT", U"KT").
[[nodiscard]] constexpr bool has_prefix(TextView t, TextView part) {
  return t.size() >= part.size() && same(TextView(t.data(), part.size()), part);
}
[[nodiscard]] constexpr bool has_suffix(TextView t, TextView part) {
  return t.size() >= part.size() &&
         same(TextView(t.data() + (t.size() - part.size()), part.size()), part);
}

// ---- Tables ----

// A code and the words for it, as the tables of the readers hold them.
struct Named {
  TextView code;
  TextView name;
};

// The row of `table` whose `code` is `code`, or nullptr; for the code tables of the readers,
// whatever else their rows hold: find_code(std::span(kColours), U"BLU").
template <typename Row>
[[nodiscard]] const Row* find_code(std::span<const Row> table, TextView code) {
  for (const Row& row : table) {
    if (same(row.code, code)) return &row;
  }
  return nullptr;
}

// ---- Names ----

// A compass point as the default mode's sentences name it: compass_name(U"NE") ==
// U"северо-восток"; the eight points N, NE, E, SE, S, SW, W, NW; nothing for others.
[[nodiscard]] std::optional<TextView> compass_name(TextView code);

// A cloud type, plural, as a layer is described: cloud_type_name(U"CB") ==
// U"кучево-дождевые", cloud_type_name(U"TCU") == U"мощные кучевые"; the genera CI CC CS AC
// AS NS SC ST CU CB, and ACC, SF, CF and TCU; nothing for others.
[[nodiscard]] std::optional<TextView> cloud_type_name(TextView code);

}  // namespace vorlaks
