#include "csv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace vorlaks {

namespace {

// A bare field runs to the next comma; one in quotes to the quote that no second quote
// follows. Returns where the field's end leaves the record (at its comma or at the end),
// nothing when the field is malformed. Fields are short, so a plain loop over the bytes.
std::optional<std::size_t> read_field(std::string_view line, std::size_t at, CsvField& field) {
  const char* const bytes = line.data();
  const std::size_t size = line.size();
  field.doubled_quotes = false;
  std::size_t i = at;
  if (i == size || bytes[i] != '"') {
    for (; i < size && bytes[i] != ','; ++i) {
      if (bytes[i] == '"') return std::nullopt;
    }
    field.raw = line.substr(at, i - at);
    return i;
  }
  const std::size_t start = ++i;
  while (true) {
    while (i < size && bytes[i] != '"') ++i;
    if (i == size) return std::nullopt;
    if (i + 1 < size && bytes[i + 1] == '"') {
      field.doubled_quotes = true;
      i += 2;
      continue;
    }
    break;
  }
  field.raw = line.substr(start, i - start);
  ++i;  // past the closing quote
  if (i < size && bytes[i] != ',') return std::nullopt;
  return i;
}

std::string_view without_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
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

std::optional<CsvFile> CsvFile::open(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  CsvFile file(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  // A file of its first line alone has its records at its end.
  file.records_ = static_cast<std::uint64_t>(status.st_size);
  std::string header;
  const bool read = file.read_lines(0, 4096, [&](std::string_view line, std::uint64_t offset) {
    if (offset == 0) {
      header = line;
      return true;
    }
    file.records_ = offset;
    return false;
  });
  if (!read) return std::nullopt;
  std::vector<CsvField> fields;
  if (split_csv_record(header, fields, header.size() + 1)) {
    for (const CsvField& field : fields) file.names_.push_back(field.value());
  }
  return file;
}

CsvFile::CsvFile(CsvFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      records_(other.records_),
      names_(std::move(other.names_)) {}

CsvFile& CsvFile::operator=(CsvFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    records_ = other.records_;
    names_ = std::move(other.names_);
  }
  return *this;
}

CsvFile::~CsvFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::size_t> CsvFile::column(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return i;
  }
  return std::nullopt;
}

bool CsvFile::read_lines(std::uint64_t from, std::size_t block,
                         const CsvLineHandler& on_line) const {
  std::string buffer(std::max<std::size_t>(block, 1), '\0');
  std::size_t kept = 0;        // the start of a line that the buffer's end cut
  std::uint64_t first = from;  // the place of buffer[0] in the file
  std::uint64_t next = from;   // the place to read from
  while (true) {
    if (kept == buffer.size()) buffer.resize(2 * buffer.size());
    const ::ssize_t got =
        ::pread(fd_, buffer.data() + kept, buffer.size() - kept, static_cast<::off_t>(next));
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    next += static_cast<std::uint64_t>(got);
    const std::string_view bytes(buffer.data(), kept + static_cast<std::size_t>(got));
    std::size_t line = 0;
    for (std::size_t end = bytes.find('\n', kept); end != std::string_view::npos;
         end = bytes.find('\n', end + 1)) {
      if (!on_line(without_cr(bytes.substr(line, end - line)), first + line)) return true;
      line = end + 1;
    }
    if (got == 0) {
      if (line < bytes.size()) on_line(without_cr(bytes.substr(line)), first + line);
      return true;
    }
    kept = bytes.size() - line;
    std::memmove(buffer.data(), buffer.data() + line, kept);
    first += line;
  }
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
