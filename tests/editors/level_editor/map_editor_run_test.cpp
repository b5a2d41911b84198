// The level editor run as a level author uses it: the real program, headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tests/editors/level_editor/editor_episode.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "world/level/info.h"
#include "world/level/level.h"

namespace {

// The 640 x 480 window: map cells from (288, 10), selector cells from (0, 10), 16 x 16.
std::string OverMap(int cx, int cy) {
  return "mouse " + std::to_string(288 + cx * 16 + 8) + " " + std::to_string(10 + cy * 16 + 8) + "\n";
}
std::string OverSelector(int n) {
  return "mouse " + std::to_string(n % 18 * 16 + 8) + " " + std::to_string(10 + n / 18 * 16 + 8) + "\n";
}
// A right click in a selector: the brush becomes that cell.
std::string Pick(int n) { return OverSelector(n) + "click 2\nwait 3\n"; }
std::string LeftClick(int cx, int cy) { return OverMap(cx, cy) + "click 1\nwait 3\n"; }
std::string Keys(int key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "press " + std::to_string(key) + "\nwait 3\n";
  return s;
}

const char kCreateAndSave[] =
    "wait 5\n"
    "press 13\nwait 5\n"  // New Map: the properties dialog
    "press 13\nwait 3\ntype \\b\\b24\\n\nwait 10\n"  // width
    "press 40\nwait 3\npress 13\nwait 3\ntype \\b\\b20\\n\nwait 10\n"  // height
    "press 40\nwait 3\npress 13\nwait 3\ntype Cave\\n\nwait 10\n"  // title
    "press 40\nwait 3\npress 40\nwait 3\npress 13\nwait 3\npress 40\nwait 3\npress 13\nwait 5\n"  // background "sky"
    "press 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 13\n"  // OK
    "wait 40\n";  // the level is made and its sheet pre-loaded

}  // namespace

TEST(MapEditorRun, AuthorCreatesPaintsPlacesSavesThenReopensAndExports) {
  TScratchDir dir;
  WriteEditorEpisode(dir);
  std::string script = kCreateAndSave;
  // A 2 x 2 brush dragged from tile 24 to tile 5, stamped at (3, 4).
  script += OverSelector(24) + "mousedown 2\nwait 3\n" + OverSelector(5) + "wait 3\nmouseup 2\nwait 3\n";
  script += LeftClick(3, 4);
  // Tile 7 painted by dragging along row 10 from column 3 to 5.
  script += Pick(7) + OverMap(3, 10) + "mousedown 1\nwait 3\n" + OverMap(4, 10) + "wait 3\n" + OverMap(5, 10) +
            "wait 3\nmouseup 1\nwait 3\n";
  script += "snap painted.png\n";
  // The actor layer: the hero, an enemy, a switch target and a level entrance.
  script += "press 116\nwait 3\n";
  script += Pick(1) + LeftClick(4, 15);
  script += Pick(2) + LeftClick(10, 15);
  script += Pick(kTargetTemplateItem) + OverMap(12, 6) + "click 2\nwait 3\n" + LeftClick(8, 15);
  script += Pick(kLinkTemplateItem) + Keys(107, 2) + LeftClick(15, 15);
  // Esc menu: "Save & Quit", named in the save dialog.
  script += "press 27\nwait 5\n" + Keys(40, 4) + "choose Data/Levels/cave.map\npress 13\nwait 10\n";
  // Back in the start menu: "Edit Map" opens it again; Esc menu: "Save PNG".
  script += "press 40\nwait 3\nchoose Data/Levels/cave.map\npress 13\nwait 40\n";
  script += "press 27\nwait 5\n" + Keys(40, 1) + "choose cave.png\npress 13\nwait 40\n";
  // "Quit Without Saving", then "Quit".
  script += "press 27\nwait 5\n" + Keys(40, 6) + "press 13\nwait 10\n" + Keys(40, 2) + "press 13\nwait 10\n";
  script += "snap never.png\n";

  const TRunResult r = RunTarnovex(dir.Path, {"/mapedit"}, script);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  EXPECT_EQ(r.Transcript.substr(0, r.Transcript.find('\n')), "title TARNOVEX Map Editor v0.11");
  EXPECT_NE(r.Transcript.find("filedialog save Save Map As... | map | Data/Levels/ -> Data/Levels/cave.map\n"),
            std::string::npos)
      << r.Transcript;
  EXPECT_NE(r.Transcript.find("filedialog open Level | map | Data/Levels/ -> Data/Levels/cave.map\n"),
            std::string::npos);
  EXPECT_NE(r.Transcript.find("filedialog save Save As PNG... | Portable Network Graphics:PNG |  -> cave.png\n"),
            std::string::npos);
  EXPECT_EQ(r.Transcript.find("notice"), std::string::npos) << r.Transcript;
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos) << "Quit ended the editor";

  // The level as the world's reader sees it.
  TLevel level;
  TStreamPtr in = ReadFile(dir.File("Data/Levels/cave.map"));
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(level.ReadLevelFile(in, false), TLevelRead::Ok);
  EXPECT_EQ(level.MapWidth, 24);
  EXPECT_EQ(level.MapHeight, 20);
  EXPECT_EQ(level.Title, "Cave");
  EXPECT_EQ(level.Tileset, "blocks");
  EXPECT_EQ(level.Background, "sky");
  EXPECT_EQ(level.Music, "");
  EXPECT_TRUE(level.ActorList.empty());
  EXPECT_EQ(level.LevelMap[0][0], kEdgeTile);
  EXPECT_EQ(level.LevelMap[23][19], kEdgeTile);
  EXPECT_EQ(level.LevelMap[3][4], 5);
  EXPECT_EQ(level.LevelMap[4][4], 6);
  EXPECT_EQ(level.LevelMap[3][5], 23);
  EXPECT_EQ(level.LevelMap[4][5], 24);
  for (int x = 3; x <= 5; ++x) EXPECT_EQ(level.LevelMap[x][10], 7) << x;
  EXPECT_EQ(level.LevelMap[6][10], 0);
  EXPECT_EQ(level.InfoLayer[4][15], 1);
  EXPECT_EQ(level.InfoLayer[10][15], 2);
  EXPECT_EQ(level.InfoLayer[8][15], MakeTargetInfo(12, 6));
  EXPECT_EQ(level.InfoLayer[15][15], MakeLevelLink(2, LINK_ENTRANCE));
  int placed = 0;
  for (const auto& column : level.InfoLayer) placed += static_cast<int>(std::count_if(column.begin(), column.end(), [](int32_t v) { return v != 0; }));
  EXPECT_EQ(placed, 4);

  // The picture: cells 2..21 by 2..17, opaque.
  const std::shared_ptr<TPixmap> png = LoadPixmap(dir.File("cave.png"));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->Width, 20 * 16);
  EXPECT_EQ(png->Height, 16 * 16);
  EXPECT_EQ(png->ReadPixel((3 - 2) * 16 + 8, (10 - 2) * 16 + 8), 0xFF000000u | FrameColor(7));
  EXPECT_EQ(png->ReadPixel((4 - 2) * 16 + 8, (4 - 2) * 16 + 8), 0xFF000000u | FrameColor(6));
  EXPECT_EQ(png->ReadPixel((10 - 2) * 16 + 8, (15 - 2) * 16 + 8), 0xFF000000u | ActorColor(2));
  EXPECT_EQ(png->ReadPixel((8 - 2) * 16 + 15, (15 - 2) * 16 + 15), 0xFFFCFCFCu);  // the target's white box
  EXPECT_EQ(png->ReadPixel((15 - 2) * 16 + 15, (15 - 2) * 16 + 15), 0xFFFCFC54u);  // the link's yellow box

  // While editing, the map field showed the painted row.
  const std::shared_ptr<TPixmap> shot = LoadPixmap(dir.File("painted.png"));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->ReadPixel(288 + 4 * 16 + 8, 10 + 10 * 16 + 8) & 0xFFFFFF, FrameColor(7));
}

