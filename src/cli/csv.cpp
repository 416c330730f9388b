/*
 * Turns one decoded observation into one line of CSV, writing the bytes straight into the output's
 * buffer. `put_csv_row` goes through the columns in the order of `kCsvHeader`; text columns go
 * through `put_csv_field`, which quotes and encodes them, and numbers go to the output directly.
 * The writers that take a `dest` pointer check no bounds: the caller states the most bytes they
 * can need, they write from `dest` on and return the new end, and each one continues where the
 * last stopped. A missing value writes nothing between its two commas, so the later columns keep
 * their places.
 */
#include "csv.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "cli/values_json.h"
#include "reports/encoding.h"

namespace vorlaks::cli {

namespace {

using namespace std::chrono;

// The longest time a row gives: a year of up to five digits with its sign, "-MM-DDThh:mmZ".
constexpr std::size_t kTimeRoom = 24;

// Spaces are not in the set, so weather groups joined with spaces stay unquoted: -SHRA BR is
// written bare, while a text holding A,B gets quotes.
bool needs_quotes(TextView text) { return text.find_first_of(U",\"\r\n") != TextView::npos; }

// `n`, at least `width` digits with leading zeros; `n` is not negative.
char* put_digits(char* dest, int n, int width) {
  // Sixteen characters hold any `int`, so `to_chars` cannot run out of room and its error code is
  // not looked at.
  std::array<char, 16> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  // `count` starts at the digits already made, so only the shortfall is padded: 7 at width 2 gives
  // one zero and then 07. A number longer than `width` skips the loop and is written whole, as
  // 12345 at width 4 is.
  for (auto count = written.ptr - digits.data(); count < width; ++count) *dest++ = '0';
  for (const char* d = digits.data(); d != written.ptr; ++d) *dest++ = *d;
  return dest;
}

// Treats a single text as a field of one piece, so it shares the quoting rules of joined fields.
// The span points at the parameter itself, which stays alive because the lambda is used before
// this function returns.
void put_field(Output& out, TextView text) {
  const std::span<const TextView> pieces(&text, 1);
  out.put_written(csv_field_room(1, text.size()),
                  [&](char* dest) { return put_csv_field(dest, pieces); });
}

// The test asks whether there is a value, not whether it is nonzero: a wind direction of 0 is
// written as 0, and only an absent value leaves the field empty.
void put_optional(Output& out, const std::optional<int>& value) {
  if (value) out.put_integer(*value);
}

// The same rule for values with a fraction; the type of the value picks the overload, and with it
// the decimal form.
void put_optional(Output& out, const std::optional<double>& value) {
  if (value) out.put_decimal(*value);
}

}  // namespace

// Makes two passes over the pieces, since the opening quote comes before all of them and a comma
// in the last piece is enough to require it. No pieces at all give an empty field.
char* put_csv_field(char* dest, std::span<const TextView> pieces) {
  bool quoted = false;
  for (const TextView piece : pieces) quoted = quoted || needs_quotes(piece);
  if (quoted) *dest++ = '"';
  bool first = true;
  for (const TextView piece : pieces) {
    // The space goes before every piece but the first, so none trails at the end; it is the one
    // byte per piece that `csv_field_room` counts.
    if (!first) *dest++ = ' ';
    first = false;
    for (const char32_t c : piece) {
      // Writes the extra quote only; the character itself follows from `put_utf8`, which makes
      // two. This needs no test of `quoted`, because a piece holding a quote has already set it.
      if (c == U'"') *dest++ = '"';
      dest = put_utf8(dest, c);
    }
  }
  if (quoted) *dest++ = '"';
  return dest;
}

char* put_utc_minute(char* dest, sys_seconds time) {
  // `floor` rounds towards the past, also for times before 1970, so `time - date` is never
  // negative and the clock always lies within 00:00 to 23:59. A plain cast would round such times
  // up to the following day.
  const sys_days date = floor<days>(time);
  const year_month_day ymd(date);
  const hh_mm_ss clock(time - date);
  const int year = static_cast<int>(ymd.year());
  // The sign is written apart because `put_digits` takes no negative numbers and pads to its left:
  // year -5 becomes -0005.
  if (year < 0) *dest++ = '-';
  dest = put_digits(dest, std::abs(year), 4);
  *dest++ = '-';
  dest = put_digits(dest, static_cast<int>(static_cast<unsigned>(ymd.month())), 2);
  *dest++ = '-';
  dest = put_digits(dest, static_cast<int>(static_cast<unsigned>(ymd.day())), 2);
  *dest++ = 'T';
  dest = put_digits(dest, static_cast<int>(clock.hours().count()), 2);
  *dest++ = ':';
  // The seconds are dropped, not rounded: 18:30:59 gives 18:30Z.
  dest = put_digits(dest, static_cast<int>(clock.minutes().count()), 2);
  *dest++ = 'Z';
  return dest;
}

// Each comma is written outside the conditions around it, so a row always has 14 commas and 15
// fields, whatever the report lacks. A column added or moved here needs the same change in
// `kCsvHeader`, since nothing else ties the two together.
void put_csv_row(Output& out, TextView station, const ReportValues& values, TextView report,
                 sys_days reference) {
  put_field(out, station);
  out.put(",");
  // When no date and time can be worked out for the report, the field stays empty and the rest of
  // the row is still written.
  if (const std::optional<sys_seconds> time = observation_time(values.time, reference)) {
    out.put_written(kTimeRoom, [&](char* dest) { return put_utc_minute(dest, *time); });
  }
  out.put(",");
  put_field(out, values.type);
  out.put(",");
  put_optional(out, values.wind.direction);
  out.put(",");
  // The first test is for presence and the second reads the value, so a wind known to be steady
  // gives false, while a report that does not say gives an empty field.
  if (values.wind.variable) out.put(*values.wind.variable ? "true" : "false");
  out.put(",");
  put_optional(out, values.wind.speed);
  out.put(",");
  put_optional(out, values.wind.gust);
  out.put(",");
  put_optional(out, values.visibility.metres);
  out.put(",");
  // The name of no bound is an empty view without characters to copy.
  if (const std::string_view bound = bound_name(values.visibility.bound); !bound.empty()) {
    out.put(bound);
  }
  out.put(",");
  put_optional(out, ceiling(values));
  out.put(",");
  put_optional(out, values.temperature);
  out.put(",");
  put_optional(out, values.dew_point);
  out.put(",");
  put_optional(out, values.pressure);
  out.put(",");
  // The room has to be known before writing, so the characters of all groups are added up first.
  // For -SHRA and BR that is 5 + 2 = 7 characters in 2 pieces, giving 4 * 7 + 2 + 2 = 32 bytes, of
  // which 8 are used. The groups are then written in place, without building a joined text.
  std::size_t characters = 0;
  for (const TextView group : values.weather) characters += group.size();
  out.put_written(csv_field_room(values.weather.size(), characters),
                  [&](char* dest) { return put_csv_field(dest, values.weather); });
  out.put(",");
  put_field(out, report);
  out.put("\r\n");
}

}  // namespace vorlaks::cli
