// The tile-set editor as a level author runs it: the real program, headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/pixmap.h"
#include "tests/editors/tile_editor/editor_script.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

namespace {

// A scratch folder holding a copy of the sample episode.
class TileEditorRun : public ::testing::Test {
 protected:
  TileEditorRun() { CopySampleEpisode(Dir.Path); }

  // The steps after the start menu's first poll.
  TRunResult Run(const std::vector<TStep>& steps) {
    std::string script = "wait 2\n";
    for (const TStep& s : steps) script += s.Line + "\nwait " + std::to_string(s.Wait) + "\n";
    return RunTarnovex(Dir.Path, {"/ted"}, script);
  }

  static std::vector<TStep> Then(std::vector<TStep> a, const std::vector<TStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  // The collision type the chip-set file gives each tile: its values run
  // column by column over the 16 x 16 cells of its picture.
  std::vector<int> ChipCollisions(int columns, int rows) {
    const std::string bytes = Dir.Read("Data/Tileset/meadow_chips.tnx");
    std::vector<int> tiles(static_cast<std::size_t>(columns * rows));
    for (int c = 0; c < columns; ++c)
      for (int r = 0; r < rows; ++r) {
        const std::size_t k = static_cast<std::size_t>(c * rows + r) * 4;
        tiles[static_cast<std::size_t>(c + r * columns)] = static_cast<unsigned char>(bytes[k + 3]);
      }
    return tiles;
  }

  TScratchDir Dir;
};

}  // namespace

TEST_F(TileEditorRun, ImportsTheChipSetEditsATileAndSavesItUnderANewName) {
  // Import ChipSet; tile 7 (seven tiles on); its collision picker three types
  // on; its frames: one more, the new one showing the next sheet cell; then
  // "Save As & Quit" under a new name and "Quit" in the start menu.
  const TRunResult r = Run(Then(
      Then({Press(K_DOWN), Press(K_DOWN), Choose("Data/Tileset/meadow_chips.tnx"), Press(K_ENTER), {"wait 40", 0}},
           Repeat(K_PGDN, 7)),
      Then(Then({Press(K_DOWN), Press(K_DOWN), Press(K_ENTER), Press(K_RIGHT), Press(K_RIGHT), Press(K_RIGHT),
                 Press(K_ENTER)},
                Repeat(K_DOWN, 6)),
           {Press(K_ENTER), Press(K_NUMPLUS), Press(K_RIGHT), Press(K_SPACE), Press(K_RIGHT), Press(K_ENTER),
            Press(K_ENTER), Press(K_ESC), Press(K_DOWN), Press(K_DOWN), Press(K_DOWN),
            Choose("Data/Tileset/edited.til"), Press(K_ENTER), {"wait 10", 0}, Press(K_UP), Press(K_ENTER),
            {"snap never.png", 0}})));
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.substr(0, r.Transcript.find('\n')), "title TARNOVEX TileSet Editor v0.03");
  EXPECT_NE(r.Transcript.find("mode 640 480 0 60\n"), std::string::npos);
  EXPECT_NE(r.Transcript.find("filedialog save Save TileSet as | TileSet file:til | Data/Tileset/ -> "
                              "Data/Tileset/edited.til\n"),
            std::string::npos);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);  // "Quit" ended it
  EXPECT_EQ(r.Transcript.substr(r.Transcript.size() - 7), "exit 0\n");

  // The picture has 16 x 6 cells.
  const std::vector<int> chips = ChipCollisions(16, 6);
  ASSERT_EQ(chips[7], 2);
  TTileSet set;
  ASSERT_EQ(set.ReadTilesetFile(Dir.File("Data/Tileset/edited.til")), TTilesetRead::Ok);
  EXPECT_EQ(set.ImageFile, "meadow_chips");
  EXPECT_EQ(set.MaxTile, 95);
  ASSERT_EQ(set.Tiles.size(), 96u);
  for (int32_t t = 0; t <= 95; ++t) {
    const TTile* tile = set.GetTile(t);
    ASSERT_TRUE(tile) << t;
    EXPECT_EQ(tile->ID, t);
    EXPECT_EQ(tile->Collision, t == 7 ? 5 : chips[static_cast<std::size_t>(t)]) << t;
    const std::vector<int32_t> frames = t == 7 ? std::vector<int32_t>{7, 8} : std::vector<int32_t>{t};
    EXPECT_EQ(tile->ImageIndex, frames) << t;
    EXPECT_EQ(tile->ToggleTile, -1) << t;
    EXPECT_EQ(tile->TileInfo, 0) << t;
  }

  // The level editor opens a level made with the new set and shows tile 7
  // in its map field (cell (3, 3) at window pixel (336, 58); Z hides the
  // collision icons over it).
  TLevel level;
  level.SetSize(20, 15);
  level.Tileset = "edited";
  level.LevelMap[3][3] = 7;
  level.SaveLevel(Dir.File("Data/Levels/chips.map"), 0x0F);
  const TRunResult map = RunTarnovex(
      Dir.Path, {"/mapedit"},
      "wait 5\npress 40\nwait 3\nchoose Data/Levels/chips.map\npress 13\nwait 40\npress 90\nwait 3\nsnap level.png\n");
  EXPECT_EQ(map.ExitCode, 0) << map.Transcript;
  EXPECT_EQ(map.Transcript.find("warning"), std::string::npos) << map.Transcript;
  const auto sheet = LoadPixmap(Dir.File("Data/Tileset/meadow_chips.png"));
  const auto shot = LoadPixmap(Dir.File("level.png"));
  ASSERT_TRUE(sheet && shot);
  int compared = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const uint32_t p = sheet->ReadPixel(7 * 16 + x, y);
      if (p >> 24 != 0xFF) continue;
      EXPECT_EQ(shot->ReadPixel(336 + x, 58 + y) & 0xFFFFFF, p & 0xFFFFFF) << x << "," << y;
      ++compared;
    }
  EXPECT_GT(compared, 100);
}