TEST(MapEditorRun, EscInTheStartMenuShowsItAgainAndCancelledDialogsChangeNothing) {
  TScratchDir dir;
  WriteEditorEpisode(dir);
  // Esc; "Edit Map" with the open dialog cancelled; "New Map" with the properties dialog left by
  // Esc; "New Map" confirmed, then "Save & Quit" with its save dialog cancelled stays in the
  // editor; "Quit Without Saving"; "Quit".
  const TRunResult r = RunTarnovex(dir.Path, {"/mapedit"},
                                   "wait 5\npress 27\nwait 5\npress 40\nwait 3\npress 13\nwait 5\n"
                                   "press 13\nwait 5\npress 27\nwait 5\n"
                                   "press 13\nwait 5\npress 38\nwait 3\npress 38\nwait 3\npress 13\nwait 40\n"
                                   "press 27\nwait 5\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\n"
                                   "press 40\nwait 3\npress 13\nwait 10\nsnap editing.png\n"
                                   "press 27\nwait 5\npress 38\nwait 3\npress 38\nwait 3\npress 13\nwait 10\n"
                                   "press 40\nwait 3\npress 40\nwait 3\npress 13\nwait 5\nsnap never.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(r.Transcript.find("filedialog open Level | map | Data/Levels/ -> \n"), std::string::npos) << r.Transcript;
  EXPECT_NE(r.Transcript.find("filedialog save Save Map As... | map | Data/Levels/ -> \n"), std::string::npos) << r.Transcript;
  // Still editing after the cancelled save: the header bar and the map field's orange.
  const std::shared_ptr<TPixmap> shot = LoadPixmap(dir.File("editing.png"));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->ReadPixel(600, 5) & 0xFFFFFF, 0xFCFCFCu);
  EXPECT_EQ(shot->ReadPixel(639, 400) & 0xFFFFFF, 0xFCA470u);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos) << r.Transcript;
  EXPECT_FALSE(dir.Exists("Data/Levels/cave.map"));
}
