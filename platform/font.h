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
void SetImageFont(const std::shared_ptr<TImageFont>& font);
std::shared_ptr<TImageFont> GetImageFont();

// In font pixels (the scale does not change them); 0 without a font.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
