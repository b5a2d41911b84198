// The editors' labels and 10-pixel fields as a level author sees them: the
// real program with the sample episode, snapped headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFCFCFC;

}  // namespace

TEST(EditorFieldsRun, PropertiesLabelsKeepClearOfTheFieldsBelowThem) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  // "New Map" opens the properties dialog; the editor draws 1:1.
  const TRunResult r = RunTarnovex(dir.Path, {"/mapedit"}, "wait 5\npress 13\nwait 5\nsnap props.png\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
  const auto p = LoadPixmap(dir.File("props.png"));
  ASSERT_TRUE(p);
  // The dialog at (10, 22): each label 10 pixels above the frame of its field.
  constexpr int X = 10, Y = 22;
  for (const auto& [label, y] : {std::pair{"Titel:", Y + 40}, {"TileSet:", Y + 65}, {"Musik:", Y + 140}}) {
    SCOPED_TRACE(label);
    const TBox ink = BoxOfInArea(p, kBlack, {X + 10, y - 2, X + 60, y + 8});
    ASSERT_NE(ink, TBox{}) << "the label is drawn";
    EXPECT_GE(ink.Y0, y);
    EXPECT_TRUE(AllOfInArea(p, kWhite, {X + 10, y + 8, X + 60, y + 8})) << "a clear row above the field";
    EXPECT_TRUE(AllOfInArea(p, kBlack, {X + 10, y + 9, X + 229, y + 9})) << "the field's frame, whole";
  }
}

TEST(EditorFieldsRun, TileSetEditorFieldsHoldTheirDigitsClearOfTheirFrames) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  const TRunResult r = RunTarnovex(dir.Path, {"/ted"},
                                   "wait 2\npress 40\nwait 4\nchoose Data/Tileset/meadow.til\npress 13\nwait 40\n"
                                   "snap fields.png\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
  const auto p = LoadPixmap(dir.File("fields.png"));
  ASSERT_TRUE(p);
  // 40 x 10 fields at x 80 (virtual, scale 2): Max Tile, Edge Tile and the
  // tile's seven values, each with a one-pixel black frame.
  std::vector<int> rows = {34, 48};
  for (int i = 0; i < 7; ++i) rows.push_back(78 + 14 * i);
  for (int y : rows) {
    SCOPED_TRACE(y);
    const TBox inside{160, 2 * y, 239, 2 * y + 19};
    const TBox ink = BoxOfInArea(p, kBlack, inside);
    ASSERT_NE(ink, TBox{}) << "the field shows its value";
    // Two clear rows below the digits, one above them.
    EXPECT_GE(ink.Y0, 2 * (y + 1));
    EXPECT_LE(ink.Y1, 2 * (y + 8) - 1);
    EXPECT_TRUE(AllOfInArea(p, kBlack, {158, 2 * y - 2, 241, 2 * y - 1})) << "top frame";
    EXPECT_TRUE(AllOfInArea(p, kBlack, {158, 2 * y + 20, 241, 2 * y + 21})) << "bottom frame";
  }
}
