#pragma once
// Numbers as the configuration files and the command line write them. Both
// directions ignore the process locale.
#include <cstdint>
#include <string>

// Skips leading characters up to code 32, then an optional sign and either
// "%" binary, "$" hexadecimal or decimal digits, up to the first character
// that does not fit. No digits gives 0; the value wraps modulo 2^32.
int32_t ParseIntText(const std::string& text);

// The longest leading decimal number (sign, digits, point and digits,
// exponent); 0 when there is none. No hex floats, no "inf" or "nan".
float ParseFloatText(const std::string& text);
double ParseDoubleText(const std::string& text);

// "%#.9g" and "%#.17g": trailing zeros and the decimal point are kept.
std::string FormatFloatText(float value);
std::string FormatDoubleText(double value);
