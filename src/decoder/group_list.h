// The working list of one decoding pass: one entry per group, rewritten in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "decoder/text.h"

namespace vorlaks {

// An ordered list of entries, indexed from 0, with edge rules that the stages rely on:
// reading past the end gives the empty text, replacing at the count appends, deleting or
// replacing further out does nothing.
//
// Every text the list stores stays where it is until clear(): the characters live in
// blocks that never move (a text longer than a block gets one of its own), and an entry
// is a view of them. So a view that `read` gives outlives any rewrite, insertion or
// deletion, and a stage may hand pieces of entries back to `replace`. Splitting a report
// copies it once; a rewrite adds the new text to the current block. The entries form a
// gap buffer: deletions come at rising positions as the wind-shear and trend walks move
// on, so the gap follows them and the pass stays linear in the number of groups. A list
// reused for the next report keeps its blocks, so decoding report after report allocates
// next to nothing.
//
// Each entry also knows where it comes from (`as_written`, `written_as`), so that stages
// run after the default ones can tell the groups that no stage has rewritten.
//
// A list can be moved, and its views stay valid; it cannot be copied, since its entries
// point into its own blocks.
class GroupList {
 public:
  GroupList() = default;
  explicit GroupList(const std::vector<Text>& entries);
  // The moved-from list is left empty.
  GroupList(GroupList&& other) noexcept;
  GroupList& operator=(GroupList&& other) noexcept;
  ~GroupList() = default;

  [[nodiscard]] int size() const { return capacity() - gap_size(); }

  // The text of entry i; the empty text for an index outside the list. The view stays
  // valid until clear(), whatever the list goes through meanwhile:
  // `const TextView wind = groups.read(at); groups.replace(at, ...); use(wind);`
  [[nodiscard]] TextView read(int i) const {
    if (i < 0 || i >= size()) return {};
    return entry(i).text;
  }

  // Whether entry i is a group as the report holds it: put there by `split` or `append`
  // and not replaced since. False after `replace`, for `insert` and hoisted texts, and
  // for an index outside the list. After splitting "ABCD 9999", as_written(1) is true;
  // after replace(1, U"Видимость более 10 км.") it is false, even when a stage writes the
  // same text back.
  [[nodiscard]] bool as_written(int i) const { return i >= 0 && i < size() && entry(i).as_written; }

  // The group as written that entry i comes from: the entry itself while `as_written(i)`;
  // after replace(i, ...) the group that entry i held before, so a stage that merges two
  // groups into entry i and erases the second keeps the first one's ("1" of "1 1/2SM",
  // "WSLDG" of "WSLDG RWY24"). The empty text for texts a stage added of its own
  // (insert, hoisted sentences, replace at the count) and for an index outside the
  // list. Valid until clear(), like `read`.
  [[nodiscard]] TextView written_as(int i) const {
    if (i < 0 || i >= size()) return {};
    return entry(i).origin;
  }

  // Entry i becomes the pieces joined; i equal to the size appends; any other index
  // changes nothing: `groups.replace(at, U"Погода ", groups.read(at))`.
  // Pieces may be views into the list itself.
  template <typename... Pieces>
  void replace(int i, const Pieces&... pieces) {
    const std::array<TextView, sizeof...(Pieces)> views{TextView(pieces)...};
    replace_joined(i, views);
  }

  // Removes entry i; later entries move down by one. Nothing happens outside the list.
  void erase(int i);

  // t, a text of the stage's own, becomes entry i and the entries from i on move up by one;
  // i equal to the size appends; any other index changes nothing. t may be a view into the
  // list. A line that a stage adds after a group it read:
  // `groups.insert(at + 1, U"Кучево-дождевые облака.")`.
  void insert(int i, TextView t);

  // t, a group as the report holds it, becomes the new last entry. t may be a view into
  // the list.
  void append(TextView t);

  // Appends the groups of `report` as written: it is cut at every space, so n spaces give
  // n + 1 pieces, and a last piece that is empty is dropped. " A  B " gives "", "A", "",
  // "B"; the empty report gives nothing. Only the space separates: "A\tB" is one group.
  // The report is copied once.
  void split(TextView report);

  // Empties the list; every view read from it before dies here.
  void clear();

  // For each keyword in turn, removes every entry equal to it and puts one `text` per
  // removed entry at the top; returns how many were removed in all. The texts of the last
  // keyword end up first, the other entries keep their order below them, and it takes one
  // linear sweep. At most kMostHoisted keywords: hoist(kKeywords) with a table of nine
  // does not compile.
  struct Hoisted {
    TextView keyword;
    TextView text;
  };
  static constexpr std::size_t kMostHoisted = 8;
  template <std::size_t N>
  [[nodiscard]] int hoist(const Hoisted (&keywords)[N]) {
    std::array<int, N> counts{};
    return hoist(keywords, counts);
  }
  // The same, and how many of each keyword were removed, in the order of `keywords`.
  template <std::size_t N>
  [[nodiscard]] int hoist(const Hoisted (&keywords)[N], std::array<int, N>& counts) {
    static_assert(N <= kMostHoisted, "hoist counts at most kMostHoisted keywords");
    return hoist_all(keywords, counts);
  }

