// Where the tile-set editor's sets come from: a sheet picture, a ".til" or
// INI file, a chip-set file.
#include <gtest/gtest.h>

#include "editors/tile_editor/tile_editor.h"
#include "platform/graphics.h"
#include "tests/editors/tile_editor/editor_script.h"
#include "tests/support/be_bytes.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/scratch_dir.h"
#include "world/level/tile_set.h"

namespace {

class TileSetSources : public ::testing::Test {
 protected:
  // The blend mode is set through a free function and outlives the fixture, so it is put back here
  // for whatever test runs next in the same process.
  ~TileSetSources() override { SetBlend(MASKBLEND); }

  // A chip-set file of these bytes beside a picture of w x h pixels.
  void WriteChipSet(const std::string& bytes, int w, int h) {
    // Both files share the base name "cave": the import is given only the .tnx path, and the
    // picture's name without folder or extension is what ends up in ImageFile.
    Dir.Write("Chips/cave.tnx", bytes);
    WriteSolidPng(Dir.File("Chips/cave.png"), w, h, 0x406080);
  }

  // Collision type of every tile, -1 for an empty slot.
  static std::vector<int> Collisions(const TTileSet& set) {
    std::vector<int> c;
    // An empty slot is a null pointer, so it has to be tested before Collision is read.
    for (const auto& t : set.Tiles) c.push_back(t ? t->Collision : -1);
    return c;
  }

  TScratchDir Dir{true};
};

// Each value takes four bytes, so {7, 8} makes an 8-byte file.
std::string Values(const std::vector<int32_t>& values) {
  TBeBytes b;
  for (int32_t v : values) b.Int(v);
  return b.Data;
}

}  // namespace

TEST_F(TileSetSources, ChipSetValuesRunColumnByColumnAndTilesRowByRow) {
  // 3 columns, 2 rows: values 0..5 belong to tiles 0, 3, 1, 4, 2, 5; only
  // the low byte is the collision type.
  WriteChipSet(Values({0x100, 1, 2, 3, 4, 5}), 48, 32);
  auto editor = EditorWithScript("choose Chips/cave.tnx\n");
  // A stale name is planted first, so that the empty FileName at the end proves the import cleared
  // it.
  editor->FileName = "old.til";
  ASSERT_TRUE(editor->ImportChipSet());
  const TTileSet& set = *editor->TileSet;
  EXPECT_EQ(set.MaxTile, 5);
  // With 2 rows, the tile at column c, row r takes value 2c + r. Tile 1 (column 1, row 0) gets
  // value 2, and tile 3 (column 0, row 1) gets value 1. Tile 0's 0x100 leaves 0 in the low byte.
  EXPECT_EQ(Collisions(set), (std::vector<int>{0, 2, 4, 1, 3, 5}));
  for (int32_t t = 0; t <= 5; ++t) {
    EXPECT_EQ(set.Tiles[t]->ID, t);
    EXPECT_EQ(set.Tiles[t]->ImageIndex, std::vector<int32_t>{t});
    EXPECT_EQ(set.Tiles[t]->ToggleTile, -1);
  }
  EXPECT_EQ(set.ImageFile, "cave");
  EXPECT_EQ(set.TileCells, 6);
  EXPECT_EQ(editor->FileName, "");  // the first save asks for a name
}

// The number of whole values sets how many tiles exist, while the column order decides which value
// each one reads. A tile whose value lies past the end is still made, with collision 0.
TEST_F(TileSetSources, ChipSetGivesTilesOnlyForTheValuesItHolds) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> collisions;
  } cases[] = {
      // Tile 1 is column 1's first cell, the file's third value: past its 8 whole bytes.
      {"a 10-byte file holds 2 values", Values({7, 8}) + std::string("\x01\x02", 2), {7, 0}},
      {"3 bytes hold none", std::string("\x01\x02\x03", 3), {}},
      {"an empty file holds none", "", {}},
  };
  for (const Case& c : cases) {
    WriteChipSet(c.bytes, 48, 32);
    auto editor = EditorWithScript("choose Chips/cave.tnx\n");
    ASSERT_TRUE(editor->ImportChipSet()) << c.what;
    EXPECT_EQ(Collisions(*editor->TileSet), c.collisions) << c.what;
    // The size is cast before 1 is subtracted, so an empty set compares as -1 and not as a huge
    // unsigned number.
    EXPECT_EQ(editor->TileSet->MaxTile, static_cast<int32_t>(c.collisions.size()) - 1) << c.what;
  }
}

