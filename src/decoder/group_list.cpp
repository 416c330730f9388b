#include "group_list.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vorlaks {

namespace {
// Sentences are longer than this, groups of a report seldom.
constexpr std::size_t kShortestShared = 12;

// Whole-text equality that gives up at the first character for most groups.
bool same_text(TextView a, TextView b) {
  return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b));
}
}  // namespace

GroupList::GroupList(const std::vector<Text>& entries) {
  for (const Text& e : entries) append(e);
}

GroupList::Entry GroupList::store(TextView t) {
  const std::size_t n = t.size();
  // A short text costs less to copy again than to look for.
  if (n < kShortestShared) {
    const Entry e{text_.size(), n};
    text_.append(t);
    return e;
  }
  const std::size_t hash = n * 31 + t[0] * 7 + t[n / 2] * 3 + t[n - 1];
  Entry& recent = recent_[hash % recent_.size()];
  if (recent.length == n &&
      std::memcmp(text_.data() + recent.start, t.data(), n * sizeof(char32_t)) == 0) {
    return recent;
  }
  recent = {text_.size(), n};
  text_.append(t);
  return recent;
}

void GroupList::move_gap(int to) {
  const auto begin = entries_.begin();
  if (to < gap_begin_) {
    std::copy_backward(begin + to, begin + gap_begin_, begin + gap_end_);
  } else if (to > gap_begin_) {
    std::copy(begin + gap_end_, begin + gap_end_ + (to - gap_begin_), begin + gap_begin_);
  }
  gap_end_ += to - gap_begin_;
  gap_begin_ = to;
}

void GroupList::open_gap_at(int i) {
  move_gap(i);
  if (gap_size() > 0) return;
  // Grow: the new room comes at the back, so the entries after the gap shift to the end.
  const int old_capacity = capacity();
  const int added = old_capacity + 8;
  entries_.resize(static_cast<std::size_t>(old_capacity + added));
  const auto begin = entries_.begin();
  std::copy_backward(begin + gap_end_, begin + old_capacity, begin + old_capacity + added);
  gap_end_ += added;
}

void GroupList::insert_entry(int i, Entry e) {
  open_gap_at(i);
  entries_[static_cast<std::size_t>(gap_begin_)] = e;
  ++gap_begin_;
}

void GroupList::erase(int i) {
  if (i < 0 || i >= size()) return;
  move_gap(i);
  ++gap_end_;
}

void GroupList::insert_top(TextView t) {
  spare_.assign(t);  // t may point into text_, which store() may move
  insert_entry(0, store(spare_));
}

void GroupList::append(TextView t) {
  // Splitting appends pieces of the report, which never point into text_; any other
  // caller goes through spare_ like insert_top.
  const bool own = !t.empty() && t.data() >= text_.data() && t.data() < text_.data() + text_.size();
  if (own) {
    spare_.assign(t);
    t = spare_;
  }
  insert_entry(size(), store(t));
}

void GroupList::clear() {
  gap_begin_ = 0;
  gap_end_ = capacity();
  text_.clear();
  recent_.fill({});
}

int GroupList::hoist(std::span<const Hoisted> keywords) {
  const int n = size();
  move_gap(n);  // the live entries are now [0, n)
  std::array<int, 8> counts{};
  const std::size_t kinds = std::min(keywords.size(), counts.size());
  // Stable compaction of the other entries toward the back, from the back.
  int write = n;
  for (int at = n - 1; at >= 0; --at) {
    const Entry e = entries_[static_cast<std::size_t>(at)];
    const TextView text(text_.data() + e.start, e.length);
    std::size_t k = 0;
    while (k < kinds && !same_text(text, keywords[k].keyword)) ++k;
    if (k < kinds) {
      ++counts[k];
      continue;
    }
    entries_[static_cast<std::size_t>(--write)] = e;
  }
  // Each keyword's texts go on top of those of the keywords before it; entries that
  // read the same text share its characters.
  int top = 0;
  for (std::size_t k = kinds; k-- > 0;) {
    if (counts[k] == 0) continue;
    const Entry e = store(keywords[k].text);
    for (int c = 0; c < counts[k]; ++c) entries_[static_cast<std::size_t>(top++)] = e;
  }
  return write;
}

std::vector<Text> GroupList::entries() const {
  std::vector<Text> out;
  out.reserve(static_cast<std::size_t>(size()));
  for (int i = 0; i < size(); ++i) out.emplace_back(read(i));
  return out;
}

}  // namespace vorlaks
