// Collectable items: two frames each, the second one sparkles.
#include <algorithm>

#include "tools/art/context.h"

namespace art {

namespace {

// A four-pointed white sparkle near the top right of the item.
Canvas Sparkle(const Canvas& item) {
  Canvas c = item;
  // Start values lie opposite to the search, so the first opaque pixel replaces top; the scan
  // yields the topmost row and rightmost column in use.
  int top = c.Height(), right = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.Get(x, y) != kClear) {
        top = std::min(top, y);
        right = std::max(right, x);
      }
  // The arms reach two pixels, so the centre stays that far from the top and right edges. With
  // width 16, right 15 and top 0, it lands on (13, 2) and the arms end at column 15 and row 0.
  int sx = std::min(right - 1, c.Width() - 3), sy = std::max(top + 1, 2);
  c.Set(sx, sy, 15);
  c.Set(sx - 1, sy, 15);
  c.Set(sx + 1, sy, 15);
  c.Set(sx, sy - 1, 15);
  c.Set(sx, sy + 1, 15);
  c.Set(sx - 2, sy, 14);
  c.Set(sx + 2, sy, 14);
  c.Set(sx, sy - 2, 14);
  c.Set(sx, sy + 2, 14);
  return c;
}

}  // namespace

Canvas GemOf(const Canvas& gem, int main, int shade) {
  Canvas g = gem;
  // Going through 100 and 101 keeps the two swaps apart: with main 4 and shade 2, a direct 12 to 4
  // would then be turned into 2 as well.
  g.Replace(12, 100);
  g.Replace(4, 101);
  g.Replace(100, main);
  g.Replace(101, shade);
  return g;
}

void DrawItems(Context& cx) {
  const char* plain[] = {"item_morvani_gum",
                         "item_marshmallow",
                         "item_chocolate_milk",
                         "item_sourlings",
                         "item_sugar_crunchlets_cereal",
                         "item_bag_o_sugar",
                         "item_blastrod",
                         "item_pelloa",
                         "item_keg_o_lumeron"};
  for (const char* name : plain) {
    const Canvas& c = cx.Grid(name);
    Strip s(c.Width(), c.Height(), 2);
    s.Put(0, c);
    s.Put(1, Sparkle(c));
    cx.Save(std::string("Data/Graphics/Actors/") + name + ".png", s);
  }
  // The status screen's key gems use the same colour pairs, so change both together.
  const struct {
    const char* Name;
    int Main, Shade;
  } gems[] = {{"red", 12, 4}, {"yellow", 14, 6}, {"blue", 9, 1}, {"green", 10, 2}};
  for (const auto& g : gems) {
    Canvas c = GemOf(cx.Grid("gem"), g.Main, g.Shade);
    Strip s(16, 16, 2);
    s.Put(0, c);
    s.Put(1, Sparkle(c));
    cx.Save(std::string("Data/Graphics/Actors/item_gem_") + g.Name + ".png", s);
  }
}

}  // namespace art
