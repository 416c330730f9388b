#include "csv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace vorlaks {

namespace {

// A bare field runs to the next comma; one in quotes to the quote that no second quote
// follows. Returns where the field's end leaves the record (at its comma or at the end),
// nothing when the field is malformed.
std::optional<std::size_t> read_field(std::string_view line, std::size_t at, CsvField& field) {
  field.doubled_quotes = false;
  if (at == line.size() || line[at] != '"') {
    const std::size_t comma = std::min(line.find(',', at), line.size());
    field.raw = line.substr(at, comma - at);
    if (field.raw.find('"') != std::string_view::npos) return std::nullopt;
    return comma;
  }
  const std::size_t start = at + 1;
  std::size_t quote = start;
  while (true) {
    quote = line.find('"', quote);
    if (quote == std::string_view::npos) return std::nullopt;
    if (quote + 1 < line.size() && line[quote + 1] == '"') {
      field.doubled_quotes = true;
      quote += 2;
      continue;
    }
    break;
  }
  field.raw = line.substr(start, quote - start);
  const std::size_t after = quote + 1;
  if (after < line.size() && line[after] != ',') return std::nullopt;
  return after;
}

// The file's bytes, read to its end; nothing when it cannot be opened or read.
std::optional<std::string> file_bytes(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && status.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  char block[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::string CsvField::value() const {
  if (!doubled_quotes) return std::string(raw);
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    out += raw[i];
    if (raw[i] == '"') ++i;  // the second quote of the pair
  }
  return out;
}

bool split_csv_record(std::string_view line, std::vector<CsvField>& fields, std::size_t most) {
  fields.clear();
  std::size_t at = 0;
  while (fields.size() < most) {
    CsvField field;
    const std::optional<std::size_t> end = read_field(line, at, field);
    if (!end) return false;
    fields.push_back(field);
    if (*end == line.size()) break;
    at = *end + 1;  // past the comma
  }
  return true;
}

std::optional<CsvTable> CsvTable::read(const std::filesystem::path& path) {
  std::optional<std::string> bytes = file_bytes(path);
  if (!bytes) return std::nullopt;
  return CsvTable(std::move(*bytes));
}

CsvTable::CsvTable(std::string bytes) : bytes_(std::move(bytes)) {
  const std::string_view all(bytes_);
  const std::size_t end = all.find('\n');
  records_start_ = end == std::string_view::npos ? all.size() : end + 1;
  std::string_view header = all.substr(0, end);
  if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
  std::vector<CsvField> fields;
  if (!split_csv_record(header, fields, header.size() + 1)) return;
  for (const CsvField& field : fields) names_.push_back(field.value());
}

std::optional<std::size_t> CsvTable::column(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return i;
  }
  return std::nullopt;
}

Text text_of_utf8(std::string_view bytes) {
  Text out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out += char32_t{lead};
      ++i;
      continue;
    }
    // The length that the lead byte announces, the bits it carries, and the least code
    // point of that length (a smaller one is an overlong form).
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1Fu;
      least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0Fu;
      least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07u;
      least = 0x10000;
    }
    std::size_t n = 1;
    while (n < length && i + n < bytes.size() &&
           (static_cast<unsigned char>(bytes[i + n]) & 0xC0u) == 0x80u) {
      c = (c << 6) | (static_cast<unsigned char>(bytes[i + n]) & 0x3Fu);
      ++n;
    }
    const bool whole = length != 0 && n == length;
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    out += whole && c >= least && !surrogate && c <= 0x10FFFF ? c : U'\uFFFD';
    i += n;
  }
  return out;
}

}  // namespace vorlaks
