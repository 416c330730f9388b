#include "bulletin_file.h"

#include <stdlib.h>  // mkdtemp

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReportsPerBulletin = 40;
constexpr std::size_t kLineWidth = 69;
constexpr std::string_view kContinuation = "     ";  // five spaces

std::size_t wanted_bytes() {
  std::size_t megabytes = 100;
  if (const char* text = std::getenv("VORLAKS_BENCH_FILE_MB")) {
    const long value = std::strtol(text, nullptr, 10);
    if (value > 0 && value <= 400) megabytes = static_cast<std::size_t>(value);
  }
  return megabytes << 20;
}

// Appends `report` with its "=" on lines of at most kLineWidth characters, breaking at
// spaces; the lines after the first begin with five spaces.
void append_wrapped(std::string& out, std::string_view report) {
  std::string whole(report);
  while (!whole.empty() && whole.back() == ' ') whole.pop_back();
  if (!whole.ends_with('=')) whole += '=';
  std::string_view rest = whole;
  std::size_t width = kLineWidth;
  while (rest.size() > width) {
    std::size_t cut = rest.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = rest.find(' ');
    if (cut == std::string_view::npos) break;
    out += rest.substr(0, cut);
    out += '\n';
    out += kContinuation;
    rest.remove_prefix(cut + 1);
    width = kLineWidth - kContinuation.size();
  }
  out += rest;
  out += '\n';
}

}  // namespace

BulletinFile::BulletinFile() {
  std::ifstream in(VORLAKS_CORPUS_DIR "/reports.txt", std::ios::binary);
  std::vector<std::string> reports;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) reports.push_back(std::move(line));
  }
  if (reports.empty()) return;

  std::string dir_template = (fs::temp_directory_path() / "vorlaks-bench-XXXXXX").string();
  if (::mkdtemp(dir_template.data()) == nullptr) return;
  dir_ = dir_template;
  const fs::path path = dir_ / "bulletins.txt";
  std::ofstream out(path, std::ios::binary);

  const std::size_t target = wanted_bytes();
  std::string chunk;
  std::size_t written = 0;
  std::size_t count = 0;
  std::size_t next = 0;
  for (int bulletin = 0; written < target; ++bulletin) {
    chunk.clear();
    char heading[32];
    std::snprintf(heading, sizeof heading, "SAXX%02d XXXX %02d%02d00\n", bulletin % 100,
                  bulletin % 28 + 1, bulletin % 24);
    if (bulletin > 0) chunk += '\n';
    chunk += heading;
    chunk += "METAR\n";
    for (std::size_t k = 0; k < kReportsPerBulletin; ++k) {
      append_wrapped(chunk, reports[next]);
      next = (next + 1) % reports.size();
      ++count;
    }
    out << chunk;
    written += chunk.size();
  }
  chunk.clear();
  append_wrapped(chunk, kLastReport);
  out << chunk;
  written += chunk.size();
  out.close();
  if (!out) return;
  path_ = path;
  bytes_ = written;
  reports_ = count + 1;
}

BulletinFile::~BulletinFile() {
  std::error_code ignored;
  if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

const BulletinFile& bulletin_file() {
  static const BulletinFile file;
  return file;
}

std::optional<double> status_megabytes(std::string_view field, std::string_view process) {
  std::ifstream in("/proc/" + std::string(process) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return static_cast<double>(std::strtoll(line.c_str() + field.size() + 1, nullptr, 10)) /
             1024.0;
    }
  }
  return std::nullopt;
}

bool reset_peak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace bench
