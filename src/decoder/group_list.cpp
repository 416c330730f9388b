#include "decoder/group_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace vorlaks {

namespace {
// Sentences are longer than this, groups of a report seldom.
constexpr std::size_t kShortestShared = 12;

// Whole-text equality that gives up at the first character for most groups.
bool same_text(TextView a, TextView b) {
  return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b));
}

// Character k of the pieces joined; k is below their total length.
char32_t char_at(std::span<const TextView> pieces, std::size_t k) {
  for (const TextView p : pieces) {
    if (k < p.size()) return p[k];
    k -= p.size();
  }
  return 0;
}

// Whether `t` is the pieces joined; their total length is that of `t`.
bool holds(TextView t, std::span<const TextView> pieces) {
  for (const TextView p : pieces) {
    if (!p.empty() && std::memcmp(t.data(), p.data(), p.size() * sizeof(char32_t)) != 0) {
      return false;
    }
    t.remove_prefix(p.size());
  }
  return true;
}
}  // namespace

GroupList::GroupList(const std::vector<Text>& entries) {
  for (const Text& e : entries) append(e);
}

GroupList::GroupList(GroupList&& other) noexcept { take(other); }

GroupList& GroupList::operator=(GroupList&& other) noexcept {
  if (this != &other) take(other);
  return *this;
}

void GroupList::take(GroupList& other) noexcept {
  entries_ = std::move(other.entries_);
  gap_begin_ = std::exchange(other.gap_begin_, 0);
  gap_end_ = std::exchange(other.gap_end_, 0);
  blocks_ = std::move(other.blocks_);
  blocks_in_use_ = std::exchange(other.blocks_in_use_, 0);
  free_ = std::exchange(other.free_, nullptr);
  block_end_ = std::exchange(other.block_end_, nullptr);
  long_texts_ = std::move(other.long_texts_);
  long_texts_in_use_ = std::exchange(other.long_texts_in_use_, 0);
  recent_ = other.recent_;
  pass_ = other.pass_;
  // The other list is left empty, with nothing of what went.
  other.entries_.clear();
  other.blocks_.clear();
  other.long_texts_.clear();
  other.recent_.fill({});
}

char32_t* GroupList::room_elsewhere(std::size_t n) {
  if (n > kBlockChars) {
    if (long_texts_in_use_ == long_texts_.size()) long_texts_.emplace_back();
    LongText& t = long_texts_[long_texts_in_use_++];
    if (t.capacity < n) {
      t.chars = std::make_unique_for_overwrite<char32_t[]>(n);
      t.capacity = n;
    }
    return t.chars.get();
  }
  // The rest of the block stays unused: texts never span two blocks.
  if (blocks_in_use_ == blocks_.size()) {
    blocks_.push_back(std::make_unique_for_overwrite<char32_t[]>(kBlockChars));
  }
  char32_t* const block = blocks_[blocks_in_use_++].get();
  free_ = block + n;
  block_end_ = block + kBlockChars;
  return block;
}

TextView GroupList::store(std::span<const TextView> pieces) {
  std::size_t n = 0;
  for (const TextView p : pieces) n += p.size();
  if (n == 0) return {};
  Recent* recent = nullptr;
  // A short text costs less to copy again than to look for.
  if (n >= kShortestShared) {
    const std::size_t hash =
        n * 31 + char_at(pieces, 0) * 7 + char_at(pieces, n / 2) * 3 + char_at(pieces, n - 1);
    recent = &recent_[hash % recent_.size()];
    if (recent->pass == pass_ && recent->size == n && holds({recent->data, n}, pieces)) {
      return {recent->data, n};
    }
  }
  // The room is new, so pieces that are views into the list do not overlap it.
  char32_t* const at = room(n);
  char32_t* out = at;
  for (const TextView p : pieces) out = std::copy(p.begin(), p.end(), out);
  if (recent != nullptr) {
    recent->data = at;
    recent->size = n;
    recent->pass = pass_;
  }
  return {at, n};
}

void GroupList::replace_joined(int i, std::span<const TextView> pieces) {
  if (i < 0 || i > size()) return;
  const TextView stored = store(pieces);
  if (i == size()) {
    insert_entry(i, stored, {}, false);
  } else {
    Entry& e = entry(i);
    e.text = stored;
    e.as_written = false;
  }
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

void GroupList::insert_entry(int i, TextView text, TextView origin, bool as_written) {
  open_gap_at(i);
  write_entry(entries_[static_cast<std::size_t>(gap_begin_)], text, origin, as_written);
  ++gap_begin_;
}

void GroupList::erase(int i) {
  if (i < 0 || i >= size()) return;
  move_gap(i);
  ++gap_end_;
}

void GroupList::insert(int i, TextView t) {
  if (i < 0 || i > size()) return;
  insert_entry(i, store({&t, 1}), {}, false);
}

void GroupList::append(TextView t) {
  const TextView stored = store({&t, 1});
  insert_entry(size(), stored, stored, true);
}

void GroupList::split(TextView report) {
  char32_t* const at = room(report.size());
  std::copy(report.begin(), report.end(), at);
  TextView rest(at, report.size());
  move_gap(size());
  while (!rest.empty()) {
    const std::size_t space = rest.find(U' ');
    const TextView group = rest.substr(0, space);
    if (gap_size() == 0) open_gap_at(size());
    write_entry(entries_[static_cast<std::size_t>(gap_begin_++)], group, group, true);
    if (space == TextView::npos) return;
    rest.remove_prefix(space + 1);
  }
}

void GroupList::clear() {
  gap_begin_ = 0;
  gap_end_ = capacity();
  blocks_in_use_ = 0;
  free_ = nullptr;
  block_end_ = nullptr;
  long_texts_in_use_ = 0;
  // Once in four thousand million passes the count starts again, and then so must the texts.
  if (++pass_ == 0) {
    recent_.fill({});
    pass_ = 1;
  }
}

int GroupList::hoist_all(std::span<const Hoisted> keywords, std::span<int> counts) {
  const int n = size();
  move_gap(n);  // the live entries are now [0, n)
  // Stable compaction of the other entries toward the back, from the back.
  int write = n;
  for (int at = n - 1; at >= 0; --at) {
    const Entry& e = entries_[static_cast<std::size_t>(at)];
    std::size_t k = 0;
    while (k < keywords.size() && !same_text(e.text, keywords[k].keyword)) ++k;
    if (k < keywords.size()) {
      ++counts[k];
      continue;
    }
    entries_[static_cast<std::size_t>(--write)] = e;
  }
  // Each keyword's texts go on top of those of the keywords before it; entries that
  // read the same text share its characters.
  int top = 0;
  for (std::size_t k = keywords.size(); k-- > 0;) {
    if (counts[k] == 0) continue;
    const TextView text = store({&keywords[k].text, 1});
    for (int c = 0; c < counts[k]; ++c) {
      write_entry(entries_[static_cast<std::size_t>(top++)], text, {}, false);
    }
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
