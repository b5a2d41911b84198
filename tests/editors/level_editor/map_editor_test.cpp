/*
 * Runs the editor object inside the test: scripted mouse and key input goes in, and the level
 * cells, brushes, pictures and transcript lines are checked. A test queues its script with Drive,
 * calls UpdateInput once for the lines before the first wait, then Pass for later frames. Dialogs
 * read the same script, so their keys and file names must be queued before the call that opens
 * them. Layers and brushes are indexed [x][y], so TBrush{{5, 23}, {6, 24}} is two columns.
 */
#include "editors/level_editor/map_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editors/level_editor/properties_menu.h"
#include "engine/screen/key_repeat.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "tests/editors/level_editor/editor_episode.h"
#include "tests/support/embedded_resources.h"
#include "tests/support/scratch_dir.h"
#include "world/level/info.h"
#include "world/level/level_map.h"

namespace {

// The editor in a scratch episode, its window 640 x 480: the map field at
// (288, 10), the selectors at (0, 10), 18 cells a row, all 16 x 16.
class MapEditorTest : public ::testing::Test {
 protected:
  MapEditorTest() : Dir(true) {
    WriteEditorEpisode(Dir);
    RegisterTestResources();
    RestartHeadlessSession("");
    FlushKeysRepeat();
    Editor = TMapEditor::Create();
  }

  // A level of w x h as "New Map" makes it, edited in the main layer.
  void MakeLevel(int32_t w, int32_t h) {
    // The sizes go straight into the dialog's fields; the queued keys only move up twice to "OK"
    // and confirm, while NewLevel runs the dialog.
    Editor->PropertiesMenu->EditMapWidth->Text = std::to_string(w);
    Editor->PropertiesMenu->EditMapHeight->Text = std::to_string(h);
    Drive("wait 1\npress 38\nwait 2\npress 38\nwait 2\npress 13\n");
    ASSERT_TRUE(Editor->NewLevel());
    Editor->mode = 1;
    Editor->SelectX1 = Editor->SelectY1 = -1;
    Editor->SelectArray = Editor->TileSelectArray = Editor->ObjSelectArray = TBrush(1, {0});
  }

  // Restarts the scripted input; each Pass then runs one frame of it and one input pass.
  void Drive(const std::string& script) {
    FlushKeysRepeat();
    RestartHeadlessSession(script);
  }
  // PresentFrame comes first because it moves the script past a wait; UpdateInput then acts on
  // that frame's input. A script with four waits needs one UpdateInput and Pass(3).
  void Pass(int n = 1) {
    for (int i = 0; i < n; ++i) {
      PresentFrame();
      Editor->UpdateInput();
    }
  }

  // Script lines putting the mouse over a map cell / a selector cell.
  static std::string OverMap(int32_t cx, int32_t cy) {
    // Cell (3, 4) gives mouse 340 78. This holds only while the map is not scrolled.
    return "mouse " + std::to_string(288 + cx * 16 + 4) + " " + std::to_string(10 + cy * 16 + 4) + "\n";
  }
  static std::string OverSelector(int32_t n) {
    return "mouse " + std::to_string(n % 18 * 16 + 4) + " " + std::to_string(10 + n / 18 * 16 + 4) + "\n";
  }
  // A right-button drag from one spot to another, one frame per line.
  static std::string RightDrag(const std::string& from, const std::string& to) {
    return from + "mousedown 2\nwait 1\n" + to + "wait 1\nmouseup 2\nwait 1\n";
  }

  int32_t& Main(int32_t x, int32_t y) { return Editor->Level->LevelMap[x][y]; }
  int32_t& Info(int32_t x, int32_t y) { return Editor->Level->InfoLayer[x][y]; }

