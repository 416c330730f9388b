// How a decoding pass fails.
#pragma once

#include <stdexcept>

#include "decoder/text.h"

namespace vorlaks {

// An unguarded step that failed: the pass stops at once and everything already written
// stays. Thrown inside the decoder only; `decode` and `run_pass` turn it into a value.
class DecodeFailure : public std::exception {
 public:
  explicit DecodeFailure(Text message) : message_(std::move(message)) {}
  [[nodiscard]] const Text& message() const noexcept { return message_; }
  [[nodiscard]] const char* what() const noexcept override { return "decoding pass failed"; }

 private:
  Text message_;
};

inline constexpr TextView kDivisionByZero = U"Floating point division by zero";
inline constexpr TextView kInvalidOperation = U"Invalid floating point operation";

// "'A0' is not a valid integer value"
[[nodiscard]] Text not_an_integer_message(TextView piece);
// "'//' is not a valid floating point value"
[[nodiscard]] Text not_a_number_message(TextView piece);

// The text of the error box for a failure message: "." is appended when the message is
// not empty and its last character comes after "." in code order, so a message that
// already ends in "." or ")" is shown unchanged.
[[nodiscard]] Text error_box_text(TextView message);

}  // namespace vorlaks
