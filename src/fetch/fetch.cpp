/*
 * Answers a query from a recent copy on disk, else from the network, else from an older copy, and
 * reports which through `saved_copy` and `failure`. A successful network answer replaces the copy
 * for later calls.
 */
#include "fetch.h"

namespace vorlaks::fetch {

namespace {

Answer from_copy(SavedCopy&& copy) {
  return Answer{std::move(copy.bytes), std::move(copy.url), copy.fetched, copy.status, true};
}

}  // namespace

Fetched fetch(const Query& query, const FetchOptions& options) {
  const auto now = [&options] {
    return options.clock
               ? options.clock()
               : std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  };
  const std::string url = query_url(options.source, query);
  const std::string shown = without_credentials(url);
  std::optional<std::filesystem::path> file;
  if (!options.saved_copies.empty()) file = options.saved_copies / saved_copy_name(url);
  std::optional<SavedCopy> copy;
  // The file name is derived from the full URL, but the copy holds the URL without credentials, so
  // `shown` is what it is compared with.
  if (file) copy = read_saved_copy(*file);
  // A copy of another URL that shares the name is no copy of this one.
  if (copy && copy->url != shown) copy.reset();

  const std::chrono::sys_seconds asked = now();
  // A copy 59 s old is reused, one of 60 s is not. Without the first comparison, a copy stamped in
  // the future would give a negative age and hold off requests until the clock caught up.
  if (copy && copy->fetched <= asked && asked - copy->fetched < kRepeatInterval) {
    return {from_copy(std::move(*copy)), {}, asked};
  }

  Limits limits;
  limits.whole = options.timeout;
  RequestOutcome outcome = request(url, limits);
  if (!outcome.answer) {
    if (copy) return {from_copy(std::move(*copy)), std::move(outcome.failure), asked};
    return {std::nullopt, std::move(outcome.failure), asked};
  }
  Answer answer{std::move(outcome.answer->body), shown, now(), outcome.answer->status, false};
  // Saving comes before the move below, which empties `answer`.
  if (file) save_copy(*file, SavedCopy{answer.fetched, answer.status, shown, answer.bytes});
  return {std::move(answer), {}, asked};
}

}  // namespace vorlaks::fetch
