// Draws the collision-type icon strip: one 16 x 16 icon per collision type
// 0-22, left to right, on a transparent ground. Usage: colpics OUT.png
#include <cstdint>
#include <cstdio>
#include <functional>

#include "platform/pixmap.h"

namespace {
constexpr int kSize = 16;
constexpr int kTypes = 23;

constexpr uint32_t kSolid = 0xFFFCFCFC;
constexpr uint32_t kFloor = 0xFF54FC54;
constexpr uint32_t kCeiling = 0xFFFC5454;
constexpr uint32_t kOneWay = 0xFFFCFC54;
constexpr uint32_t kBreakable = 0xFFFCA800;

// The slope lines of the floor types 2-7: the row of each column.
int SlopeRow(int type, int g) {
  switch (type) {
    case 2: return g / 2;
    case 3: return kSize / 2 + g / 2;
    case 4: return kSize / 2 + (kSize - 1 - g) / 2;
    case 5: return (kSize - 1 - g) / 2;
    case 6: return g;
    default: return kSize - 1 - g;  // 7
  }
}

// The floor type whose line a ceiling type 9-14 or a one-way slope 16-21 uses.
int LineOf(int type) {
  static const int ceilings[] = {4, 5, 2, 3, 7, 6};
  if (type >= 9 && type <= 14) return ceilings[type - 9];
  return type - 14;  // 16-21 -> 2-7
}

using TInside = std::function<bool(int g, int h)>;

// Every pixel of the region that lies on the cell border or next to a pixel
// outside the region: the region's outline.
void Outline(TPixmap& p, int left, const TInside& inside, uint32_t colour) {
  auto in = [&](int g, int h) { return g >= 0 && h >= 0 && g < kSize && h < kSize && inside(g, h); };
  for (int h = 0; h < kSize; ++h)
    for (int g = 0; g < kSize; ++g)
      if (in(g, h) && (!in(g - 1, h) || !in(g + 1, h) || !in(g, h - 1) || !in(g, h + 1)))
        p.WritePixel(left + g, h, colour);
}

void DrawIcon(TPixmap& p, int type) {
  const int left = type * kSize;
  if (type == 1 || type == 15) {
    const uint32_t c = type == 1 ? kSolid : kBreakable;
    Outline(p, left, [](int, int) { return true; }, c);
    if (type == 15)
      for (int i = 0; i < kSize; ++i) {
        p.WritePixel(left + i, i, c);
        p.WritePixel(left + kSize - 1 - i, i, c);
      }
  } else if (type >= 2 && type <= 7) {
    Outline(p, left, [type](int g, int h) { return h >= SlopeRow(type, g); }, kFloor);
  } else if (type >= 9 && type <= 14) {
    const int line = LineOf(type);
    Outline(p, left, [line](int g, int h) { return h <= SlopeRow(line, g); }, kCeiling);
  } else if (type >= 16 && type <= 21) {
    const int line = LineOf(type);
    for (int g = 0; g < kSize; ++g) p.WritePixel(left + g, SlopeRow(line, g), kOneWay);
  } else if (type == 8 || type == 22) {
    for (int g = 0; g < kSize; ++g) p.WritePixel(left + g, type == 8 ? 0 : kSize - 1, kOneWay);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: colpics OUT.png\n");
    return 2;
  }
  auto strip = CreatePixmap(kTypes * kSize, kSize, PF_RGBA8888);
  if (!strip) return 1;
  ClearPixmap(strip, 0x00000000);
  for (int type = 0; type < kTypes; ++type) DrawIcon(*strip, type);
  if (!SavePixmapPNG(strip, argv[1], 9)) {
    std::fprintf(stderr, "colpics: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
