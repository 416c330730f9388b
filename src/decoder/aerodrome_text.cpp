/*
 * Lets the full mode's line writers fill a fresh Line, then copies it into a Text, since the Line
 * ends with the call.
 */
#include "decoder/aerodrome_text.h"

#include "decoder/full/aerodrome_lines.h"

namespace vorlaks {

Text aerodrome_sentence(const Aerodrome& aerodrome) {
  Line line;
  aerodrome_line(aerodrome, line);
  return Text(TextView(line));
}

Text utc_offset_text(std::chrono::seconds offset) {
  Line line;
  append_utc_offset(line, offset);
  return Text(TextView(line));
}

Text runway_end_name(TextView identifier) {
  Line line;
  append_runway_end(line, identifier);
  return Text(TextView(line));
}

}  // namespace vorlaks