  // Declared before Editor, so it is destroyed after it and the folder outlives the editor.
  TScratchDir Dir;
  std::unique_ptr<TMapEditor> Editor;
};

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// Across, 18 selector cells and 22 map cells of 16 pixels make 288 + 352 = 640. Down, 10 above the
// map, 28 rows and the status line make 10 + 448 + 22 = 480.
TEST_F(MapEditorTest, LayoutOfThe640By480Window) {
  EXPECT_EQ(Editor->ChipFieldWidth, 288);
  EXPECT_EQ(Editor->ChipFieldHeight, 448);
  EXPECT_EQ(Editor->MapPosX, 288);
  EXPECT_EQ(Editor->MapPosY, 10);
  EXPECT_EQ(Editor->MapFieldWidth, 352);
  EXPECT_EQ(Editor->MapFieldHeight, 448);
  EXPECT_EQ(Editor->StatusPosY, 458);
  EXPECT_EQ(Editor->StatusHeight, 22);
  EXPECT_EQ(Editor->PerRow(), 18);
  EXPECT_EQ(Editor->ActorIDCount, 8);
}

TEST_F(MapEditorTest, NewLevelHasTheEdgeTileRingInItsMainLayerOnly) {
  MakeLevel(20, 15);
  const TLevelMap& level = *Editor->Level;
  EXPECT_EQ(level.MapWidth, 20);
  EXPECT_EQ(level.MapHeight, 15);
  EXPECT_EQ(level.Tileset, "blocks");
  EXPECT_EQ(Editor->Name, "");
  for (int32_t x = 0; x < 20; ++x)
    for (int32_t y = 0; y < 15; ++y) {
      // Two cells thick: columns 0, 1, 18 and 19, rows 0, 1, 13 and 14. That leaves 16 x 11 inner
      // cells.
      const bool ring = x < 2 || y < 2 || x >= 18 || y >= 13;
      EXPECT_EQ(level.LevelMap[x][y], ring ? kEdgeTile : 0) << x << "," << y;
      EXPECT_EQ(level.BackgroundMap[x][y], 0);
      EXPECT_EQ(level.LevelOverMap[x][y], 0);
      EXPECT_EQ(level.InfoLayer[x][y], 0);
    }
}

TEST_F(MapEditorTest, CancelledNewLevelKeepsTheCurrentOne) {
  MakeLevel(20, 15);
  TLevelMap* before = Editor->Level.get();
  Drive("wait 1\npress 27\n");
  EXPECT_FALSE(Editor->NewLevel());
  EXPECT_EQ(Editor->Level.get(), before);
}

TEST_F(MapEditorTest, BrushDraggedInTheTileSelectorIsTheRectangleWhateverTheDirection) {
  MakeLevel(20, 15);
  // Cell 24 is column 6 of row 1 and cell 5 is column 5 of row 0, so the drag runs up and left;
  // the brush still starts at the smaller column and row.
  Drive(RightDrag(OverSelector(24), OverSelector(5)) + OverMap(3, 4) + "click 1\nwait 1\n");
  Editor->UpdateInput();
  Pass(3);
  ASSERT_EQ(Editor->SArrayX, 1);
  ASSERT_EQ(Editor->SArrayY, 1);
  EXPECT_EQ(Editor->SelectArray, (TBrush{{5, 23}, {6, 24}}));
  Pass(1);  // the left click stamps it
  EXPECT_EQ(Main(3, 4), 5);
  EXPECT_EQ(Main(4, 4), 6);
  EXPECT_EQ(Main(3, 5), 23);
  EXPECT_EQ(Main(4, 5), 24);
  EXPECT_EQ(Main(5, 4), 0);
}

TEST_F(MapEditorTest, StampThatDoesNotFitBeepsAndWritesNothing) {
  MakeLevel(20, 15);
  Editor->SelectArray = TBrush{{7, 7}, {7, 7}, {7, 7}};  // 3 x 2
  // SArrayX and SArrayY are the brush's last indices, one less than its size, and must be set
  // along with SelectArray.
  Editor->SArrayX = 2;
  Editor->SArrayY = 1;
  // At column 18 the brush would need columns 18 to 20, but the level ends at 19; at column 17 it
  // just fits.
  Drive(OverMap(18, 5) + "click 1\nwait 1\n" + OverMap(17, 5) + "click 1\nwait 1\n");
  Editor->UpdateInput();
  EXPECT_EQ(Main(18, 5), kEdgeTile);
  EXPECT_TRUE(Contains(TranscriptLines(), "notice Level-Grenzen einhalten!"));
  Pass(1);
  for (int32_t x = 17; x < 20; ++x) EXPECT_EQ(Main(x, 5), 7) << x;
}

TEST_F(MapEditorTest, RightDragInTheMapCopiesTheRectangleOfTheCurrentLayer) {
  MakeLevel(20, 15);
  Main(4, 3) = 9;
  Main(5, 4) = 11;
  Drive(RightDrag(OverMap(5, 4), OverMap(3, 2)));
  Editor->UpdateInput();
  Pass(2);
  EXPECT_EQ(Editor->SelectArray, (TBrush{{0, 0, 0}, {0, 9, 0}, {0, 0, 11}}));
}

TEST_F(MapEditorTest, DragThatLeavesTheMapAndComesBackReadsCellsOutsideTheLevelAsZero) {
  MakeLevel(20, 15);
  Main(3, 3) = 9;
  // A long tile list scrolled down by 50 rows.
  Editor->Level->FTileSet->MaxTile = 2000;
  Editor->ChipCamY = 50;
  // Start at (2, 2), pass over the selector's column 6 (row 50 of the list), release at
  // (3, 3): the start is now that selector cell, far below the level.
  Drive(OverMap(2, 2) + "mousedown 2\nwait 1\nmouse 100 14\nwait 1\n" + OverMap(3, 3) + "wait 1\nmouseup 2\nwait 1\n");
  Editor->UpdateInput();
  Pass(3);
  // Columns 3 to 6 and rows 3 to 50 are selected. The level ends at row 14, so brush rows from 12
  // on lie below it and must read as 0, not past the end of a column.
  ASSERT_EQ(Editor->SArrayX, 3);
  ASSERT_EQ(Editor->SArrayY, 47);
  EXPECT_EQ(Editor->SelectArray[0][0], 9);
  EXPECT_EQ(Editor->SelectArray[0][11], kEdgeTile);  // (3, 14), the bottom edge
  for (int32_t j = 12; j <= 47; ++j) EXPECT_EQ(Editor->SelectArray[3][j], 0) << j;
}

TEST_F(MapEditorTest, DragFromASelectorIntoTheMapStartsAnewAtTheFirstCellReached) {
  MakeLevel(20, 15);
  Main(6, 6) = 9;
  Drive(OverSelector(3) + "mousedown 2\nwait 1\n" + OverMap(6, 6) + "wait 1\nwait 1\n" + OverMap(7, 6) +
        "wait 1\nmouseup 2\nwait 1\n");
  Editor->UpdateInput();
  Pass(4);
  EXPECT_EQ(Editor->SelectArray, (TBrush{{9}, {0}}));
}

TEST_F(MapEditorTest, MarkerBrushesTakeTheirTargetAndLevelNumber) {
  MakeLevel(20, 15);
  // A 2 x 2 block of one tile group with its corner at (10, 5).
  Main(10, 5) = 10, Main(11, 5) = 11, Main(10, 6) = 12, Main(11, 6) = 13;
  // A right click in the map gives the template its target instead of copying a cell. With Shift,
  // (11, 6) yields (10, 5): the group is found in the main layer's tiles although the actor layer
  // is being edited. The second wait leaves one more frame before the brush is checked.
  Drive("press 116\nwait 1\n" + RightDrag(OverSelector(kTargetTemplateItem), OverSelector(kTargetTemplateItem)) +
        OverMap(10, 5) + "click 2\nwait 1\nwait 1\n" + OverMap(4, 4) + "click 1\nwait 1\n" +
        "down 160\n" + OverMap(11, 6) + "click 2\nwait 1\nwait 1\nup 160\n" + OverMap(4, 8) + "click 1\nwait 1\n");
  Editor->UpdateInput();  // F5: the actor layer
  ASSERT_EQ(Editor->mode, 3);
  Pass(3);
  EXPECT_EQ(Editor->SelectArray[0][0], 0x01000000);
  Pass(2);
  EXPECT_EQ(Editor->SelectArray[0][0], MakeTargetInfo(10, 5));
  Pass(1);
  EXPECT_EQ(Info(4, 4), MakeTargetInfo(10, 5));
  Pass(2);
  EXPECT_EQ(Editor->SelectArray[0][0], MakeTargetInfo(10, 5)) << "Shift finds the group's corner";
  Pass(1);
  EXPECT_EQ(Info(4, 8), MakeTargetInfo(10, 5));

  // Stepping down from level 0 wraps to 4095, the largest 12-bit number.
  Drive(RightDrag(OverSelector(kLinkTemplateItem), OverSelector(kLinkTemplateItem)) + "press 109\nwait 1\n");
  Editor->UpdateInput();
  Pass(2);
  EXPECT_EQ(Editor->SelectArray[0][0], MakeLevelLink(0, LINK_ENTRANCE));
  Pass(1);
  EXPECT_EQ(Editor->SelectArray[0][0], MakeLevelLink(4095, LINK_ENTRANCE));
}

TEST_F(MapEditorTest, EachLayerKindKeepsItsBrushAndTStepsTheTransparency) {
  MakeLevel(20, 15);
  // Set while the main layer is edited, so F3 has to bring it back after the actor layer has used
  // a brush of its own.
  Editor->SelectArray = TBrush{{7}};
  Drive("press 116\nwait 1\n" + RightDrag(OverSelector(2), OverSelector(2)) +
        "press 114\nwait 1\npress 116\nwait 1\npress 84\nwait 1\npress 84\nwait 1\npress 84\nwait 1\n");
  Editor->UpdateInput();
  Pass(3);
  EXPECT_EQ(Editor->SelectArray, TBrush{{2}});
  Pass(1);  // F3
  EXPECT_EQ(Editor->mode, 1);
  EXPECT_EQ(Editor->SelectArray, TBrush{{7}});
  Pass(1);  // F5
  EXPECT_EQ(Editor->SelectArray, TBrush{{2}});
  const float steps[] = {1.0f, 0.0f, 0.5f};
  for (float expected : steps) {
    Pass(1);
    EXPECT_EQ(Editor->Transparancy, expected);
  }
}

TEST_F(MapEditorTest, ResizingKeepsTheOverlapOfEveryLayer) {
  MakeLevel(30, 20);
  TLevelMap& level = *Editor->Level;
  for (int32_t x = 0; x < 30; ++x)
    for (int32_t y = 0; y < 20; ++y) {
      // Position-dependent values reveal swapped or shifted cells: (1, 2) holds 201 and (2, 1)
      // holds 102.
      level.BackgroundMap[x][y] = x + 100 * y;
      level.LevelOverMap[x][y] = x * y;
      level.InfoLayer[x][y] = MakeTargetInfo(y, x);
    }
  const TLevel copy = static_cast<const TLevel&>(level);
  Editor->ResizeMap(40, 25);
  ASSERT_EQ(level.MapWidth, 40);
  ASSERT_EQ(level.MapHeight, 25);
  for (const TLayer TLevel::*layer : {&TLevel::BackgroundMap, &TLevel::LevelMap, &TLevel::LevelOverMap, &TLevel::InfoLayer}) {
    ASSERT_EQ((level.*layer).size(), 40u);
    for (int32_t x = 0; x < 40; ++x) {
      ASSERT_EQ((level.*layer)[x].size(), 25u);
      // The copy is 30 x 20, so the condition also keeps its indices in range. New cells are 0 in
      // the main layer too: no edge ring is added.
      for (int32_t y = 0; y < 25; ++y) EXPECT_EQ((level.*layer)[x][y], x < 30 && y < 20 ? (copy.*layer)[x][y] : 0);
    }
  }
  Editor->ResizeMap(10, 10);
  for (const TLayer TLevel::*layer : {&TLevel::BackgroundMap, &TLevel::LevelMap, &TLevel::LevelOverMap, &TLevel::InfoLayer}) {
    ASSERT_EQ((level.*layer).size(), 10u);
    for (int32_t x = 0; x < 10; ++x)
      for (int32_t y = 0; y < 10; ++y) EXPECT_EQ((level.*layer)[x][y], (copy.*layer)[x][y]);
  }
}

TEST_F(MapEditorTest, OptimisedMasksLeaveOutEmptyLayers) {
  MakeLevel(20, 15);
  Editor->Level->BackgroundMap[19][14] = 3;
  Editor->Level->InfoLayer[5][5] = 1;
  // 11 is 1 + 2 + 8, a bit for each layer with a nonzero cell; 4 is missing because LevelOverMap
  // is empty. The main layer counts through its edge ring, hence the clearing below.
  EXPECT_EQ(Editor->LayersUsed(), 11);
  Editor->ResizeMap(20, 15);
  for (auto& column : Editor->Level->LevelMap) std::fill(column.begin(), column.end(), 0);
  Editor->Level->BackgroundMap[19][14] = 0;
  Editor->Level->InfoLayer[5][5] = 0;
  EXPECT_EQ(Editor->LayersUsed(), 0);
}

TEST_F(MapEditorTest, HexDigitsOfAValue) {
  EXPECT_EQ(Editor->HexEx(0x01007ABC, 3), "ABC");
  EXPECT_EQ(Editor->HexEx(-1, 8), "FFFFFFFF");
  EXPECT_EQ(Editor->HexEx(0x12, 4), "0012");
}

TEST_F(MapEditorTest, ExportOf20By15LevelIsItsInnerCellsOpaque) {
  MakeLevel(20, 15);
  Main(2, 2) = 7;
  Main(17, 12) = 30;
  Editor->Level->BackgroundMap[3][2] = 20;
  Info(4, 2) = MakeTargetInfo(12, 7);
  const std::shared_ptr<TPixmap> picture = Editor->LevelToPixmap();
  ASSERT_NE(picture, nullptr);
  // The two-cell ring is left out, so 16 x 11 cells of 16 pixels make 256 x 176. Cell (2, 2) lands
  // at pixel (0, 0) and cell (17, 12) at (15 * 16, 10 * 16) = (240, 160).
  ASSERT_EQ(picture->Width, 256);
  ASSERT_EQ(picture->Height, 176);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(picture->ReadPixel(x, y), 0xFF000000u | FrameColor(7)) << x << "," << y;
      ASSERT_EQ(picture->ReadPixel(240 + x, 160 + y), 0xFF000000u | FrameColor(30));
    }
  // Tile 0 is clear: the background tile shows through it, and a cell of
  // nothing but tile 0 comes out black.
  EXPECT_EQ(picture->ReadPixel(20, 4), 0xFF000000u | FrameColor(20));
  EXPECT_EQ(picture->ReadPixel(100, 100), 0xFF000000u);
  // The marker: a white box with black digits (the "C" of its x in the upper half).
  EXPECT_EQ(picture->ReadPixel(32 + 15, 15), 0xFFFCFCFCu);
  // The marker's cell starts at pixel 32, and its target x, 12, is C in hex. Counting dark pixels
  // shows a digit is there without fixing its exact shape.
  int black = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 11; x < 16; ++x) black += picture->ReadPixel(32 + x, y) == 0xFF000000u;
  EXPECT_GT(black, 5);
  for (int y = 0; y < picture->Height; ++y)
    for (int x = 0; x < picture->Width; ++x) ASSERT_EQ(picture->ReadPixel(x, y) >> 24, 0xFFu);
}