  [[nodiscard]] std::vector<Text> entries() const;

  // An entry with where it comes from: what `read`, `written_as` and `as_written` give.
  struct Entry {
    TextView text;
    TextView origin;  // the group as written, or empty; while as_written, text itself
    bool as_written = false;
  };

  // The entries from i on that stand next to each other in storage, entry i first, up to
  // the gap or the end: a walk that reads entry after entry takes them from here, without
  // the bounds and gap arithmetic of `read` for each. Empty for an index outside the list.
  // A replace changes its entry in place; any other change to the list makes the span stale.
  [[nodiscard]] std::span<const Entry> run_from(int i) const {
    if (i < 0 || i >= size()) return {};
    const std::size_t first = slot(i);
    const std::size_t end = i < gap_begin_ ? static_cast<std::size_t>(gap_begin_) : entries_.size();
    return {entries_.data() + first, end - first};
  }

 private:
  [[nodiscard]] int capacity() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] int gap_size() const { return gap_end_ - gap_begin_; }
  [[nodiscard]] std::size_t slot(int i) const {
    return static_cast<std::size_t>(i < gap_begin_ ? i : i + gap_size());
  }
  [[nodiscard]] const Entry& entry(int i) const { return entries_[slot(i)]; }
  [[nodiscard]] Entry& entry(int i) { return entries_[slot(i)]; }

  void replace_joined(int i, std::span<const TextView> pieces);
  // The pieces joined, in characters that stay put until clear(): copied into a block,
  // or, when the same text was stored lately, those characters again.
  [[nodiscard]] TextView store(std::span<const TextView> pieces);
  // Room for n characters that never moves: in the block being filled while it has that much
  // (every few thousand characters but one), else from room_elsewhere().
  [[nodiscard]] char32_t* room(std::size_t n) {
    if (n <= static_cast<std::size_t>(block_end_ - free_)) {
      char32_t* const at = free_;
      free_ += n;
      return at;
    }
    return room_elsewhere(n);
  }
  // The next block, or for a text longer than a block one of its own.
  [[nodiscard]] char32_t* room_elsewhere(std::size_t n);
  void take(GroupList& other) noexcept;
  int hoist_all(std::span<const Hoisted> keywords, std::span<int> counts);
  void move_gap(int to);
  void open_gap_at(int i);
  void insert_entry(int i, TextView text, TextView origin, bool as_written);
  // An entry is written field by field: one built whole would go through the stack and be
  // read back in wider pieces than were written, before those writes had landed, a stall on
  // every entry that a report's split alone meets some twenty times.
  static void write_entry(Entry& e, TextView text, TextView origin, bool as_written) {
    e.text = text;
    e.origin = origin;
    e.as_written = as_written;
  }

  std::vector<Entry> entries_;  // live: [0, gap_begin_) and [gap_end_, capacity)
  int gap_begin_ = 0;
  int gap_end_ = 0;

  // Characters: blocks of kBlockChars filled in order, and texts longer than a block each
  // in one of its own. Both are kept from report to report and used again in order.
  static constexpr std::size_t kBlockChars = 8192;
  std::vector<std::unique_ptr<char32_t[]>> blocks_;
  std::size_t blocks_in_use_ = 0;  // the last of them is being filled
  char32_t* free_ = nullptr;       // the rest of the block being filled; none before the first
  char32_t* block_end_ = nullptr;
  struct LongText {
    std::unique_ptr<char32_t[]> chars;
    std::size_t capacity = 0;
  };
  std::vector<LongText> long_texts_;
  std::size_t long_texts_in_use_ = 0;

  // Texts written lately, by a hash of their length and a few characters: a stage that
  // writes the same sentence again and again keeps one copy, so even a pathological
  // report of a million groups stays within the caches. A text is of this report only while
  // its pass is the list's: clearing the list counts a pass rather than forgetting the texts
  // one by one, which a pass over a short report would feel. Each is kept as its start and
  // length, written alone: a view built whole would be written through the stack and read
  // back before its store had landed.
  struct Recent {
    const char32_t* data = nullptr;
    std::size_t size = 0;
    std::uint32_t pass = 0;
  };
  std::array<Recent, 64> recent_{};
  std::uint32_t pass_ = 1;
};

}  // namespace vorlaks
