#include "source.h"

#include <cstdlib>

namespace vorlaks::fetch {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool starts_with_ignoring_case(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (upper(text[i]) != upper(start[i])) return false;
  }
  return true;
}

// Where the part after "scheme://" begins; 0 when `url` has no scheme.
std::size_t authority_start(std::string_view url) {
  const std::size_t mark = url.find("://");
  return mark == std::string_view::npos ? 0 : mark + 3;
}

// The user name, password and host with its port: from after "scheme://" to the path.
std::string_view authority(std::string_view url) {
  const std::size_t start = authority_start(url);
  const std::size_t end = url.find('/', start);
  return url.substr(start, end == std::string_view::npos ? url.npos : end - start);
}

// The host and port of an authority, after the credentials that may stand before them.
std::string_view host_part(std::string_view authority) {
  const std::size_t at = authority.rfind('@');
  return at == std::string_view::npos ? authority : authority.substr(at + 1);
}

}  // namespace

std::string pick_source(std::string_view chosen, std::string_view remembered) {
  if (!chosen.empty()) return std::string(chosen);
  // Read at each fetch, so that the window follows a variable set while it runs.
  if (const char* variable = std::getenv(kSourceVariable); variable != nullptr && *variable) {
    return variable;
  }
  if (!remembered.empty()) return std::string(remembered);
  return std::string(kDefaultSource);
}

std::optional<std::string> checked_source(std::string_view url) {
  if (!starts_with_ignoring_case(url, "http://") && !starts_with_ignoring_case(url, "https://")) {
    return std::nullopt;
  }
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '?' || c == '#') return std::nullopt;
  }
  if (host_part(authority(url)).empty()) return std::nullopt;
  std::string checked(url);
  if (checked.back() != '/') checked += '/';
  return checked;
}

std::string refused_source_message(std::string_view url) {
  return "Источник «" + without_credentials(url) +
         "» не годится: нужен адрес http:// или https:// без «?» и «#».";
}

std::string without_credentials(std::string_view url) {
  const std::string_view credentials_and_host = authority(url);
  const std::string_view host = host_part(credentials_and_host);
  const std::size_t start = authority_start(url);
  std::string shown(url.substr(0, start));
  shown += host;
  shown += url.substr(start + credentials_and_host.size());
  return shown;
}

std::string host_of(std::string_view url) { return std::string(host_part(authority(url))); }

std::string query_url(std::string_view source, const Query& query) {
  std::string url(source);
  url += query.product == Product::kReports ? "metar" : "taf";
  url += "?ids=";
  for (std::size_t i = 0; i < query.codes.size(); ++i) {
    if (i > 0) url += ',';
    url += query.codes[i];
  }
  url += "&format=raw";
  if (query.product == Product::kReports && query.hours > 0) {
    url += "&hours=" + std::to_string(query.hours);
  }
  return url;
}

}  // namespace vorlaks::fetch