TEST_F(MapEditorTest, ALevelTooNarrowExportsNothing) {
  // A width of 4 is all ring: 4 - 2 - 2 = 0 columns to draw.
  MakeLevel(4, 30);
  EXPECT_EQ(Editor->LevelToPixmap(), nullptr);
  // A name is queued so that the file is missing for want of a picture, not because the dialog was
  // cancelled.
  Drive("choose out.png\n");
  Editor->SaveLevelPNG();
  EXPECT_FALSE(Dir.Exists("out.png"));
}

TEST_F(MapEditorTest, ExportedPictureIsWrittenAsPng) {
  MakeLevel(8, 7);
  Main(2, 2) = 12;
  Drive("choose pics/level.png\n");
  std::filesystem::create_directories(Dir.Path / "pics");
  Editor->SaveLevelPNG();
  const std::shared_ptr<TPixmap> png = LoadPixmap(Dir.File("pics/level.png"));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->Width, 64);
  EXPECT_EQ(png->Height, 48);
  EXPECT_EQ(png->ReadPixel(0, 0), 0xFF000000u | FrameColor(12));
  EXPECT_TRUE(Contains(TranscriptLines(), "filedialog save Save As PNG... | Portable Network Graphics:PNG |  -> pics/level.png"));
}

// Each side comes to (4096 - 4) * 16 = 65472 pixels. The layers still hold 20 x 15 cells, so the
// size has to be refused before a cell is read.
TEST_F(MapEditorTest, APictureTooLargeToMakeIsReportedNotAttempted) {
  MakeLevel(20, 15);
  // Only the size is looked at before the picture would be made.
  Editor->Level->MapWidth = 4096;
  Editor->Level->MapHeight = 4096;
  EXPECT_EQ(Editor->LevelToPixmap(), nullptr);
  const std::vector<std::string> lines = TranscriptLines();
  EXPECT_TRUE(Contains(lines, "notice The level picture (65472 x 65472 pixels) is too large to be made."));
}

