#pragma once
// TrueType fonts rendered into glyph pictures; text is Latin-1 (byte 153 is the
// trademark sign, as on Windows).
#include <memory>
#include <string>

class TImageFont;

// Style bit: glyph pictures are scaled smoothly; without it, nearest neighbour.
constexpr int SMOOTHFONT = 4;

// A TrueType file (or "incbin::" name) at a pixel size; null on failure.
std::shared_ptr<TImageFont> LoadImageFont(const std::string& url, int pixelSize, int style = SMOOTHFONT);
// A font for rows of lineHeight pixels: the largest pixel size at which the
// ink of every character (accents, descenders) fits one row, and text drawn at
// y inks only rows y .. y + lineHeight - 1. Its TextHeight is lineHeight.
std::shared_ptr<TImageFont> LoadImageFontInLine(const std::string& url, int lineHeight, int style = SMOOTHFONT);
void SetImageFont(const std::shared_ptr<TImageFont>& font);
std::shared_ptr<TImageFont> GetImageFont();

// In font pixels (the scale does not change them); 0 without a font.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
