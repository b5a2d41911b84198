/*
 * Checks that ReplaceWholeFile swaps in new content completely or leaves the old file as it was,
 * with no temporary file left in either case. The failing case needs a small mounted disk and is
 * skipped where none can be mounted.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/startup/settings.h"
#include "engine/startup/whole_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_disk.h"

TEST(ReplaceWholeFile, ReplacesTheFileAndLeavesNoTemporary) {
  TScratchDir dir(true);
  dir.Write("zolt.ini", "old");
  EXPECT_TRUE(ReplaceWholeFile("zolt.ini", "new"));
  EXPECT_EQ(dir.Read("zolt.ini"), "new");
  EXPECT_EQ(TemporariesIn(dir.Path), "");
}

// The program's folder on a full disk: the settings file stays whole, and
// the log (kept elsewhere) says it was not written.
TEST(ReplaceWholeFile, AFailedWriteKeepsTheOldFileWhole) {
  TScratchDir dir(true);
  TSmallDisk disk(dir.Path / "program", 64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why;
  std::filesystem::current_path(disk.Path);
  dir.Write("log.txt", "");
  // The program opens log.txt by its relative name, so this link leads its lines to the outer
  // folder, where there is still room. It is made before Fill, and its target already exists
  // because logging does not create the file.
  std::filesystem::create_symlink(dir.Path / "log.txt", disk.Path / "log.txt");
  dir.Write("program/zolt.ini", "[graphics]\r\nwidth=800\r\n");
  disk.Fill();
  EXPECT_FALSE(ReplaceWholeFile("zolt.ini", "half"));
  EXPECT_EQ(dir.Read("program/zolt.ini"), "[graphics]\r\nwidth=800\r\n");
  TSettings settings;
  settings.Width = 1024;
  EXPECT_FALSE(settings.SaveSettings());
  EXPECT_EQ(dir.Read("program/zolt.ini"), "[graphics]\r\nwidth=800\r\n");
  EXPECT_EQ(TemporariesIn(disk.Path), "");
  EXPECT_EQ(dir.Read("log.txt"), "File \"zolt.ini\" could not be written!\r\n");
}
