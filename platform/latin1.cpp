/*
 * Converts between the program's Latin-1 strings and SDL's UTF-8, dropping on the way in whatever
 * is malformed or has no Latin-1 byte.
 */
#include "platform/latin1.h"

namespace {
// Byte 153 stands for the trademark sign, as the fonts draw it.
constexpr unsigned char kTrademarkByte = 153;
constexpr unsigned kTrademarkCode = 0x2122;
}  // namespace

std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c == kTrademarkByte) {
      out += "\xE2\x84\xA2";
    } else {
      // Codes from 0x80 up take two bytes: ä, 0xE4, becomes 0xC3 0xA4.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string Utf8ToLatin1(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = text[i];
    // The top bits of the lead byte tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
      ++i;  // stray or truncated byte
      continue;
    }
    unsigned code = extra == 0 ? c : c & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = text[i + k];
      if ((cc & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (cc & 0x3F);
    }
    // A broken sequence skips one byte only, so a valid character right behind it is still read.
    i += valid ? extra + 1 : 1;
    // Code 153 itself is dropped, since its byte would read as the trademark sign.
    if (valid && code == kTrademarkCode) out.push_back(static_cast<char>(kTrademarkByte));
    else if (valid && code <= 0xFF && code != kTrademarkByte) out.push_back(static_cast<char>(code));
  }
  return out;
}
