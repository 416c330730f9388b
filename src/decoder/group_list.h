// The working list of one decoding pass: one entry per group, rewritten in place.
#pragma once

#include <vector>

#include "text.h"

namespace vorlaks {

// An ordered list of entries, indexed from 0, with edge rules that the stages rely on:
// reading past the end gives the empty text, replacing at the count appends, deleting or
// replacing further out does nothing.
//
// Stored as a gap buffer: deletions come at rising positions as the wind-shear and trend
// walks move on, so the gap follows them and the pass stays linear in the number of
// groups. Emptied slots keep their strings, so a list reused for the next report
// allocates little.
class GroupList {
 public:
  GroupList() = default;
  explicit GroupList(const std::vector<Text>& entries);

  [[nodiscard]] int size() const { return capacity() - gap_size(); }

  // The text of entry i; the empty text for an index outside the list.
  [[nodiscard]] const Text& read(int i) const;

  // Entry i becomes t; i equal to the size appends; any other index changes nothing.
  // `t` may be a view into the list itself.
  void replace(int i, TextView t);

  // Removes entry i; later entries move down by one. Nothing happens outside the list.
  void erase(int i);

  // t becomes entry 0 and every entry moves up by one.
  void insert_top(TextView t);

  // t becomes the new last entry.
  void append(TextView t);

  void clear();

  // Removes every entry equal to `keyword` and puts one `text` per removed entry at the
  // top, in one linear sweep; returns how many were removed. The result is that of
  // visiting the entries in order and, at each match, deleting it and inserting `text`
  // at the top: entries that stood before a match move up, later ones keep their places.
  int hoist(TextView keyword, TextView text);

  [[nodiscard]] std::vector<Text> entries() const;

 private:
  [[nodiscard]] int capacity() const { return static_cast<int>(slots_.size()); }
  [[nodiscard]] int gap_size() const { return gap_end_ - gap_begin_; }
  [[nodiscard]] Text& slot(int i);
  void move_gap(int to);
  void open_gap_at(int i);

  std::vector<Text> slots_;  // live: [0, gap_begin_) and [gap_end_, capacity)
  int gap_begin_ = 0;
  int gap_end_ = 0;
};

}  // namespace vorlaks
