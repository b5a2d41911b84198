#include "tests/support/snapshot_edge.h"

#include "platform/pixmap.h"

TEdge EdgeOf(const std::string& png, uint32_t rgb) {
  TEdge e;
  auto pic = LoadPixmap(png);
  if (!pic) return e;
  for (int y = 0; y < pic->Height; ++y)
    for (int x = 0; x < pic->Width; ++x)
      if ((pic->ReadPixel(x, y) & 0xFFFFFF) == rgb) {
        if (e.Left < 0 || x < e.Left) e.Left = x;
        if (e.Top < 0) e.Top = y;
      }
  return e;
}
