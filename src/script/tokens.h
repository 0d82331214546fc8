// Value tokens: the words of a script line that stand for numbers.
//
// A token is a plain number ("12", "-3.5"), a game variable ("hx", "lv"), a
// field of a named object ("e!hp!3"), a random number ("r!1!6") or a
// combination ("a>hx-40", "x*100"). The first two characters select the form.
#pragma once
#include <cstdint>
#include <string_view>

// Deepest nesting of combined tokens ("a>a>...", "x*", the random bounds);
// a token nested deeper gives 0.
inline constexpr int32_t kMaxTokenDepth = 32;

// The value of a token as a 32-bit float; 0 for anything that is neither a
// known form nor a number.
float EvalToken(std::string_view token);

// The operand conversions shared by the conditions and the statements:
//   TokenInt: the token's value truncated toward zero (saturating; NaN gives 0).
//   WordInt:  the word read as a plain decimal integer (sign, digits); no token
//             forms ("hx" gives 0).
//   WordFloat: the word read as a plain decimal number; 0 when it is none.
int32_t TokenInt(std::string_view token);
int32_t WordInt(std::string_view word);
float WordFloat(std::string_view word);
