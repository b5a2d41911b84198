/*
 * Saves and loads whole levels through files and checks how a load that cannot go on ends the
 * program. The exits run as death tests in a child process, so log.txt in the scratch directory is
 * what carries its messages back to the test.
 */
#include "world/level/level.h"

#include <gtest/gtest.h>

#include "tests/support/be_bytes.h"
#include "tests/support/scratch_dir.h"

TEST(LevelFile, SaveAndLoadThroughFiles) {
  TScratchDir dir;
  TLevel level;
  level.SetSize(4, 4);
  level.InfoLayer[2][3] = 12;
  level.SaveLevel(dir.File("a.map"), LAYER_ALL);
  TLevel back;
  back.LoadLevel(dir.File("a.map"), true);
  ASSERT_EQ(back.ActorList.size(), 1u);
  EXPECT_EQ(back.ActorList[0].PosX, 2);
  EXPECT_EQ(back.ActorList[0].PosY, 3);
  EXPECT_EQ(back.ActorList[0].ID, 12);
}

TEST(LevelFile, UnknownVersionIsLoggedAndEndsTheProgram) {
  TScratchDir dir(true);
  dir.Write("log.txt", "");
  dir.Write("v5.map", TBeBytes().Int(5).Data);
  EXPECT_EXIT(TLevel().LoadLevel("v5.map", false), testing::ExitedWithCode(1), "");
  // Read before the next death test runs, so that only the first child's messages are compared.
  EXPECT_EQ(dir.Read("log.txt"), "Reading file \"v5.map\" ... OK\r\nFalsche Level Version\r\n");
  EXPECT_EXIT(TLevel().LoadLevel(TBeBytes().Int(0).Stream(), false), testing::ExitedWithCode(1), "");
}

TEST(LevelFile, MissingFileHaltsThroughTheLoader) {
  TScratchDir dir(true);
  dir.Write("log.txt", "");
  EXPECT_EXIT(TLevel().LoadLevel("none.map", false), testing::ExitedWithCode(1), "");
  EXPECT_NE(dir.Read("log.txt").find("PROGRAM HALTED"), std::string::npos);
}
