/*
 * Runs the animation editor's key loop on a given frame list and compares the list it returns.
 * Each case becomes a key script that is handed to a fresh headless screen, where the editor and
 * the image picker it opens consume the keys in turn.
 */
#include "editors/tile_editor/anim_editor.h"

#include <gtest/gtest.h>

#include "engine/screen/renderer.h"
#include "platform/pixmap.h"
#include "tests/support/renderer_screen.h"
#include "world/level/tile_set.h"

namespace {

constexpr int kRight = 39, kEnter = 13, kEsc = 27, kSpace = 32, kPlus = 107, kMinus = 109;

std::string Keys(const std::vector<int>& keys) {
  std::string script = "wait 2\n";
  for (int key : keys) script += "press " + std::to_string(key) + "\nwait 3\n";
  return script;
}

// Runs the animation editor on frames over a sheet of 16 cells.
std::vector<int32_t> Edit(const std::vector<int32_t>& frames, const std::vector<int>& keys) {
  auto rend = OpenRendererScreen(Keys(keys));
  TTileSet set;
  EXPECT_TRUE(set.SetSheet(CreatePixmap(256, 16)));
  TImageSelector images;
  images.Init(*rend);
  images.Image = set.TilePic;
  images.TileCount = set.TileCells;
  TAnimEditor editor;
  editor.Init(*rend);
  // The editor gets plain pointers to these locals, so both must outlive the EditAnims call.
  editor.ImgSel = &images;
  editor.TileSet = &set;
  return editor.EditAnims(frames);
}

}  // namespace

// In the case that drops a frame, two Rights select the 4 in {2, 3, 4} and minus removes it, which
// leaves the 3 selected. Space opens the picker on image 3, Right moves to 4, and one Enter takes
// it while the next confirms {2, 4}.
TEST(AnimEditor, KeysAddDropAndReplaceFrames) {
  const std::vector<int32_t> full(256, 1);
  struct Case {
    const char* what;
    std::vector<int32_t> frames;
    std::vector<int> keys;
    std::vector<int32_t> expected;
  } cases[] = {
      {"numpad + appends the first frame", {7, 8}, {kPlus, kEnter}, {7, 8, 7}},
      {"numpad - keeps the last frame", {7}, {kMinus, kEnter}, {7}},
      {"numpad + stops at 256 frames", full, {kPlus, kEnter}, full},
      {"numpad - drops the last and the selection follows", {2, 3, 4},
       {kRight, kRight, kMinus, kSpace, kRight, kEnter, kEnter}, {2, 4}},
      {"Space then Esc in the image picker keeps the frame", {2, 3}, {kSpace, kRight, kEsc, kEnter}, {2, 3}},
      {"Esc returns the list as it came, after every kind of edit", {7, 8},
       {kPlus, kMinus, kMinus, kSpace, kRight, kEnter, kEsc}, {7, 8}},
      {"an empty list grows from image 0", {}, {kPlus, kEnter}, {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Edit(c.frames, c.keys), c.expected) << c.what;
}
