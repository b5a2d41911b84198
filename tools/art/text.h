#pragma once
// Lettering with the 5 x 7 font of the sources ("grid char X" blocks).
#include <string>

#include "tools/art/canvas.h"
#include "tools/art/grids.h"

namespace art {

struct TextStyle {
  int Color = 15;
  int ScaleX = 1, ScaleY = 1;
  int Spacing = 1;      // blank columns between letters, before scaling
  int Shadow = kClear;  // drawn one scaled pixel right and down when set
};

// Width in pixels of the text in that style.
int TextWidth(const GridBook& font, const std::string& utf8, const TextStyle& st);
int TextHeight(const TextStyle& st);
void DrawText(Canvas& c, const GridBook& font, int x, int y, const std::string& utf8, const TextStyle& st);
// Centred on column cx.
void DrawTextCentred(Canvas& c, const GridBook& font, int cx, int y, const std::string& utf8,
                     const TextStyle& st);

}  // namespace art