TEST_F(MapEditorTest, SaveAsksForANameOnlyUntilItHasOne) {
  MakeLevel(20, 15);
  // One name serves one dialog. The later "Save As" finds none queued, which counts as cancelled,
  // so it returns false and Name stays as it was.
  Drive("choose Data/Levels/a.map\n");
  EXPECT_TRUE(Editor->SaveLevel(false));
  EXPECT_TRUE(Dir.Exists("Data/Levels/a.map"));
  // Changed after the first save, so finding the 9 in the file proves that the second save wrote
  // it.
  Main(5, 5) = 9;
  EXPECT_TRUE(Editor->SaveLevel(false));  // no dialog: the same file
  EXPECT_FALSE(Editor->SaveLevel(true));  // "Save As" asks; cancelled
  EXPECT_EQ(Editor->Name, "Data/Levels/a.map");
  const std::vector<std::string> lines = TranscriptLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("filedialog", 0) == 0; }), 2);
  TLevel saved;
  saved.LoadLevel(Dir.File("Data/Levels/a.map"), false);
  EXPECT_EQ(saved.LevelMap[5][5], 9);
}

TEST_F(MapEditorTest, F9ResizesTheLevelToTheConfirmedSizeKeepingItsCells) {
  MakeLevel(20, 15);
  Main(10, 10) = 9;
  Editor->PropertiesMenu->MenuPos = 0;
  // F9, then in the dialog: Enter on "Breite", 30, Up twice to "OK", Enter.
  Drive("press 120\nwait 2\npress 13\nwait 3\ntype \\b\\b30\\n\nwait 8\npress 38\nwait 2\npress 38\nwait 2\npress 13\n");
  // F9 runs the whole dialog inside this one call, so no Pass is needed.
  EXPECT_TRUE(Editor->UpdateInput());
  EXPECT_EQ(Editor->Level->MapWidth, 30);
  EXPECT_EQ(Editor->Level->MapHeight, 15);
  ASSERT_EQ(Editor->Level->LevelMap.size(), 30u);
  EXPECT_EQ(Main(10, 10), 9);
  EXPECT_EQ(Main(19, 14), kEdgeTile);
  EXPECT_EQ(Main(25, 14), 0);  // no new border
}