TEST_F(TileSetSources, ChipSetCancelledOrMissingGivesNoEditScreen) {
  // Each import uses up one "choose" line: the bare one cancels the dialog, the second names a
  // file that was never written.
  auto editor = EditorWithScript("choose\nchoose Chips/none.tnx\n");
  EXPECT_FALSE(editor->ImportChipSet());
  EXPECT_FALSE(editor->ImportChipSet());
}

TEST_F(TileSetSources, NewSetFromASheetIsEmptyOrHasATileForEachCell) {
  WriteSolidPng(Dir.File("Sheets/rock.png"), 64, 32, 0x808080);
  {
    // Down moves off the first menu entry to the one that makes a tile for every cell. The 64 x 32
    // sheet has 4 x 2 cells, hence tiles 0..7.
    auto editor = EditorWithScript(EditorScript({Press(K_DOWN), Choose("Sheets/rock.png"), Press(K_ENTER)}));
    ASSERT_TRUE(editor->NewTileSet());
    const TTileSet& set = *editor->TileSet;
    EXPECT_EQ(set.MaxTile, 7);
    ASSERT_EQ(set.Tiles.size(), 8u);
    for (int32_t i = 0; i < 8; ++i) {
      EXPECT_EQ(set.Tiles[i]->ID, i);
      EXPECT_EQ(set.Tiles[i]->ImageIndex, std::vector<int32_t>{i});
    }
    EXPECT_EQ(set.ImageFile, "rock");
  }
  {
    auto editor = EditorWithScript(EditorScript({Choose("Sheets/rock.png"), Press(K_ENTER)}));
    ASSERT_TRUE(editor->NewTileSet());
    // Enter on the first entry gives a set with no tiles, yet it keeps slot 0 as a null pointer,
    // so MaxTile is 0 and not -1. TileCells still counts the sheet's 8 cells.
    EXPECT_EQ(editor->TileSet->MaxTile, 0);
    ASSERT_EQ(editor->TileSet->Tiles.size(), 1u);
    EXPECT_FALSE(editor->TileSet->Tiles[0]);
    EXPECT_EQ(editor->TileSet->TileCells, 8);
  }
  {
    auto editor = EditorWithScript(EditorScript({Press(K_UP), Press(K_ENTER)}));  // "Cancel"
    EXPECT_FALSE(editor->NewTileSet());
  }
}

TEST_F(TileSetSources, OpenedIniOrUnknownFilesAreNeverSavedOverWithoutAsking) {
  WriteSolidPng(Dir.File("Data/Tileset/rock.png"), 64, 32, 0x808080);
  Dir.Write("Data/Tileset/rock.ini", "[TileSet]\nMaxTile=2\nImageFile=rock\n");
  auto til = NumberedSet(1, 8);
  til->ImageFile = "rock";
  til->SaveTileset(Dir.File("Data/Tileset/rock.til"));
  Dir.Write("Data/Tileset/notes.txt", "x");
  struct Case {
    const char* path;
    bool opened;
    const char* fileName;
    int32_t maxTile;
  } cases[] = {
      {"Data/Tileset/rock.til", true, "Data/Tileset/rock.til", 1},
      {"Data/Tileset/rock.ini", true, "", 2},
      {"Data/Tileset/notes.txt", false, "", -2},
  };
  for (const Case& c : cases) {
    auto editor = EditorWithScript("choose " + std::string(c.path) + "\n");
    // No case loads -2, so finding it afterwards shows that a refused file left the current set
    // untouched.
    editor->TileSet->MaxTile = -2;
    EXPECT_EQ(editor->OpenTileSet(), c.opened) << c.path;
    // Only the .til keeps its path as the save target. The INI opens with an empty name, so a
    // later save cannot write over it.
    EXPECT_EQ(editor->FileName, c.fileName) << c.path;
    EXPECT_EQ(editor->TileSet->MaxTile, c.maxTile) << c.path;
  }
}
