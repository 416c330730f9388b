// The latest reports or forecasts of stations from a source, with saved copies: a query
// asked again within a minute is answered from its copy, and a copy stands in, said to be
// one, when a request fails. The answer is bytes: the caller reads them as it reads a
// bulletin file, so the network is one more way into the same text.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "fetch/request.h"
#include "fetch/saved_copy.h"
#include "fetch/source.h"

namespace vorlaks::fetch {

// The service asks to be polled for the same data at most once a minute.
inline constexpr std::chrono::seconds kRepeatInterval{60};

struct FetchOptions {
  std::string source = std::string(kDefaultSource);    // as `checked_source` gives it
  std::chrono::milliseconds timeout = Limits{}.whole;  // for the whole answer
  std::filesystem::path saved_copies = default_saved_copies_folder();  // empty: none
  // The time now; the system clock when empty.
  std::function<std::chrono::sys_seconds()> clock;
};

struct Answer {
  std::string bytes;                 // the body as the source sent it; empty with HTTP 204
  std::string url;                   // the URL asked, without credentials
  std::chrono::sys_seconds fetched;  // when the source answered, UTC
  long status = 0;                   // its HTTP status: 200, or 204 when it has nothing
  bool saved_copy = false;           // read from the saved copy, not from the source now
};

struct Fetched {
  std::optional<Answer> answer;  // nothing when the request failed and there is no copy
  // Why the request failed, in one Russian line; empty when it did not fail or was not
  // made. A saved copy with a failure stands in for the answer that did not come.
  std::string failure;
  std::chrono::sys_seconds asked;  // when the query was asked
};

// Asks `query` of the source. Within kRepeatInterval of the saved copy's answer, the copy is
// the answer and the source is not asked; else a successful answer is saved.
[[nodiscard]] Fetched fetch(const Query& query, const FetchOptions& options);

}  // namespace vorlaks::fetch
