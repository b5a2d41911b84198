/*
 * Checks that a file is replaced as a whole by way of a ".tmp" neighbour, so a failed write leaves
 * the old contents readable. A folder with the temporary's name forces the failure.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/settings.h"
#include "engine/whole_file.h"
#include "tests/support/scratch_dir.h"

TEST(ReplaceWholeFile, ReplacesTheFileAndLeavesNoTemporary) {
  TScratchDir dir(true);
  dir.Write("zolt.ini", "old");
  EXPECT_TRUE(ReplaceWholeFile("zolt.ini", "new"));
  EXPECT_EQ(dir.Read("zolt.ini"), "new");
  EXPECT_FALSE(dir.Exists("zolt.ini.tmp"));
}

TEST(ReplaceWholeFile, AFailedWriteKeepsTheOldFileWhole) {
  TScratchDir dir(true);
  dir.Write("zolt.ini", "[graphics]\r\nwidth=800\r\n");
  std::filesystem::create_directory(dir.Path / "zolt.ini.tmp");  // the temporary cannot be created
  EXPECT_FALSE(ReplaceWholeFile("zolt.ini", "half"));
  EXPECT_EQ(dir.Read("zolt.ini"), "[graphics]\r\nwidth=800\r\n");
  // SaveSettings is stopped by the same folder, so saving the settings depends on the same
  // temporary.
  TSettings settings;
  settings.Width = 1024;
  EXPECT_FALSE(settings.SaveSettings());
  EXPECT_EQ(dir.Read("zolt.ini"), "[graphics]\r\nwidth=800\r\n");
}
