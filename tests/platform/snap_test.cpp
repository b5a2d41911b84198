/*
 * Runs a script that waits one frame and then saves the back buffer as a PNG. The file must not
 * exist after drawing, only once PresentFrame has run, and it holds what was drawn before that
 * call. The transcript ends with the snap command.
 */
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_probe.h"

TEST(Script, SnapWritesTheBackBufferAtTheFrameBoundary) {
  TScratchDir dir;
  std::string path = dir.File("shot.png");
  OpenTestScreen(64, 48, "wait 1\nsnap " + path + "\nwait 10");
  SetColor(255, 0, 0);
  DrawRect(8, 4, 10, 6);
  EXPECT_FALSE(dir.Exists("shot.png"));
  PresentFrame(0);
  std::shared_ptr<TPixmap> shot = LoadPixmap(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Width, 64);
  EXPECT_EQ(shot->Height, 48);
  EXPECT_EQ(shot->ReadPixel(8, 4) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot->ReadPixel(7, 4) & 0xFFFFFF, 0u);
  std::vector<std::string> lines = TranscriptLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "snap " + path);
}
