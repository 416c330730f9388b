#include "fields.h"

namespace vorlaks {

void join_continuation(Text& report, TextView line) {
  report += U' ';
  report += trimmed(line);
}

}  // namespace vorlaks
