// Text and number operations of the programs.  Positions count from 1; a
// failed search gives 0.  Byte-wise operations count bytes, the K-forms count
// a two-byte CP932 character as one.
#pragma once

#include <cstdint>
#include <source_location>

#include "platform/sjis.h"

namespace pf {

// Byte-wise.
float PF_LEN(const Sjis& s);
Sjis PF_LEFT(const Sjis& s, float n);
Sjis PF_RIGHT(const Sjis& s, float n);
Sjis PF_MID(const Sjis& s, float start);
Sjis PF_MID(const Sjis& s, float start, float n);
float PF_INSTR(const Sjis& s, const Sjis& find);
float PF_INSTR(float start, const Sjis& s, const Sjis& find);

// Character-wise.
float PF_KLEN(const Sjis& s);
Sjis PF_KLEFT(const Sjis& s, float n);
Sjis PF_KRIGHT(const Sjis& s, float n);
Sjis PF_KMID(const Sjis& s, float start);
Sjis PF_KMID(const Sjis& s, float start, float n);
float PF_KINSTR(const Sjis& s, const Sjis& find);
float PF_KINSTR(float start, const Sjis& s, const Sjis& find);

Sjis PF_CHR(float code, std::source_location where = std::source_location::current());
float PF_ASC(const Sjis& s, std::source_location where = std::source_location::current());

// The number at the start of the text: leading blanks, a sign, digits, a
// point, digits and an exponent; no number gives 0.
float PF_VAL(const Sjis& s);
// Number to text: a blank before a number that is not negative, "-" before a
// negative one.  Integers without a point; other values with up to seven
// significant digits, a zero before the point and no trailing zeros.
Sjis PF_STR(float v);
inline Sjis PF_STR_COMPUTED(float v) { return PF_STR(v); }

float PF_INT(float v);  // largest integer not above v
float PF_ATN(float v);  // arctangent in radians
float PF_POW(float a, float b);
inline void PF_SWAP(float& a, float& b) { float t = a; a = b; b = t; }

// Checked conversion to a 32-bit integer: rounds to nearest (halves away from
// zero); NaN or a value outside the range is an overflow failure.
std::int32_t PF_TO_INT32(float v, std::source_location where = std::source_location::current());
// Saturating conversion for integer arguments (colours, widths): rounds to
// nearest; NaN gives 0.  Never undefined behaviour.
std::int32_t to_int_saturated(float v);
// Throws a division-by-zero failure when d is 0.
void PF_CHECK_ZERO_DIVISOR(float d, std::source_location where = std::source_location::current());
// a / b, failing on a zero divisor.
float DIV(float a, float b, std::source_location where = std::source_location::current());

}  // namespace pf
