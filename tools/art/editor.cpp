// The level editor's pictures: the item cells of Data/Graphics/Enemies/Enemies.png
// and the embedded hexadecimal digits.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/art/context.h"

namespace art {

// The opaque part of a picture, shrunk by whole steps until it fits w x h,
// standing on the bottom row and centred.
Canvas Shrink(const Canvas& picture, int w, int h) {
  Canvas src = picture.Cropped();
  Canvas out(w, h);
  int bw = src.Width(), bh = src.Height();
  int f = 1;
  while ((bw + f - 1) / f > w || (bh + f - 1) / f > h) ++f;
  int sw = (bw + f - 1) / f, sh = (bh + f - 1) / f;
  int ox = (w - sw) / 2, oy = h - sh;
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      std::map<int, int> count;
      int opaque = 0, best = kClear, bestN = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          int c = src.Get(x * f + i, y * f + j);
          if (c == kClear) continue;
          ++opaque;
          // Outlines count less, so that colours survive the shrinking.
          int n = (count[c] += (c == 0 ? 1 : 2));
          if (n > bestN) bestN = n, best = c;
        }
      if (opaque * 5 >= f * f * 2) out.Set(ox + x, oy + y, best);
    }
  return out;
}

void DrawEditorPictures(Context& cx) {
  std::vector<std::string> lines;
  if (!cx.SourceLines("editor_items.txt", lines)) return;
  Strip cells(16, 16, 72, 18);
  for (const std::string& line : lines) {
    std::istringstream ls(line);
    int item = -1;
    std::string pic;
    if (!(ls >> item >> pic)) continue;
    Canvas cell(16, 16);
    TextStyle st;
    if (pic == "marker") {
      std::string letter;
      ls >> letter >> st.Color;
      cell.Rect(1, 1, 14, 14, st.Color);
      cell.Frame(1, 1, 14, 14, 0);
      st.Color = 0;
      cx.TextCentred(cell, 8, 5, letter, st);
    } else {
      int cw = 0, ch = 0, frame = 0;
      ls >> cw >> ch >> frame;
      cell = Shrink(cx.Cell("Data/Graphics/Actors/" + pic, cw, ch, frame), 16, 16);
      std::string badge;
      if (ls >> badge >> std::hex >> st.Color) {
        Canvas b(16, 16);
        cx.Text(b, 0, 0, badge, st);
        b.Outline(0);
        cell.Blit(b, 1, 1);
      }
    }
    if (item < 0 || item >= cells.Count) {
      std::fprintf(stderr, "artgen: editor item %d has no cell\n", item);
      cx.Ok = false;
      continue;
    }
    cells.Put(item, cell);
  }
  cx.Save("Data/Graphics/Enemies/Enemies.png", cells);

  Strip hex(5, 8, 16);
  const char* digits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) hex.Put(i, cx.Grid(std::string("hex ") + digits[i]));
  cx.SaveEmbedded("hexdigits.png", hex.Image(), false);
}

}  // namespace art
