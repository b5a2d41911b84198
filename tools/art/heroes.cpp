// The hero's 100-frame sheet, its double and the clone.
#include <cstdio>

#include "tools/art/context.h"
#include "tools/art/figure.h"

namespace art {

namespace {

Canvas Frame(const PoseTable& t, int n, const FigureStyle& st) {
  auto it = t.Frames.find(n);
  return it == t.Frames.end() ? Canvas(48, 48) : DrawFigure(it->second, st);
}

// Eight right-facing frames and their mirror images, as the double and the clone use them.
void SaveEightFrameSheet(Context& cx, const PoseTable& t, const std::string& style, const std::string& path) {
  std::vector<Canvas> right;
  for (int i = 0; i < 8; ++i) right.push_back(Frame(t, i, t.Styles.at(style)));
  cx.Save(path, BothWays(right, 8));
}

}  // namespace

void DrawHeroes(Context& cx) {
  PoseTable t;
  if (!t.Load(cx.Sources + "/heroes.txt") || !t.Styles.count("zolt") || !t.Styles.count("quillo") ||
      !t.Styles.count("clone")) {
    std::fprintf(stderr, "artgen: %s\n", t.Error.empty() ? "heroes.txt lacks a style" : t.Error.c_str());
    cx.Ok = false;
    return;
  }
  const FigureStyle& zolt = t.Styles.at("zolt");
  Strip sheet(48, 48, 100, 20);
  for (int n = 0; n < 100; ++n) {
    bool mirror = (n >= 20 && n < 40) || (n >= 85 && n <= 90);
    Canvas f = Frame(t, mirror ? n - 20 : n, zolt);
    sheet.Put(n, mirror ? FaceLeft(f) : f);
  }
  cx.Save("Data/Graphics/Actors/Zolt.png", sheet);
  SaveEightFrameSheet(cx, t, "quillo", "Data/Graphics/Actors/Quillo.png");
  SaveEightFrameSheet(cx, t, "clone", "Data/Graphics/Actors/CloneZolt.png");
}

}  // namespace art
