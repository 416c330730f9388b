#include "report_text.h"

namespace vorlaks {

namespace {

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

Text to_text(FileTextView text) {
  Text out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (is_high_surrogate(unit) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
      out += static_cast<char32_t>(0x10000 + ((unit - 0xD800u) << 10) + (text[i + 1] - 0xDC00u));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      out += U'\uFFFD';
    } else {
      out += unit;
    }
  }
  return out;
}

FileText to_file_text(TextView text) {
  FileText out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = U'\uFFFD';
    if (c > 0xFFFF) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::size_t characters_in(FileTextView text) {
  // Surrogates are rare: blocks without one are passed over in a form that the compiler
  // turns into vector compares, and only the others are counted unit by unit.
  constexpr std::size_t kBlock = 32;
  const std::size_t n = text.size();
  const char16_t* const units = text.data();
  std::size_t pairs = 0;
  std::size_t i = 0;
  for (; i + kBlock < n; i += kBlock) {
    unsigned surrogates = 0;
    for (std::size_t k = 0; k < kBlock; ++k) {
      surrogates |= static_cast<unsigned>((units[i + k] & 0xF800u) == 0xD800u);
    }
    if (surrogates == 0) continue;
    for (std::size_t k = 0; k < kBlock; ++k) {
      pairs += is_high_surrogate(units[i + k]) && is_low_surrogate(units[i + k + 1]) ? 1u : 0u;
    }
  }
  for (; i + 1 < n; ++i) {
    pairs += is_high_surrogate(units[i]) && is_low_surrogate(units[i + 1]) ? 1u : 0u;
  }
  return n - pairs;
}

void FileBoxParagraphs::put(FileTextView piece, char16_t* out) {
  const std::size_t n = piece.size();
  const char16_t* const in = piece.data();
  // One sweep that the compiler turns into vector operations, then the few paragraph ends.
  for (std::size_t i = 0; i < n; ++i) out[i] = in[i] == u'\n' ? u'\u2028' : in[i];
  std::size_t at = 0;
  while (at < n) {
    // No line end before `at + need` ends the paragraph.
    const std::size_t need = units_ < kParagraphUnits ? kParagraphUnits - units_ : 0;
    if (need >= n - at) break;
    units_ += need;
    const std::size_t end = piece.find(u'\n', at + need);
    if (end == FileTextView::npos) {
      at += need;
      break;
    }
    out[end] = u'\n';
    units_ = 0;
    at = end + 1;
  }
  units_ += n - at;
}

}  // namespace vorlaks
