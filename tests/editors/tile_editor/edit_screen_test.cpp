// The tile-set editor's edit screen, driven by keys in-process.
#include <gtest/gtest.h>

#include <algorithm>

#include "editors/tile_editor/tile_editor.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "tests/editors/tile_editor/editor_script.h"
#include "tests/support/scratch_dir.h"

namespace {

class EditScreen : public ::testing::Test {
 protected:
  // Whatever blend mode the editor leaves, the next test starts from MASKBLEND.
  ~EditScreen() override { SetBlend(MASKBLEND); }

  // Runs the edit screen on set with the steps, then leaves without saving.
  std::unique_ptr<TTileEditor> Run(std::unique_ptr<TTileSet> set, std::vector<TStep> steps) {
    // The quit keys end EditLoop, so they go after the test's own. They save nothing, and the
    // changed set stays in memory for the checks.
    const std::vector<TStep> quit = QuitWithoutSaving();
    steps.insert(steps.end(), quit.begin(), quit.end());
    auto editor = EditorWithScript(EditorScript(steps));
    editor->TileSet = std::move(set);
    editor->EditLoop();
    return editor;
  }

  static std::vector<TStep> Then(std::vector<TStep> a, const std::vector<TStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  static bool Noticed(const std::string& text) {
    const auto lines = TranscriptLines();
    // The whole line has to match, so a notice with more or less text doesn't count.
    return std::find(lines.begin(), lines.end(), "notice " + text) != lines.end();
  }

  TScratchDir Dir{true};
};

// Must equal the editor's wording exactly: a changed text would fail the refused cases, while the
// accepted ones would still pass.
const char kMaxTileNotice[] = "Max Tile must be a number from 0 to 65535.";

}  // namespace

TEST_F(EditScreen, AnEmptySetShowsNoTileAndGrowsWhenATileIsMade) {
  // A last tile of -1 makes no tiles at all, so MaxTile + 1 is the number of slots here too.
  auto empty = NumberedSet(-1, 4);
  // Page keys, then the edge and tile pickers on the empty list (Enter keeps
  // their start, 0, which is no tile), then Up from line 0 wraps to "ID:".
  auto editor = Run(std::move(empty), {Press(K_PGDN), Press(K_PGUP), Press(K_ENTER), Press(K_ENTER), Press(K_UP),
                                       Press(K_ENTER), Press(K_ENTER), Press(K_UP), Press(K_UP), Press(K_UP),
                                       Press(K_ENTER)});
  const TTileSet& set = *editor->TileSet;
  EXPECT_EQ(set.MaxTile, 0);
  EXPECT_EQ(set.EdgeTile, 0);
  ASSERT_EQ(set.Tiles.size(), 1u);
  ASSERT_TRUE(set.Tiles[0]);
  EXPECT_EQ(set.Tiles[0]->ID, 0);
  EXPECT_EQ(set.Tiles[0]->ToggleTile, -1);
  EXPECT_EQ(set.Tiles[0]->ImageIndex, std::vector<int32_t>{0});
  // The screen edits the very object in the slot, not a copy.
  EXPECT_EQ(editor->CurrentTile, set.Tiles[0]);
}

TEST_F(EditScreen, MaxTileCutsOrGrowsTheSetAndRefusesWhatAFileCannotHold) {
  struct Case {
    const char* typed;
    // The two Backspaces clear the old 20. With 10 typed, slots 0 to 10 remain and the shown tile
    // 15 is gone, so 10 is shown. 65535 is the largest number taken; 65536 or an empty field
    // leaves 20 and 15 as they were.
    int32_t maxTile, shown;
    bool refused;
  } cases[] = {
      {"\\b\\b10\\n", 10, 10, false},  // tile 15 was shown: the screen moves to the new last tile
      {"\\b\\b65535\\n", 65535, 15, false},
      {"\\b\\b65536\\n", 20, 15, true},
      {"\\b\\b\\n", 20, 15, true},
  };
  for (const Case& c : cases) {
    auto set = NumberedSet(20, 30);
    // Taken before the set is moved away. The move hands over the same tiles, so an equal address
    // later shows that resizing kept tile 10 and did not rebuild it.
    TTile* tile10 = set->Tiles[10].get();
    // Fifteen tiles on leaves the cursor on "Current Tile:"; two lines up is "Max Tile:".
    auto editor = Run(std::move(set), Then(Repeat(K_PGDN, 15), {Press(K_UP), Press(K_UP), Press(K_ENTER),
                                                                Type(c.typed)}));
    const TTileSet& s = *editor->TileSet;
    EXPECT_EQ(s.MaxTile, c.maxTile) << c.typed;
    EXPECT_EQ(s.Tiles.size(), static_cast<std::size_t>(c.maxTile) + 1) << c.typed;
    EXPECT_EQ(s.Tiles[10].get(), tile10) << c.typed;
    EXPECT_EQ(editor->CurrentNum, c.shown) << c.typed;
    ASSERT_TRUE(editor->CurrentTile) << c.typed;
    EXPECT_EQ(editor->CurrentTile->ID, c.shown) << c.typed;
    EXPECT_EQ(Noticed(kMaxTileNotice), c.refused) << c.typed;
  }
}

TEST_F(EditScreen, ANewIDMovesTheTileOverAnyTileInItsSlot) {
  struct Case {
    const char* typed;
    // With 2 typed, tile 5 takes slot 2, pushes out the tile there and leaves slot 5 empty. 9 is
    // past MaxTile 6 and -1 is below 0, so both leave it in slot 5.
    int32_t slot;  // where tile 5 ends up
  } cases[] = {
      {"\\b2\\n", 2},
      {"\\b9\\n", 5},           // above Max Tile
      {"\\b4294967295\\n", 5},  // wraps to -1
      {"\\b5\\n", 5},
  };
  for (const Case& c : cases) {
    auto set = NumberedSet(6, 8);
    // This second owner, taken before the move, keeps tile 5 alive and comparable wherever it ends
    // up.
    const TTilePtr tile5 = set->Tiles[5];
    auto editor = Run(std::move(set), Then(Repeat(K_PGDN, 5), {Press(K_DOWN), Press(K_ENTER), Type(c.typed)}));
    const TTileSet& s = *editor->TileSet;
    EXPECT_EQ(s.Tiles[static_cast<std::size_t>(c.slot)], tile5) << c.typed;
    EXPECT_EQ(tile5->ID, c.slot) << c.typed;
    EXPECT_EQ(s.Tiles[5] == nullptr, c.slot != 5) << c.typed;
    EXPECT_EQ(s.MaxTile, 6) << c.typed;
    EXPECT_EQ(editor->CurrentNum, c.slot) << c.typed;
    EXPECT_EQ(editor->CurrentTile, tile5) << c.typed;
  }
}

TEST_F(EditScreen, PickersTheFlagAndTheNumberFieldsChangeTheCurrentTile) {
  struct Expect {
    // One byte each. Group 300 is 0x12C, so 44 (0x2C) is stored. In TileInfo the top bit is the
    // in-front flag: 0x83 without it is 0x03, and a new type gives 0x82 with the flag still set.
    uint8_t Collision, TileInfo, TileGroup, AnimDelay;
    int32_t ToggleTile;
  };
  struct Case {
    const char* what;
    std::vector<TStep> steps;
    Expect expected;
  } cases[] = {
      {"collision picker", Then(Repeat(K_DOWN, 5), {Press(K_ENTER), Press(K_RIGHT), Press(K_RIGHT), Press(K_ENTER)}),
       {2, 0x83, 0, 0, 1}},
      {"collision picker cancelled", Then(Repeat(K_DOWN, 5), {Press(K_ENTER), Press(K_RIGHT), Press(K_ESC)}),
       {0, 0x83, 0, 0, 1}},
      {"in-front flag", Then(Repeat(K_DOWN, 6), {Press(K_ENTER), Press(K_ENTER), Press(K_ENTER)}), {0, 0x03, 0, 0, 1}},
      {"tile type keeps the flag", Then(Repeat(K_DOWN, 7), {Press(K_ENTER), Type("\\b130\\n")}), {0, 0x82, 0, 0, 1}},
      {"group keeps its low byte", Then(Repeat(K_DOWN, 8), {Press(K_ENTER), Type("\\b300\\n")}), {0, 0x83, 44, 0, 1}},
      {"toggle partner picked", Then(Repeat(K_UP, 3), {Press(K_ENTER), Press(K_RIGHT), Press(K_ENTER)}),
       {0, 0x83, 0, 0, 2}},
      {"the tile itself as its partner is none", Then(Repeat(K_UP, 3), {Press(K_ENTER), Press(K_LEFT), Press(K_ENTER)}),
       {0, 0x83, 0, 0, -1}},
      {"delay, Esc keeps it", Then(Repeat(K_UP, 2), {Press(K_ENTER), Type("\\b7\\e")}), {0, 0x83, 0, 0, 1}},
      {"delay", Then(Repeat(K_UP, 2), {Press(K_ENTER), Type("\\b7\\n")}), {0, 0x83, 0, 7, 1}},
  };
  for (const Case& c : cases) {
    auto set = NumberedSet(3, 4);
    // The partner picker opens on tile 1: Right gives 2, while Left gives 0, the edited tile
    // itself, which is stored as -1.
    set->Tiles[0]->ToggleTile = 1;
    // Flag and type both start non-zero, so a change to one that lost the other would show.
    set->Tiles[0]->TileInfo = 0x83;
    auto editor = Run(std::move(set), c.steps);
    const TTile& t = *editor->TileSet->Tiles[0];
    EXPECT_EQ(t.Collision, c.expected.Collision) << c.what;
    EXPECT_EQ(t.TileInfo, c.expected.TileInfo) << c.what;
    EXPECT_EQ(t.TileGroup, c.expected.TileGroup) << c.what;
    EXPECT_EQ(t.AnimDelay, c.expected.AnimDelay) << c.what;
    EXPECT_EQ(t.ToggleTile, c.expected.ToggleTile) << c.what;
  }
}

TEST_F(EditScreen, FramesAreEditedInTheAnimationEditor) {
  // Up once from line 0 is "Image(s):"; numpad + copies frame 0, Space on
  // the new frame picks the image right of it.
  auto editor = Run(NumberedSet(3, 4), {Press(K_PGDN), Press(K_UP), Press(K_UP), Press(K_UP), Press(K_UP),
                                        Press(K_ENTER), Press(K_NUMPLUS), Press(K_RIGHT), Press(K_SPACE),
                                        Press(K_RIGHT), Press(K_ENTER), Press(K_ENTER)});
  // Tile 1 starts as {1}; the copy makes {1, 1} and the picker moves the second frame to 2. The
  // last two Enters close the picker and then the animation editor.
  EXPECT_EQ(editor->TileSet->Tiles[1]->ImageIndex, (std::vector<int32_t>{1, 2}));
}

TEST_F(EditScreen, SaveAndQuitWritesTheKnownFileAndACancelledSaveAsStays) {
  {
    // This menu entry leaves the screen by itself, so no quit steps follow.
    auto editor = EditorWithScript(EditorScript({Press(K_ESC), Press(K_DOWN), Press(K_DOWN), Press(K_ENTER)}));
    editor->TileSet = NumberedSet(3, 4);
    editor->FileName = "known.til";
    editor->EditLoop();
    TTileSet back;
    ASSERT_EQ(back.ReadTilesetFile("known.til"), TTilesetRead::Ok);
    EXPECT_EQ(back.MaxTile, 3);
    // A known name is written without asking.
    for (const std::string& line : TranscriptLines()) EXPECT_EQ(line.find("filedialog"), std::string::npos) << line;
  }
  {
    // "Save As & Quit", the dialog cancelled: still on the edit screen, no name kept.
    auto editor = EditorWithScript(EditorScript(
        Then({Press(K_ESC), Press(K_DOWN), Press(K_DOWN), Press(K_DOWN), Choose(""), Press(K_ENTER)},
             QuitWithoutSaving())));
    editor->TileSet = NumberedSet(3, 4);
    // Starts non-empty so that the checks show Save As forgetting it, even when the dialog is
    // cancelled.
    editor->FileName = "other.til";
    editor->EditLoop();
    EXPECT_FALSE(Dir.Exists("other.til"));
    EXPECT_EQ(editor->FileName, "");
    const auto lines = TranscriptLines();
    // An empty answer cancels the dialog, so nothing follows the arrow.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "filedialog save Save TileSet as | TileSet file:til | Data/Tileset/ -> "),
              lines.end());
  }
}
