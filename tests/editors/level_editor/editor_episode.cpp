/*
 * Writes the folders, tile set, pictures and ini file that the level editor tests load. Each
 * visible tile frame and actor cell is one flat colour from FrameColor or ActorColor, and tests
 * call the same two functions to tell which tile or actor a pixel came from.
 */
#include "tests/editors/level_editor/editor_episode.h"

#include <filesystem>

#include "platform/pixmap.h"
#include "tests/support/scratch_dir.h"
#include "world/level/tile_set.h"

// All three bytes change from frame to frame; frame 7 gives 0x33AC3D. Frames 0 to 47 keep each
// byte in range; at 48 red would reach 256 and spill past 24 bits.
uint32_t FrameColor(int32_t frame) {
  return static_cast<uint32_t>((16 + frame * 5) << 16 | (200 - frame * 4) << 8 | (40 + frame * 3));
}

// Only green changes: cell 2 gives 0x3080E0. From cell 10 on, green would pass 0xFF and run into
// red.
uint32_t ActorColor(int32_t cell) { return static_cast<uint32_t>(0x30 << 16 | (0x60 + cell * 16) << 8 | 0xE0); }

void WriteEditorEpisode(const TScratchDir& dir) {
  std::filesystem::create_directories(dir.Path / "Data/Levels");
  std::filesystem::create_directories(dir.Path / "Data/Tileset");
  std::filesystem::create_directories(dir.Path / "Data/Graphics/Enemies");
  std::filesystem::create_directories(dir.Path / "Data/Graphics/Backgrounds");
  std::filesystem::create_directories(dir.Path / "Data/Music");

  TTileSet set;
  // The highest index, not the count: the loop below includes it and makes 40 tiles, as many as
  // the 8 x 5 sheet has frames.
  set.MaxTile = 39;
  set.EdgeTile = kEdgeTile;
  set.ImageFile = "blocks";
  for (int32_t i = 0; i <= set.MaxTile; ++i) {
    auto t = TTile::Create(i);
    t->ImageIndex.push_back(i);
    t->Collision = i == kEdgeTile ? 1 : 0;
    if (i >= 10 && i <= 13) t->TileGroup = 1;
    set.Tiles.push_back(t);
  }
  set.SaveTileset(dir.File("Data/Tileset/blocks.til"));
  std::shared_ptr<TPixmap> sheet = CreatePixmap(8 * 16, 5 * 16);
  for (int32_t f = 1; f < 40; ++f)  // frame 0, the empty tile, stays clear
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) sheet->WritePixel((f % 8) * 16 + x, (f / 8) * 16 + y, 0xFF000000u | FrameColor(f));
  SavePixmapPNG(sheet, dir.File("Data/Tileset/blocks.png"));

  std::shared_ptr<TPixmap> actors = CreatePixmap(4 * 16, 2 * 16);
  for (int32_t c = 1; c < 8; ++c)  // cell 0, shown for empty cells, stays clear
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) actors->WritePixel((c % 4) * 16 + x, (c / 4) * 16 + y, 0xFF000000u | ActorColor(c));
  SavePixmapPNG(actors, dir.File("Data/Graphics/Enemies/Enemies.png"));

  std::shared_ptr<TPixmap> sky = CreatePixmap(32, 32);
  ClearPixmap(sky, 0xFF2040A0u);
  SavePixmapPNG(sky, dir.File("Data/Graphics/Backgrounds/sky.png"));
  dir.Write("Data/Music/tune.ogg", "not played here");

  dir.Write("Data/game.ini",
            "[map items]\nmax item = 7\n"
            "[map item 1]\nacid = 1\n"
            "[map item 2]\nacid = 3\n"
            "[map item 5]\ndata = 16777216\n"     // a target cell, 0x01000000
            "[map item 6]\ndata = 33554446\n");  // an entrance to level 0, 0x0200000E
}
