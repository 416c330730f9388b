// Codes and the words for them: the tables of the full-decoding mode's readers, how a group is
// found in them, and the names that several readers give (cloud types, runways).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "decoder/full/room.h"
#include "decoder/text.h"

namespace vorlaks {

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

// Whether `t` is one slash or more, as groups write a value not observed: all_slashes(U"////").
[[nodiscard]] constexpr bool all_slashes(TextView t) {
  for (const char32_t c : t) {
    if (c != U'/') return false;
  }
  return !t.empty();
}

// ---- Tables ----

// A code and the words for it, as the tables of the readers hold them.
struct Named {
  TextView code;
  TextView name;
};

// The row of `table` whose `code` is `code`, or nullptr; for the code tables of the readers,
// whatever else their rows hold: find_code(kColours, U"BLU").
template <typename Row, std::size_t Extent>
[[nodiscard]] constexpr const Row* find_code(std::span<const Row, Extent> table, TextView code) {
  for (const Row& row : table) {
    if (same(row.code, code)) return &row;
  }
  return nullptr;
}
template <typename Row, std::size_t N>
[[nodiscard]] constexpr const Row* find_code(const Row (&table)[N], TextView code) {
  return find_code(std::span<const Row, N>(table), code);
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

// ---- Words ----

// The capital of a small Russian or Latin letter (ё too); any other character stays:
// capital(U'г') == U'Г', capital(U'.') == U'.'.
[[nodiscard]] constexpr char32_t capital(char32_t c) {
  // Both alphabets keep their capitals 0x20 below the small letters.
  if ((c >= U'а' && c <= U'я') || (c >= U'a' && c <= U'z')) return c - 0x20;
  if (c == U'ё') return U'Ё';
  return c;
}

// The form of a noun that agrees with the count `n` in Russian: plural_form(1, U"балл",
// U"балла", U"баллов") == U"балл", with 2 to 4 (and 22, 103, …) the second form, with 0,
// 5 to 20 (and 11 to 14 of every hundred) the third. Negative counts agree as their
// magnitude does.
[[nodiscard]] TextView plural_form(std::int64_t n, TextView one, TextView few, TextView many);

// `t` with its first letter a capital, for a sentence that opens with a word from a table:
// capitalized(U"кучево-дождевые облака.") == U"Кучево-дождевые облака.". Russian and Latin
// small letters are raised (ё too); any other first character, and the rest, stay.
[[nodiscard]] Text capitalized(TextView t);

// A cloud type, plural, as a layer is described: cloud_type_name(U"CB") ==
// U"кучево-дождевые", cloud_type_name(U"TCU") == U"мощные кучевые"; the genera CI CC CS AC
// AS NS SC ST CU CB, and ACC, SF, CF and TCU; nothing for others.
[[nodiscard]] std::optional<TextView> cloud_type_name(TextView code);

// A cloud amount in the full mode's words, the standard terms, in lower case for the middle of
// a sentence: cloud_amount_words(U"BKN") == U"значительная облачность"; the empty text for
// other codes.
[[nodiscard]] TextView cloud_amount_words(TextView code);

// Whether `designator` names one runway: two digits, 01 to 36, and a side letter (L, C, R)
// for parallel ones: is_runway(U"24"), is_runway(U"06L"); not U"88", U"00" or U"24X".
[[nodiscard]] bool is_runway(TextView designator);

// A runway as visual ranges and wind shear name it: runway_name(U"24") == U"ВПП24",
// runway_name(U"06L") == U"ВПП06L"; nothing for a designator that is no runway.
[[nodiscard]] std::optional<Text> runway_name(TextView designator);

}  // namespace vorlaks
