// The tile sheet and the embedded collision icons, through the platform's pictures.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/be_bytes.h"
#include "tests/support/scratch_dir.h"
#include "world/level/level_map.h"
#include "world/level/tile_set.h"

namespace {
// Puts a one-colour sheet under Data/Tileset, where the tile set loader looks for the image name
// with .png added.
void WriteSheet(const TScratchDir& dir, const std::string& name, int w, int h) {
  auto p = CreatePixmap(w, h);
  ClearPixmap(p, 0xFF102030);
  std::filesystem::create_directories(dir.Path / "Data/Tileset");
  ASSERT_TRUE(SavePixmapPNG(p, dir.File("Data/Tileset/" + name + ".png"), 9));
}

// A version 2 tile file with one tile, number 0: collision 1, no toggle partner and a single
// frame, 29.
std::string OneTileFile(const std::string& image) {
  TBeBytes b;
  b.Byte(2).Str(image).Int(0).Int(0).Int(1);
  b.Int(0).Byte(1).Byte(0).Byte(0).Byte(0).Int(-1).Byte(0).Int(29);
  return b.Data;
}
}  // namespace

TEST(TileSheet, CellsAreCountedRowByRow) {
  TTileSet set;
  auto p = CreatePixmap(160, 48);
  ASSERT_TRUE(set.SetSheet(p));
  // 160 x 48 holds ten cells of 16 pixels across and three down.
  EXPECT_EQ(set.TileCells, 30);
  ASSERT_TRUE(set.TilePic);
  EXPECT_EQ(ImageWidth(set.TilePic), 16);
  EXPECT_EQ(ImageHeight(set.TilePic), 16);
  EXPECT_EQ(ImageFrames(set.TilePic), 30);
  // 100 and 40 are not multiples of 16. A refused sheet leaves the earlier count in place.
  EXPECT_FALSE(set.SetSheet(CreatePixmap(100, 48)));
  EXPECT_FALSE(set.SetSheet(CreatePixmap(160, 40)));
  EXPECT_EQ(set.TileCells, 30);
}

TEST(TileSheet, LevelLoadsItsTileSetAndSheet) {
  TScratchDir dir(true);
  WriteSheet(dir, "rock", 160, 48);
  dir.Write("Data/Tileset/cave.til", OneTileFile("rock"));
  auto map = TLevelMap::Create();
  map->SetSize(2, 2);
  map->Tileset = "cave";
  // The names chain: cave leads to cave.til, and the rock named in it leads to rock.png.
  map->LoadTileset();
  ASSERT_TRUE(map->FTileSet);
  EXPECT_EQ(map->FTileSet->TileCells, 30);
  // 29 is the last cell of the sheet; with one cell less the answer would be 0.
  EXPECT_EQ(map->FTileSet->GetImageIndex(0), 29);
  EXPECT_EQ(map->GetCollisionID(1, 1), 1);
}

// The tile files themselves are well formed; a sheet of a wrong size and a sheet that is not there
// end the load.
TEST(TileSheet, BadSheetsEndTheProgram) {
  TScratchDir dir(true);
  WriteSheet(dir, "odd", 100, 48);
  dir.Write("Data/Tileset/odd.til", OneTileFile("odd"));
  dir.Write("Data/Tileset/nosheet.til", OneTileFile("missing"));
  EXPECT_EXIT(TTileSet().LoadTileset("Data/Tileset/odd.til"), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(TTileSet().LoadTileset("Data/Tileset/nosheet.til"), testing::ExitedWithCode(1), "");
  // The INI import's empty default name looks for "Data/Tileset/.png".
  EXPECT_EXIT(TTileSet().LoadTilesetIni("none.ini"), testing::ExitedWithCode(1), "");
}

TEST(TileSheet, ImportedSheetNameMustStayInsideData) {
  TScratchDir dir(true);
  WriteSheet(dir, "rock", 160, 48);
  dir.Write("inside.ini", "[TileSet]\nMaxTile=0\nImageFile=rock\n");
  dir.Write("outside.ini", "[TileSet]\nMaxTile=0\nImageFile=../Tileset/rock\n");
  TTileSet set;
  set.LoadTilesetIni("inside.ini");
  EXPECT_EQ(set.TileCells, 30);
  // The same picture, named by a path that climbs out first, is not looked for.
  EXPECT_EXIT(TTileSet().LoadTilesetIni("outside.ini"), testing::ExitedWithCode(1), "");
}

TEST(CollisionIcons, EmbeddedStripHasOneIconPerType) {
  // The strip's picture is embedded, so its data is registered before the incbin path is loaded.
  RegisterLevelData();
  auto strip = LoadPixmap("incbin::incbin/colpics.png");
  ASSERT_TRUE(strip);
  // 23 icons of 16 pixels, for types 0 to 22; icon n starts at x = 16 * n.
  EXPECT_EQ(PixmapWidth(strip), 368);
  EXPECT_EQ(PixmapHeight(strip), 16);
  // Alpha is the top byte of a pixel, so anything but 0 there counts as opaque.
  auto opaque = [&](int x, int y) { return (strip->ReadPixel(x, y) >> 24) != 0; };
  int blank = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) blank += opaque(x, y) ? 0 : 1;
  EXPECT_EQ(blank, 256);                                   // 0: empty
  EXPECT_TRUE(opaque(16, 0) && opaque(31, 15));            // 1: outlined square
  EXPECT_FALSE(opaque(16 + 8, 8));
  EXPECT_TRUE(opaque(8 * 16 + 5, 0) && !opaque(8 * 16 + 5, 15));    // 8: along the top
  EXPECT_TRUE(opaque(22 * 16 + 5, 15) && !opaque(22 * 16 + 5, 0));  // 22: along the bottom
  EXPECT_TRUE(opaque(15 * 16 + 7, 7));                               // 15: the diagonals
}
