// Maths in degrees, the checked float-to-int conversion and locale-free parsing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

float SinD(float deg);
float CosD(float deg);
float ATan2D(float y, float x);  // arc tangent of y over x, in degrees

// Truncates toward zero; saturates at the int32 range; NaN gives 0.
int32_t ToInt(float v);
int32_t ToInt(double v);

// The leading integer of a text (optional blanks, sign, digits); 0 when there
// is none; saturates.
int32_t ParseLeadingInt(std::string_view s);
// The leading decimal number (sign, digits, point, digits, exponent); 0 when
// there is none.
float ParseLeadingFloat(std::string_view s);

int Sgn(float v);

// a + b held to the int32 range (for counters that data or scripts may have
// set near a limit).
int32_t AddSaturated(int32_t a, int32_t b);

}  // namespace pf
