#include "group_list.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vorlaks {

GroupList::GroupList(const std::vector<Text>& entries) {
  for (const Text& e : entries) append(e);
}

Text& GroupList::slot(int i) {
  const int at = i < gap_begin_ ? i : i + gap_size();
  return slots_[static_cast<std::size_t>(at)];
}

void GroupList::move_gap(int to) {
  // Swapping keeps the spare strings (and their capacity) inside the gap.
  const auto gap = static_cast<std::size_t>(gap_size());
  while (gap_begin_ > to) {
    --gap_begin_;
    --gap_end_;
    if (gap != 0) {
      std::swap(slots_[static_cast<std::size_t>(gap_begin_)], slots_[static_cast<std::size_t>(gap_end_)]);
    }
  }
  while (gap_begin_ < to) {
    if (gap != 0) {
      std::swap(slots_[static_cast<std::size_t>(gap_begin_)], slots_[static_cast<std::size_t>(gap_end_)]);
    }
    ++gap_begin_;
    ++gap_end_;
  }
}

void GroupList::open_gap_at(int i) {
  move_gap(i);
  if (gap_size() > 0) return;
  // Grow: new slots come at the back, so the entries after the gap shift to the end.
  const int old_capacity = capacity();
  const int added = old_capacity + 8;
  slots_.resize(static_cast<std::size_t>(old_capacity + added));
  for (int k = old_capacity - 1; k >= gap_end_; --k) {
    std::swap(slots_[static_cast<std::size_t>(k)], slots_[static_cast<std::size_t>(k + added)]);
  }
  gap_end_ += added;
}

void GroupList::erase(int i) {
  if (i < 0 || i >= size()) return;
  move_gap(i);
  slots_[static_cast<std::size_t>(gap_end_)].clear();
  ++gap_end_;
}

void GroupList::insert_top(TextView t) {
  open_gap_at(0);
  slots_[static_cast<std::size_t>(gap_begin_)].assign(t);
  ++gap_begin_;
}

void GroupList::append(TextView t) {
  open_gap_at(size());
  slots_[static_cast<std::size_t>(gap_begin_)].assign(t);
  ++gap_begin_;
}

void GroupList::clear() {
  for (Text& s : slots_) s.clear();
  gap_begin_ = 0;
  gap_end_ = capacity();
}

int GroupList::hoist(std::span<const Hoisted> keywords) {
  const int n = size();
  move_gap(n);  // the live entries are now slots [0, n)
  std::array<int, 8> counts{};
  const std::size_t kinds = std::min(keywords.size(), counts.size());
  // Stable compaction of the other entries toward the back, from the back.
  int write = n;
  for (int read_at = n - 1; read_at >= 0; --read_at) {
    Text& entry = slots_[static_cast<std::size_t>(read_at)];
    std::size_t k = 0;
    while (k < kinds && entry != keywords[k].keyword) ++k;
    if (k < kinds) {
      ++counts[k];
      continue;
    }
    --write;
    if (write != read_at) std::swap(slots_[static_cast<std::size_t>(write)], entry);
  }
  // Each keyword's texts go on top of those of the keywords before it.
  int top = 0;
  for (std::size_t k = kinds; k-- > 0;) {
    for (int c = 0; c < counts[k]; ++c) slots_[static_cast<std::size_t>(top++)].assign(keywords[k].text);
  }
  return write;
}

std::vector<Text> GroupList::entries() const {
  std::vector<Text> out;
  out.reserve(static_cast<std::size_t>(size()));
  for (int i = 0; i < size(); ++i) out.push_back(read(i));
  return out;
}

}  // namespace vorlaks
