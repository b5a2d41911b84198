/*
 * Converts between numbers and the text stored in INI values. Parsing takes the longest leading
 * number and ignores what follows, so "1.5abc" gives 1.5, and text without a number gives 0
 * instead of an error. Formatting writes a fixed count of significant digits. The real conversions
 * rest on from_chars and to_chars, so the decimal point is '.' in every locale.
 */
#include "engine/startup/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
  return i;
}

// Parses the leading decimal number of text with the grammar
// [sign] digits [. digits] [e [sign] digits]; Real is float or double.
template <typename Real>
Real ParseReal(const std::string& text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  // The sign is taken off here because from_chars does not accept a leading '+'; it is applied
  // again at the end.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while "."
  // is not.
  if (digits == 0) return 0;
  bool negativeExponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    // The exponent belongs to the number only if a digit follows: "2e+" is read as 2.
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    } else {
      negativeExponent = false;
    }
  }
  const char* first = text.data() + start;
  const char* last = text.data() + i;
  Real value = 0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the type's range: overflow gives infinity, underflow zero.
    long double wide = 0;
    // The exponent's sign is only the fallback for when long double cannot hold the number either.
    // The wide value decides better: as a float, 1 with 40 zeros and "e-1" overflows despite its
    // negative exponent.
    bool overflow = !negativeExponent;
    if (std::from_chars(first, last, wide, std::chars_format::general).ec == std::errc{})
      overflow = std::fabs(wide) > 1;
    value = overflow ? std::numeric_limits<Real>::infinity() : 0;
  }
  return negative ? -value : value;
}

// printf's "#" flag on top of to_chars' "%.Ng": keeps the decimal point and
// pads the significant digits with zeros up to the precision.
template <typename Real>
std::string FormatReal(Real value, int precision) {
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision).ptr;
  std::string text(buffer, end);
  if (!std::isfinite(value)) return text;
  std::size_t exponent = text.find('e');
  std::string mantissa = text.substr(0, exponent);
  std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
  // The point and the zeros belong ahead of the exponent: 1e20 at precision 9 comes as "1e+20" and
  // leaves as "1.00000000e+20".
  if (mantissa.find('.') == std::string::npos) mantissa += '.';
  int significant = 0;
  bool started = false;
  for (char c : mantissa) {
    if (!IsDigit(c)) continue;
    // Leading zeros are not significant, so 0.5 counts one digit and gets eight zeros at precision
    // 9: "0.500000000".
    if (c != '0') started = true;
    if (started) ++significant;
  }
  if (!started) significant = 1;  // zero counts its one digit
  mantissa.append(static_cast<std::size_t>(precision > significant ? precision - significant : 0), '0');
  return mantissa + tail;
}

}  // namespace

int32_t ParseIntText(const std::string& text) { return StringToInt(text); }

float ParseFloatText(const std::string& text) { return ParseReal<float>(text); }
double ParseDoubleText(const std::string& text) { return ParseReal<double>(text); }
// 9 digits for a float and 17 for a double are enough to read the same finite value back.
std::string FormatFloatText(float value) { return FormatReal(value, 9); }
std::string FormatDoubleText(double value) { return FormatReal(value, 17); }
