// The integer and floating-point conversions against references built on the C library
// (strtoll, strtoull, strtod, printf) and a regular expression of the number forms,
// plus the integer texts and the arithmetic helpers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <regex>
#include <string>

#include "decoder/failure.h"
#include "decoder/text.h"
#include "fuzz_check.h"

namespace {

using vorlaks::Text;
using vorlaks::TextView;
using vorlaks::fuzz::check;
using vorlaks::fuzz::fail;

// Longer texts are checked for crashes only: the regular expression recurses per character.
constexpr std::size_t kReferenceLimit = 200;

// A byte as a character: ASCII as it is; the others become digits of other scripts
// (Arabic-Indic, full-width), which must never pass for digits.
char32_t character(std::uint8_t b) {
  if (b < 0x80) return b;
  return (b & 0x10) != 0 ? static_cast<char32_t>(0xFF10 + (b & 0x0F))
                         : static_cast<char32_t>(0x0660 + (b & 0x0F));
}

std::optional<std::string> ascii(TextView t) {
  std::string s;
  for (char32_t c : t) {
    if (c >= 0x80) return std::nullopt;
    s.push_back(static_cast<char>(c));
  }
  return s;
}

bool all_of_class(std::string_view s, int (*is_class)(int)) {
  for (char c : s) {
    if (is_class(static_cast<unsigned char>(c)) == 0) return false;
  }
  return !s.empty();
}

// Leading spaces; a signed decimal within 32 bits, or "$", "0x", "0X", "x", "X" and at most
// eight bytes' worth of hexadecimal digits read as a 32-bit pattern; nothing after.
std::optional<std::int32_t> reference_int(TextView t) {
  const auto a = ascii(t);
  if (!a) return std::nullopt;
  std::string_view s = *a;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  for (std::string_view lead : {"$", "0x", "0X", "x", "X"}) {
    if (!s.starts_with(lead)) continue;
    const std::string digits(s.substr(lead.size()));
    if (!all_of_class(digits, ::isxdigit)) return std::nullopt;
    errno = 0;
    const unsigned long long v = std::strtoull(digits.c_str(), nullptr, 16);
    if (errno == ERANGE || v > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  }
  std::string_view digits = s;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (!all_of_class(digits, ::isdigit)) return std::nullopt;
  const std::string number(s);
  errno = 0;
  const long long v = std::strtoll(number.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

void check_int(TextView t) {
  const std::optional<std::int32_t> got = vorlaks::try_to_int(t);
  try {
    const std::int32_t thrown = vorlaks::to_int(t);
    check(got && *got == thrown, "to_int and try_to_int disagree", t);
  } catch (const vorlaks::DecodeFailure& f) {
    check(!got && f.message() == vorlaks::not_an_integer_message(t), "to_int's failure is wrong",
          t);
  }
  if (t.size() > kReferenceLimit) return;
  check(got == reference_int(t), "try_to_int differs from strtoll", t);
}

// A separator that cannot be taken for a digit, a sign, an exponent or a space; the
// others make the written forms ambiguous, and the reference leaves them out.
bool plain_separator(char32_t s) {
  return !(s >= U'0' && s <= U'9') && s != U'+' && s != U'-' && s != U'e' && s != U'E' && s != U' ';
}

// The floating-point forms with `.` standing for the decimal separator.
bool matches_float_form(const std::string& s) {
  static const std::regex form(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *)");
  return std::regex_match(s, form);
}

void check_double(TextView t, char32_t separator) {
  const std::optional<double> got = vorlaks::try_to_double(t, separator);
  try {
    const double thrown = vorlaks::to_double(t, separator);
    check(got && std::memcmp(&*got, &thrown, sizeof thrown) == 0,
          "to_double and try_to_double disagree", t);
  } catch (const vorlaks::DecodeFailure& f) {
    check(!got && f.message() == vorlaks::not_a_number_message(t), "to_double's failure is wrong",
          t);
  }
  if (t.size() > kReferenceLimit) return;
  // The reference sees the separator as "."; a "." that is not the separator is a stranger.
  Text swapped(t);
  for (char32_t& c : swapped) {
    if (c == separator) {
      c = U'.';
    } else if (c == U'.') {
      c = U'#';
    }
  }
  if (!plain_separator(separator)) return;
  const auto a = ascii(swapped);
  if (!a || !matches_float_form(*a)) {
    check(!got, "a text outside the number forms converts", t);
    return;
  }
  errno = 0;
  const double want = std::strtod(a->c_str(), nullptr);
  if (std::isinf(want)) {
    check(!got, "a number too large for a double converts", t);
    return;
  }
  check(got.has_value(), "a number in the forms does not convert", t);
  const bool negative =
      a->find('-') != std::string::npos && a->find('-') < a->find_first_of("0123456789.");
  if (std::fabs(want) < DBL_MIN) {
    // Too small for a normal double: the exact subnormal, or zero of the written sign.
    const bool zero = *got == 0 && std::signbit(*got) == negative;
    check(*got == want || zero, "a tiny number is neither its value nor zero", t);
    return;
  }
  check(*got == want, "try_to_double differs from strtod", t);
}

// Plain decimal digits of an integral double, as printf writes them; zero has no sign.
std::string printf_integer(double x) {
  if (x == 0) return "0";
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", x);
  return buffer;
}

void check_numbers(FuzzedDataProvider& in) {
  const auto n = in.ConsumeIntegral<std::int64_t>();
  const std::string decimal = std::to_string(n);
  check(vorlaks::integer_text(n) == Text(decimal.begin(), decimal.end()),
        "integer_text of a 64-bit value", vorlaks::integer_text(n));
  if (n >= INT32_MIN && n <= INT32_MAX) {
    check(vorlaks::try_to_int(vorlaks::integer_text(n)) == static_cast<std::int32_t>(n),
          "an integer does not read back", vorlaks::integer_text(n));
  }

  const auto x = in.ConsumeFloatingPoint<double>();
  double raw = 0;
  const auto bits = in.ConsumeIntegral<std::uint64_t>();
  std::memcpy(&raw, &bits, sizeof raw);  // any pattern: NaNs, infinities, subnormals
  for (double v : {x, raw}) {
    if (!std::isfinite(v)) {
      check(!vorlaks::try_integer_text(v) && !vorlaks::try_tens_text(v),
            "a non-finite value has a text");
      try {
        static_cast<void>(vorlaks::integer_text(v));
        fail("integer_text of a non-finite value did not fail");
      } catch (const vorlaks::DecodeFailure& f) {
        check(f.message() == vorlaks::kInvalidOperation, "wrong failure for a non-finite value",
              f.message());
      }
      continue;
    }
    const double whole = vorlaks::truncate(v);
    check(whole == std::trunc(v), "truncate is not toward zero");
    const std::string digits = printf_integer(whole);
    const Text want(digits.begin(), digits.end());
    check(vorlaks::integer_text(whole) == want, "integer_text differs from printf", want);
    check(vorlaks::tens_text(whole) == (want == U"0" ? want : want + U"0"), "tens_text", want);

    const double r = vorlaks::round_half_even(v);
    check(r == std::trunc(r) && std::fabs(r - v) <= 0.5, "round_half_even is not to nearest");
    if (std::fabs(r - v) == 0.5) check(std::fmod(r, 2) == 0, "a half is not rounded to even");

    const double d = in.ConsumeBool() ? 0.0 : in.ConsumeFloatingPoint<double>();
    try {
      const double q = vorlaks::divide(v, d);
      check(d != 0 && (q == v / d || std::isnan(q)), "divide is not division");
    } catch (const vorlaks::DecodeFailure& f) {
      check(
          d == 0 && f.message() == (v == 0 ? vorlaks::kInvalidOperation : vorlaks::kDivisionByZero),
          "divide failed wrongly", f.message());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the decimal separator; the rest is the text.
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  Text text;
  for (std::size_t i = 1; i < size; ++i) text.push_back(character(data[i]));

  check_int(text);
  const char32_t separator = pick % 4 == 0 ? U',' : (pick % 4 == 1 ? character(pick) : U'.');
  check_double(text, separator);
  if (plain_separator(separator) && separator != U',' && text.find(U',') == Text::npos) {
    // The same number written with a comma converts alike under a comma separator.
    Text comma(text);
    for (char32_t& c : comma) c = c == separator ? U',' : c;
    const auto a = vorlaks::try_to_double(text, separator);
    const auto b = vorlaks::try_to_double(comma, U',');
    check(a == b || (a && b && std::isnan(*a) && std::isnan(*b)), "the separator changes the value",
          text);
  }

  FuzzedDataProvider in(data, size);
  check_numbers(in);
  return 0;
}
