#pragma once
// What every drawing step shares: the sources, and where the pictures go.
#include <map>
#include <string>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/art/grids.h"
#include "tools/art/strip.h"
#include "tools/art/text.h"

namespace art {

struct Context {
  std::string Sources;   // content/graphics
  std::string BuildDir;  // pictures go to BuildDir/Data/..., embedded ones to BuildDir/gen/
  GridBook Font;
  GridBook Grids;
  bool Ok = true;
  std::map<std::string, Canvas> Saved;  // every picture written so far, by path

  // rel is relative to the build folder, e.g. "Data/Graphics/hud.png".
  void Save(const std::string& rel, const Canvas& c);
  void Save(const std::string& rel, const Strip& s) { Save(rel, s.Image()); }
  // Embedded pictures in BuildDir/gen/; oneBit writes them white on transparent.
  void SaveEmbedded(const std::string& file, const Canvas& c, bool oneBit);
  const Canvas& Grid(const std::string& name);
  // An integer of the episode's content/game.ini (decimal or "$" hexadecimal), or def.
  int GameIniInt(const std::string& section, const std::string& key, int def) const;
  // The lines of a source file without comments (";") and empty lines; false, reported, when unreadable.
  bool SourceLines(const std::string& file, std::vector<std::string>& out);
  // Cell `index` of a strip saved before (cells numbered row by row).
  Canvas Cell(const std::string& rel, int cellW, int cellH, int index);
  void Text(Canvas& c, int x, int y, const std::string& s, const TextStyle& st) const {
    DrawText(c, Font, x, y, s, st);
  }
  void TextCentred(Canvas& c, int cx, int y, const std::string& s, const TextStyle& st) const {
    DrawTextCentred(c, Font, cx, y, s, st);
  }
  int Width(const std::string& s, const TextStyle& st) const { return TextWidth(Font, s, st); }
};

// The drawing steps, one per family of pictures.
void DrawHeroes(Context& cx);
void DrawMapHero(Context& cx);
void DrawEnemies(Context& cx);
void DrawItems(Context& cx);
void DrawEffects(Context& cx);
void DrawSessionPictures(Context& cx);
void DrawMenus(Context& cx);
void DrawHelp(Context& cx);
void DrawMiniGames(Context& cx);
void DrawBackgrounds(Context& cx);
void DrawEditorPictures(Context& cx);
void DrawIntroPictures(Context& cx);

}  // namespace art

namespace art {
// The key gem of the sources in another colour pair (main, shade).
Canvas GemOf(const Canvas& gem, int main, int shade);
}  // namespace art
