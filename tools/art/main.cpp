// Draws every picture of the sample episode from content/graphics into
// <build>/Data/Graphics and the embedded pictures into <build>/gen.
#include <cstdio>

#include "tools/art/context.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: artgen SOURCE_FOLDER BUILD_FOLDER\n");
    return 2;
  }
  art::Context cx;
  cx.Sources = argv[1];
  cx.BuildDir = argv[2];
  if (!cx.Font.Load(cx.Sources + "/font.txt") || !cx.Grids.LoadFolder(cx.Sources + "/grids")) {
    std::fprintf(stderr, "artgen: %s%s\n", cx.Font.Error.c_str(), cx.Grids.Error.c_str());
    return 1;
  }
  art::DrawHeroes(cx);
  art::DrawMapHero(cx);
  art::DrawEnemies(cx);
  art::DrawItems(cx);
  art::DrawEffects(cx);
  art::DrawBackgrounds(cx);
  art::DrawSessionPictures(cx);
  art::DrawMenus(cx);
  art::DrawHelp(cx);
  art::DrawMiniGames(cx);
  art::DrawEditorPictures(cx);
  art::DrawIntroPictures(cx);
  return cx.Ok ? 0 : 1;
}
