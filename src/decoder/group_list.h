// The working list of one decoding pass: one entry per group, rewritten in place.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "text.h"

namespace vorlaks {

// An ordered list of entries, indexed from 0, with edge rules that the stages rely on:
// reading past the end gives the empty text, replacing at the count appends, deleting or
// replacing further out does nothing.
//
// The characters of every entry live in one growing text, and an entry is only where its
// characters start and how many there are. Splitting a report copies it once; a rewrite
// adds the new text at the end. The entries form a gap buffer: deletions come at rising
// positions as the wind-shear and trend walks move on, so the gap follows them and the
// pass stays linear in the number of groups. A list reused for the next report keeps its
// memory, so decoding report after report allocates next to nothing.
class GroupList {
 public:
  GroupList() = default;
  explicit GroupList(const std::vector<Text>& entries);

  [[nodiscard]] int size() const { return capacity() - gap_size(); }

  // The text of entry i; the empty text for an index outside the list. The view holds
  // until the list next changes.
  [[nodiscard]] TextView read(int i) const {
    if (i < 0 || i >= size()) return {};
    const Entry& e = entries_[static_cast<std::size_t>(i < gap_begin_ ? i : i + gap_size())];
    return {text_.data() + e.start, e.length};
  }

  // Entry i becomes the pieces joined; i equal to the size appends; any other index
  // changes nothing: `groups.replace(at, U"Погода ", groups.read(at))`.
  // Pieces may be views into the list itself.
  template <typename... Pieces>
  void replace(int i, const Pieces&... pieces) {
    if (i < 0 || i > size()) return;
    spare_.clear();
    (spare_.append(TextView(pieces)), ...);
    const Entry stored = store(spare_);
    if (i == size()) {
      insert_entry(i, stored);
    } else {
      entry(i) = stored;
    }
  }

  // Removes entry i; later entries move down by one. Nothing happens outside the list.
  void erase(int i);

  // t becomes entry 0 and every entry moves up by one.
  void insert_top(TextView t);

  // t becomes the new last entry.
  void append(TextView t);

  void clear();

  // For each keyword in turn, removes every entry equal to it and puts one `text` per
  // removed entry at the top; returns how many were removed in all. The result is that
  // of walking the entries once per keyword and, at each match, deleting it and
  // inserting its text at the top, but it takes one linear sweep: the texts of the last
  // keyword end up first, and the other entries keep their order below them.
  struct Hoisted {
    TextView keyword;
    TextView text;
  };
  int hoist(std::span<const Hoisted> keywords);

  [[nodiscard]] std::vector<Text> entries() const;

 private:
  struct Entry {
    std::size_t start = 0;  // in text_
    std::size_t length = 0;
  };

  [[nodiscard]] int capacity() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] int gap_size() const { return gap_end_ - gap_begin_; }
  [[nodiscard]] Entry& entry(int i) {
    return entries_[static_cast<std::size_t>(i < gap_begin_ ? i : i + gap_size())];
  }
  // The characters of t in text_: copied to its end, or, when the same text was stored
  // lately, those characters again. t must not point into text_.
  [[nodiscard]] Entry store(TextView t);
  void move_gap(int to);
  void open_gap_at(int i);
  void insert_entry(int i, Entry e);

  std::vector<Entry> entries_;  // live: [0, gap_begin_) and [gap_end_, capacity)
  int gap_begin_ = 0;
  int gap_end_ = 0;
  Text text_;   // the characters of every entry, old texts included
  Text spare_;  // where `replace` joins its pieces
  // Texts stored lately, by a hash of their length and a few characters: a report that
  // repeats a group, or a stage that writes the same sentence again and again, keeps one
  // copy, so even a pathological report of a million groups stays within the caches.
  std::array<Entry, 64> recent_{};
};

}  // namespace vorlaks
