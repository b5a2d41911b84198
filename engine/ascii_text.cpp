/*
 * Changes letter case and trims text, using the platform helpers except for lower-casing, which
 * touches A to Z here.
 */
#include "engine/ascii_text.h"

#include <utility>

#include "platform/text.h"

std::string UpperAscii(std::string text) { return UpperString(std::move(text)); }

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string TrimBlanks(const std::string& text) { return TrimString(text); }
