/*
 * Saves three kinds of files to a small mounted disk, keeps their bytes, then fills the disk and
 * repeats the saves with changed content to compare. The disk is mounted on the scratch
 * directory's Data folder, so the files are written through disk.Path and read back through dir.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/pixmap.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_disk.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

// An author's level, tile set and level picture saved again on a full disk:
// each old file stays whole, and no temporary file is left beside it.
TEST(SavedOverFullDisk, TheAuthorsOldFilesStayWhole) {
  TScratchDir dir;
  TSmallDisk disk(dir.Path / "Data", 256 * 1024);
  // Mounting may not be possible on the machine; then there is no full disk to test.
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why;
  TLevel level;
  level.SetSize(40, 30);
  TTileSet set;
  set.ImageFile = "sheet";
  set.MaxTile = 0;
  set.Tiles.resize(1);
  set.Tiles[0] = std::make_shared<TTile>();
  set.Tiles[0]->ImageIndex = {0};
  auto picture = CreatePixmap(64, 64);
  ClearPixmap(picture, 0xFF336699u);
  const std::string map = (disk.Path / "glade.map").string(), til = (disk.Path / "glade.til").string(),
                    png = (disk.Path / "glade.png").string();
  struct Case {
    const char* what;
    std::string path;
    std::function<void()> save;
  };
  // The lambdas hold references, so the second round of saves writes the objects as changed after
  // the disk is filled.
  const Case cases[] = {
      {"level", map, [&] { level.SaveLevel(map, LAYER_ALL); }},
      {"tile set", til, [&] { set.SaveTileset(til); }},
      {"picture", png, [&] { SavePixmapPNG(picture, png, 0); }},
  };
  for (const Case& c : cases) c.save();
  std::string before[3];
  for (int i = 0; i < 3; ++i) {
    before[i] = dir.Read("Data/" + std::filesystem::path(cases[i].path).filename().string());
    ASSERT_FALSE(before[i].empty()) << cases[i].what;
  }
  disk.Fill();
  // Each layer grows from 4800 to 80000 bytes, and changed content would show if a save got
  // through.
  level.SetSize(200, 100);
  set.ImageFile = "another sheet";
  ClearPixmap(picture, 0xFF000000u);
  for (int i = 0; i < 3; ++i) {
    cases[i].save();
    EXPECT_EQ(dir.Read("Data/" + std::filesystem::path(cases[i].path).filename().string()), before[i])
        << cases[i].what;
  }
  EXPECT_EQ(TemporariesIn(disk.Path), "");
}
