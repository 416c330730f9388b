#include "request.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

#include "source.h"
#include "vorlaks/version.h"

namespace vorlaks::fetch {

namespace {

// libcurl's global state is set up once for the process, before the first request from
// whichever thread makes it.
void set_up_curl() {
  static const bool ready = [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("libcurl cannot be set up");
    }
    return true;
  }();
  (void)ready;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// The body as it arrives, refused as soon as it would pass the limit: memory never holds
// more than the limit, whatever the source sends or announces.
struct Body {
  std::string bytes;
  std::size_t limit = 0;
  bool too_large = false;
};

std::size_t take_bytes(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<Body*>(user);
  const std::size_t n = size * count;  // libcurl's `size` is always 1
  if (n > body.limit - body.bytes.size()) {
    body.too_large = true;
    return 0;  // ends the transfer with CURLE_WRITE_ERROR
  }
  body.bytes.append(data, n);
  return n;
}

// Seconds as the messages write them: "30 с", "0,5 с".
std::string seconds_text(std::chrono::milliseconds limit) {
  const long long ms = limit.count();
  std::string text = std::to_string(ms / 1000);
  if (const long long rest = ms % 1000; rest != 0) {
    std::string fraction = std::to_string(1000 + rest).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += ',' + fraction;
  }
  return text + " с";
}

std::string megabytes_text(std::size_t bytes) { return std::to_string(bytes >> 20) + " МБ"; }

// The meaning of the HTTP statuses a source is known to answer when it will not.
std::string status_meaning(long status) {
  switch (status) {
    case 400:
      return " (неверный запрос)";
    case 403:
      return " (доступ запрещён)";
    case 404:
      return " (не найдено)";
    case 429:
      return " (слишком много запросов, повторите позже)";
    case 500:
      return " (ошибка сервера)";
    case 502:
    case 503:
    case 504:
      return " (сервер недоступен)";
    default:
      return "";
  }
}

std::string failure_text(CURLcode code, const std::string& host, const Limits& limits) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "Нет связи с " + host + ": адрес не найден.";
    case CURLE_COULDNT_CONNECT:
      return "Нет связи с " + host + ": соединение не установлено.";
    case CURLE_OPERATION_TIMEDOUT:
      return "Нет связи с " + host + ": ответа нет за " + seconds_text(limits.whole) + ".";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "Сертификат " + host + " не прошёл проверку: ответ отвергнут.";
    case CURLE_SSL_CONNECT_ERROR:
      return "Нет защищённого соединения с " + host + ".";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Источник " + host + " перенаправляет запрос больше " +
             std::to_string(limits.max_redirects) + " раз: ответ отвергнут.";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "Источник " + host +
             " перенаправил запрос на адрес не http и не https: ответ отвергнут.";
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR:  // only the body's limit stops a write
      return "Ответ " + host + " больше " + megabytes_text(limits.max_bytes) + ": отвергнут.";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
      return "Ответ " + host + " оборван на середине.";
    case CURLE_GOT_NOTHING:
      return "Источник " + host + " закрыл соединение, не ответив.";
    default:
      return "Нет связи с " + host + " (ошибка libcurl " + std::to_string(static_cast<int>(code)) +
             ").";
  }
}

}  // namespace

RequestOutcome request(const std::string& url, const Limits& limits) {
  set_up_curl();
  const std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
  if (!handle) throw std::runtime_error("libcurl cannot start a request");
  CURL* const curl = handle.get();
  const std::string agent = std::string("Vorlaks/") + kVersion;
  Body body;
  body.limit = limits.max_bytes;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
  // A source and every redirect are http or https: never file://, never anything else.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.max_redirects);
  // A certificate that does not verify is an error, never a warning.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.whole.count()));
  // An announced length past the limit is refused before the body comes.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
  // Timeouts without signals: the window asks from a thread of its own.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &take_bytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);

  const CURLcode code = curl_easy_perform(curl);
  const std::string host = host_of(url);
  if (body.too_large) return {std::nullopt, failure_text(CURLE_FILESIZE_EXCEEDED, host, limits)};
  if (code != CURLE_OK) return {std::nullopt, failure_text(code, host, limits)};
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 300 || status < 200) {
    return {std::nullopt, "Источник " + host + " ответил HTTP " + std::to_string(status) +
                              status_meaning(status) + "."};
  }
  return {HttpAnswer{status, std::move(body.bytes)}, {}};
}

}  // namespace vorlaks::fetch
