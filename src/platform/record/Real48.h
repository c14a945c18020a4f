#pragma once

#include <cstdint>

// The 6-byte real of the stored records: byte 0 the exponent biased by 129 (0 means zero),
// bytes 1 to 5 a 39-bit mantissa without its leading one, the sign in the top bit of byte 5.
double ReadReal48(const uint8_t* bytes);
// Rounds to the nearest 39-bit mantissa; values beyond the type's range saturate, tiny ones
// become zero. An infinite or NaN value has no 6-byte form: refused, false, bytes untouched.
bool WriteReal48(double value, uint8_t* bytes);
// The value as a 6-byte real holds it (the nearest one); what WriteReal48 refuses stays as it is.
double AsReal48(double value);
