/*
 * Changes case, trims, parses integers, and searches, cuts and replaces in strings of single
 * bytes, independent of the locale. The functions share no state and leave the caller's text
 * unchanged. Positions count from 1, with 0 for not found, and counts beyond the text give shorter
 * results instead of an exception. Both integer functions run the same parser, so they agree on
 * what a number is.
 */
#include "platform/text.h"

#include <algorithm>

namespace {
// Without the cast, bytes from 0x80 up would be negative where char is signed, and count as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::size_t Count(const std::string& text, int count) {
  return static_cast<std::size_t>(std::clamp<long long>(count, 0, static_cast<long long>(text.size())));
}
}  // namespace

std::string UpperString(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string UpperText(std::string text) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Latin-1 small letters lie 0x20 above their capitals: 0xE4 becomes 0xC4. 0xF7 is the division
    // sign, and 0xFF has no capital in Latin-1.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
  }
  return text;
}

std::string LowerString(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The space stays in the result: "ab cd" gives "ab ".
std::string LeadingWord(const std::string& text) {
  const std::size_t space = text.find(' ');
  return space == std::string::npos ? text : text.substr(0, space + 1);
}

// The result points into the caller's characters and must not outlive them.
std::string_view TrimView(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string TrimString(const std::string& text) { return std::string(TrimView(text)); }

namespace {

// The integer syntax of StringToInt; `digits` counts the digits it read.
std::int32_t ReadInt(const std::string& text, std::size_t& digits) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // The sign comes before the base prefix: "-$1F" is -(1 * 16 + 15) = -31.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint32_t base = 10;
  if (i < text.size() && text[i] == '%') base = 2, ++i;
  else if (i < text.size() && text[i] == '$') base = 16, ++i;
  std::uint32_t value = 0;
  digits = 0;
  for (; i < text.size(); ++i, ++digits) {
    char c = text[i];
    std::uint32_t digit;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
    else break;
    // Ends the number at a digit too large for the base: "%102" gives 2, with two digits read.
    if (digit >= base) break;
    value = value * base + digit;  // wraps modulo 2^32
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t StringToInt(const std::string& text) {
  std::size_t digits = 0;
  return ReadInt(text, digits);
}

// Tells "0" from "abc", which both convert to 0; a lone sign or prefix is no number.
bool StartsWithInt(const std::string& text) {
  std::size_t digits = 0;
  ReadInt(text, digits);
  return digits > 0;
}

int FindSubstring(const std::string& text, const std::string& part, int start) {
  std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
  if (from > text.size()) return 0;
  std::size_t at = text.find(part, from);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string SubstringAt(const std::string& text, int start, int count) {
  if (start < 1) {
    // With start -1 and count 4, two places lie before the text, leaving 2 characters from
    // position 1.
    if (count >= 0) count = std::max(0, count + start - 1);  // the part before the text is empty
    start = 1;
  }
  std::size_t from = static_cast<std::size_t>(start - 1);
  if (from >= text.size()) return "";
  return count < 0 ? text.substr(from) : text.substr(from, static_cast<std::size_t>(count));
}

std::string LeftPart(const std::string& text, int count) { return text.substr(0, Count(text, count)); }

std::string SliceString(const std::string& text, int count) {
  return text.substr(text.size() - Count(text, count));
}

std::string ReplaceInString(const std::string& text, const std::string& from, const std::string& to) {
  // An empty match would never move pos, and the loop would not end.
  if (from.empty()) return text;
  std::string out;
  std::size_t pos = 0;
  // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  for (std::size_t at; (at = text.find(from, pos)) != std::string::npos; pos = at + from.size())
    out.append(text, pos, at - pos).append(to);
  return out.append(text, pos, std::string::npos);
}

std::string StringFromCharCode(int code) { return std::string(1, static_cast<char>(code & 255)); }
