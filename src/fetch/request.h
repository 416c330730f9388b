// One GET request over http or https with libcurl, within the limits a desktop program and a
// script can live with, and every way it can fail told as one Russian line.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace vorlaks::fetch {

struct Limits {
  std::chrono::milliseconds connect{10'000};  // to set up the connection
  std::chrono::milliseconds whole{30'000};    // for the whole answer, connection included
  std::size_t max_bytes = std::size_t{16} << 20;
  long max_redirects = 3;  // each to http or https only
};

struct HttpAnswer {
  long status = 0;   // 200, 204, ...: a status below 300
  std::string body;  // at most Limits::max_bytes
};

struct RequestOutcome {
  std::optional<HttpAnswer> answer;  // nothing when the request failed
  std::string failure;               // why, when it failed: one line in Russian
};

// GETs `url` (http or https) with the User-Agent "Vorlaks/VERSION", https certificates
// verified. A failure is a value, never an exception: no connection, a timeout, an HTTP
// status of 300 or more, an answer larger than `limits.max_bytes`, one cut in the middle,
// more redirects than allowed or one to another protocol, a certificate that does not verify.
// Messages name the host of `url`, never its credentials. Safe to call from several threads.
[[nodiscard]] RequestOutcome request(const std::string& url, const Limits& limits);

}  // namespace vorlaks::fetch
