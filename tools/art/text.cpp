/*
 * Draws a line of text with glyphs looked up as "char " plus the letter. Measuring and drawing
 * both count the keys that Letters cuts from the UTF-8 string, so TextWidth agrees with the
 * advance DrawText makes.
 */
#include "tools/art/text.h"

#include <algorithm>
#include <vector>

namespace art {

namespace {

// Splits UTF-8 text into the keys of the font, capitals for small letters.
std::vector<std::string> Letters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char ch = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence: 0xC3 >> 5 is 6, so "ä" takes two bytes.
    size_t n = ch < 0x80 ? 1 : (ch >> 5) == 6 ? 2 : (ch >> 4) == 14 ? 3 : 4;
    std::string k = s.substr(i, n);
    i += n;
    if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z')
      k[0] = static_cast<char>(k[0] - 'a' + 'A');
    else if (k == "ä")
      k = "Ä";
    else if (k == "ö")
      k = "Ö";
    else if (k == "ü")
      k = "Ü";
    out.push_back(k);
  }
  return out;
}

}  // namespace

int TextWidth(const GridBook&, const std::string& utf8, const TextStyle& st) {
  int n = static_cast<int>(Letters(utf8).size());
  if (n == 0) return 0;
  // No gap follows the last letter: three letters at spacing 1 and ScaleX 2 give (15 + 2) * 2 =
  // 34.
  return (n * 5 + (n - 1) * st.Spacing) * st.ScaleX;
}

int TextHeight(const TextStyle& st) { return 7 * st.ScaleY; }

void DrawText(Canvas& c, const GridBook& font, int x, int y, const std::string& utf8, const TextStyle& st) {
  for (const std::string& k : Letters(utf8)) {
    std::string name = "char " + k;
    if (font.Has(name)) {
      Canvas g = font.Get(name);
      // The shadow goes down first so that the letter covers it. Its offset stops at 2 pixels,
      // however large the scale.
      if (st.Shadow != kClear) {
        Canvas s = g;
        s.Silhouette(st.Shadow);
        c.BlitScaled(s, x + std::min(st.ScaleX, 2), y + std::min(st.ScaleY, 2), st.ScaleX, st.ScaleY);
      }
      g.Silhouette(st.Color);
      c.BlitScaled(g, x, y, st.ScaleX, st.ScaleY);
    }
    // A character without a glyph still advances, leaving a blank cell.
    x += (5 + st.Spacing) * st.ScaleX;
  }
}

void DrawTextCentred(Canvas& c, const GridBook& font, int cx, int y, const std::string& utf8,
                     const TextStyle& st) {
  DrawText(c, font, cx - TextWidth(font, utf8, st) / 2, y, utf8, st);
}

}  // namespace art
