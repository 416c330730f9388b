#include "report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "encoding.h"
#include "large_pages.h"

namespace vorlaks {

namespace {

constexpr TextView kTooLarge = U"Text exceeds memo capacity";

Text cannot_open(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path full = std::filesystem::absolute(path, ignored);
  if (full.empty()) full = path;
  return cat(U"Cannot open file ", decode_text(full.native()));
}

// Opens `path` for reading when it is a regular file, and tells its status; -1 when it
// cannot be opened or is something else (a folder, a pipe, a device). Non-blocking, so that
// a named pipe is refused instead of waiting for a writer.
int open_regular_file(const std::filesystem::path& path, struct stat& status) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A report file open for reading, with its code page: the file's bytes before the first
// zero byte, a leading byte-order mark aside, are read once to see whether they are UTF-8.
// The file is closed with the object.
class ReportFile {
 public:
  ReportFile(const std::filesystem::path& path, std::size_t block) : path_(path), block_(block) {
    struct stat status {};
    fd_ = open_regular_file(path, status);
    if (fd_ < 0) {
      error_ = cannot_open(path);
      return;
    }
    size_ = static_cast<std::size_t>(status.st_size);
    if (size_ > kMaxReportTextBytes) {
      error_ = Text(kTooLarge);
      return;
    }
    code_page_ = CodePage::kUtf8;
    // UTF-8 until a block says otherwise; a sequence that a block's end cuts off is tested
    // with the next block.
    pass([this](std::string_view bytes, bool at_end) -> std::optional<std::size_t> {
      const std::size_t whole = at_end ? bytes.size() : decodable_length(bytes, CodePage::kUtf8);
      if (is_utf8(bytes.substr(0, whole))) return whole;
      code_page_ = CodePage::kWindows1251;
      return std::nullopt;
    });
  }
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ~ReportFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Why the file cannot be read; nothing while it can.
  [[nodiscard]] const std::optional<Text>& error() const { return error_; }
  // Its size when it was opened.
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] CodePage code_page() const { return code_page_; }

  // Hands `on_text` the bytes of the text from the file's beginning, after the byte-order
  // mark and before the first zero byte, with the code page: in pieces that end between two
  // characters and never between the CR and LF of a pair.
  template <typename Handler>
  void read_text(const Handler& on_text) {
    pass([&](std::string_view bytes, bool at_end) -> std::optional<std::size_t> {
      const std::size_t whole = at_end ? bytes.size() : decodable_length(bytes, code_page_);
      if (whole > 0) on_text(bytes.substr(0, whole), code_page_);
      return whole;
    });
  }

  // Hands `on_line` the lines of bytes of the text, from the file's beginning.
  void read_lines(const ByteLineHandler& on_line) {
    if (error_) return;
    const bool read =
        ::lseek(fd_, 0, SEEK_SET) == 0 &&
        vorlaks::read_lines(fd_, ZeroByte::kEndsInput, ByteOrderMark::kDropped, on_line, block_);
    if (!read) error_ = cannot_open(path_);
  }

 private:
  // One pass over the file from its beginning; a file grown past what the box takes, or a
  // failed read, ends it with an error.
  void pass(const ByteBlockHandler& on_block) {
    if (error_) return;
    std::size_t taken = 0;
    const auto within_limit = [&](std::string_view bytes,
                                  bool at_end) -> std::optional<std::size_t> {
      if (bytes.size() > kMaxReportTextBytes - taken) {
        error_ = Text(kTooLarge);
        return std::nullopt;
      }
      const std::optional<std::size_t> took = on_block(bytes, at_end);
      taken += took.value_or(0);
      return took;
    };
    const bool read =
        ::lseek(fd_, 0, SEEK_SET) == 0 &&
        read_blocks(fd_, ZeroByte::kEndsInput, ByteOrderMark::kDropped, within_limit, block_);
    if (!read) error_ = cannot_open(path_);
  }

  const std::filesystem::path& path_;
  std::size_t block_;
  int fd_ = -1;
  std::size_t size_ = 0;
  CodePage code_page_ = CodePage::kUtf8;
  std::optional<Text> error_;
};

// Hands `on_line` the lines that one line of bytes holds (the bytes up to a "\n"): a CR
// inside it ends a line, and a CR at its end is the line end of a CR LF pair.
// `code_page_of_line` tells how to read the bytes of each line into `text`.
template <typename CodePageOf>
void take_byte_line(std::string_view bytes, Text& text, const CodePageOf& code_page_of_line,
                    const TextLineHandler& on_line) {
  for (;;) {
    const std::size_t cr = bytes.find('\r');
    const std::string_view line = bytes.substr(0, cr);
    decode_text_into(line, code_page_of_line(line), text);
    on_line(text);
    if (cr == std::string_view::npos || cr + 1 == bytes.size()) return;
    bytes.remove_prefix(cr + 1);
  }
}

}  // namespace

FileText report_text_from_bytes(std::string_view bytes) {
  // The file box ends its text at the first zero byte.
  if (const std::size_t zero = bytes.find('\0'); zero != std::string_view::npos) {
    bytes = bytes.substr(0, zero);
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  FileText text;
  make_room(text, bytes.size());
  char16_t* const end = decode_bytes(bytes, code_page_of(bytes), LineEnds::kFolded, text.data());
  text.resize(static_cast<std::size_t>(end - text.data()));
  return text;
}

LoadedFile load_report_file(const std::filesystem::path& path) {
  ReportFile file(path, kLineBlock);
  if (file.error()) return {FileText{}, file.error()};
  // Room for the file as it was when opened; one unit a byte always suffices, and a file
  // that has grown since gets more.
  FileText text;
  make_room(text, file.size());
  std::size_t used = 0;
  file.read_text([&](std::string_view bytes, CodePage code_page) {
    if (text.size() - used < bytes.size())
      text.resize(std::max(2 * text.size(), used + bytes.size()));
    used = static_cast<std::size_t>(
        decode_bytes(bytes, code_page, LineEnds::kFolded, text.data() + used) - text.data());
  });
  if (file.error()) return {FileText{}, file.error()};
  text.resize(used);
  return {std::move(text), std::nullopt};
}

std::optional<Text> read_report_file(const std::filesystem::path& path,
                                     const TextPieceHandler& on_piece, std::size_t block) {
  ReportFile file(path, block);
  FileText piece;
  file.read_text([&](std::string_view bytes, CodePage code_page) {
    if (piece.size() < bytes.size()) piece.resize(bytes.size());
    const char16_t* const end = decode_bytes(bytes, code_page, LineEnds::kFolded, piece.data());
    on_piece(FileTextView(piece.data(), static_cast<std::size_t>(end - piece.data())));
  });
  return file.error();
}

std::optional<Text> read_report_file_lines(const std::filesystem::path& path,
                                           const TextLineHandler& on_line) {
  ReportFile file(path, kLineBlock);
  Text text;
  // Each line is read in the code page of the whole file.
  const auto code_page_of_file = [&file](std::string_view) { return file.code_page(); };
  file.read_lines([&](std::string_view line) {
    take_byte_line(line, text, code_page_of_file, on_line);
    return true;
  });
  return file.error();
}

void read_stream_lines(int fd, const TextLineHandler& on_line) {
  Text text;
  (void)read_lines(fd, ZeroByte::kIsText, ByteOrderMark::kDropped, [&](std::string_view line) {
    take_byte_line(line, text, code_page_of, on_line);
    return true;
  });
}

}  // namespace vorlaks