TEST_F(TileEditorRun, MakesASetFromTheSheetThenOpensItAgainAndSavesUnderItsName) {
  // New TileSet with a tile for each cell of the sample sheet, edge tile 1,
  // "Save" (asks for the name), "Quit Without Saving"; then Edit TileSet on
  // the new file, Max Tile 20 and "Save & Quit" (the name is known).
  const TRunResult r = Run(Then(
      {Press(K_ENTER), Press(K_DOWN), Choose("Data/Tileset/meadow.png"), Press(K_ENTER), {"wait 40", 0},
       Press(K_DOWN), Press(K_DOWN), Press(K_ENTER), Press(K_RIGHT), Press(K_ENTER), Press(K_ESC),
       Choose("Data/Tileset/fresh.til"), Press(K_ENTER), {"wait 10", 0}},
      Then(QuitWithoutSaving(),
           {{"wait 10", 0}, Press(K_DOWN), Choose("Data/Tileset/fresh.til"), Press(K_ENTER), {"wait 40", 0},
            Press(K_DOWN), Press(K_ENTER), Type("\\b\\b20\\n"), Press(K_ESC), Press(K_DOWN), Press(K_DOWN),
            Press(K_ENTER), {"wait 10", 0}, Press(K_UP), Press(K_ENTER), {"snap never.png", 0}})));
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  EXPECT_NE(r.Transcript.find("filedialog open Open Image File | PNG file:png | Data/Tileset/ -> "
                              "Data/Tileset/meadow.png\n"),
            std::string::npos);
  EXPECT_NE(r.Transcript.find("filedialog open Open TileSet | TileSet file:til; TileSet INI file:ini | "
                              "Data/Tileset/ -> Data/Tileset/fresh.til\n"),
            std::string::npos);
  const std::size_t save = r.Transcript.find("filedialog save");
  ASSERT_NE(save, std::string::npos);
  EXPECT_EQ(r.Transcript.find("filedialog save", save + 1), std::string::npos);  // the second save asked nothing

  TTileSet set;
  ASSERT_EQ(set.ReadTilesetFile(Dir.File("Data/Tileset/fresh.til")), TTilesetRead::Ok);
  EXPECT_EQ(set.ImageFile, "meadow");
  EXPECT_EQ(set.EdgeTile, 1);
  EXPECT_EQ(set.MaxTile, 20);
  for (int32_t t = 0; t <= 20; ++t) {
    ASSERT_TRUE(set.GetTile(t)) << t;
    EXPECT_EQ(set.GetTile(t)->ImageIndex, std::vector<int32_t>{t}) << t;
    EXPECT_EQ(set.GetTile(t)->Collision, 0) << t;
  }
}
