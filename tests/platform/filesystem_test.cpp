/*
 * Checks the file layer against real files: finding stored names whatever case was asked for,
 * querying and listing files and folders, and taking path text apart. Scratch folders supply the
 * files. Tests that create theirs with true use paths relative to it, the others build full paths
 * with dir.File. Embedded data registered under a name is queried through the same calls with an
 * incbin:: prefix.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/embedded_data.h"
#include "platform/filesystem.h"
#include "platform/stream.h"
#include "tests/support/scratch_dir.h"

// Resolving goes part by part from the left. Dots stay as written, and from the first part that
// does not exist the text is kept as asked: NEW.MAP keeps its capitals below the corrected
// Data/Levels.
TEST(CaseInsensitivePaths, UpperAndLowerCasedPathsFindTheStoredFile) {
  TScratchDir dir(true);
  dir.Write("Data/Levels/Level1.map", "level");
  struct Case {
    std::string Asked, Found;
  } cases[] = {
      {"Data/Levels/Level1.map", "Data/Levels/Level1.map"},
      {"DATA/LEVELS/LEVEL1.MAP", "Data/Levels/Level1.map"},
      {"data/levels/level1.map", "Data/Levels/Level1.map"},
      {"./DATA/levels/../Levels/level1.MAP", "./Data/Levels/../Levels/Level1.map"},
      {"Data/LEVELS/", "Data/Levels/"},
      {"DATA/LEVELS/NEW.MAP", "Data/Levels/NEW.MAP"},  // missing file: its folders still resolve
      {"NOPE/LEVEL1.MAP", "NOPE/LEVEL1.MAP"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.Asked), c.Found) << c.Asked;
  std::string absolute = AbsolutePath("DATA/LEVELS/LEVEL1.MAP");
  EXPECT_EQ(ResolvePath(absolute), dir.Path.string() + "/Data/Levels/Level1.map");
}

// GetFileType answers 1 for a file, 2 for a folder and 0 for nothing there.
TEST(CaseInsensitivePaths, EveryOpenAndQueryResolves) {
  TScratchDir dir(true);
  dir.Write("Saves/Slot.sav", "1234");
  EXPECT_EQ(GetFileType("SAVES/SLOT.SAV"), 1);
  EXPECT_EQ(GetFileType("saves"), 2);
  EXPECT_EQ(FileSize("saves/slot.sav"), 4);
  EXPECT_EQ(ReadLine(ReadFile("SAVES/SLOT.SAV")), "1234");
  EXPECT_NE(OpenFile("saves/SLOT.sav"), nullptr);
  EXPECT_EQ(ListFolder("SAVES"), std::vector<std::string>{"Slot.sav"});

  // Writing an upper-cased name replaces the stored file instead of adding one.
  TStreamPtr w = WriteFile("SAVES/SLOT.SAV");
  ASSERT_NE(w, nullptr);
  w->WriteString("new");
  // Closed before reading back, so that the written bytes are in the file. Exactly "new" must
  // remain: had the old four bytes been kept, the text would be "new4".
  CloseStream(w);
  EXPECT_EQ(dir.Read("Saves/Slot.sav"), "new");
  EXPECT_EQ(ListFolder("Saves").size(), 1u);
  // Comes last because it moves the current folder, which the relative paths above depend on.
  ASSERT_TRUE(ChangeDir("SAVES"));
  EXPECT_EQ(StripDir(CurrentDir()), "Saves");
}

TEST(FileQueries, TypesAndSizes) {
  TScratchDir dir;
  dir.Write("a.txt", "12345");
  EXPECT_EQ(GetFileType(dir.File("a.txt")), 1);
  EXPECT_EQ(GetFileType(dir.Path.string()), 2);
  EXPECT_EQ(GetFileType(dir.File("missing")), 0);
  EXPECT_EQ(FileSize(dir.File("a.txt")), 5);
  // A missing file gives -1, which keeps it apart from an empty one of size 0.
  EXPECT_EQ(FileSize(dir.File("missing")), -1);
  static const char data[] = "xyz";
  // The length 3 leaves out the literal's closing zero byte.
  RegisterEmbeddedData("test/fs.bin", data, 3);
  EXPECT_EQ(GetFileType("incbin::test/fs.bin"), 1);
  EXPECT_EQ(FileSize("incbin::test/fs.bin"), 3);
  EXPECT_EQ(GetFileType("incbin::test/none"), 0);
}

TEST(FileQueries, CreateDirMakesEveryMissingParent) {
  TScratchDir dir;
  EXPECT_TRUE(CreateDir(dir.File("a/b/c")));
  EXPECT_EQ(GetFileType(dir.File("a/b/c")), 2);
  EXPECT_TRUE(CreateDir(dir.File("a/b/c")));  // already there
  dir.Write("plain", "x");
  // A plain file stands where the parent folder would have to be, so creation fails.
  EXPECT_FALSE(CreateDir(dir.File("plain/sub")));
}

TEST(FileQueries, ListFolderPutsTheDotsFirstWhenAsked) {
  TScratchDir dir;
  dir.Write("one.txt", "");
  dir.Write("sub/two.txt", "");
  // Passing false keeps the two dot entries. With one.txt and sub that makes four; two.txt is
  // absent because subfolders are not entered.
  std::vector<std::string> all = ListFolder(dir.Path.string(), false);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], ".");
  EXPECT_EQ(all[1], "..");
  std::vector<std::string> plain = ListFolder(dir.Path.string());
  // Sorted first, since the order of a folder's entries is not something to rely on.
  std::sort(plain.begin(), plain.end());
  EXPECT_EQ(plain, (std::vector<std::string>{"one.txt", "sub"}));
  EXPECT_TRUE(ListFolder(dir.File("missing")).empty());
}

// The extension starts at the last dot of the name itself: file.tar.gz gives gz, while the dot in
// Data.d does not count for README. A file directly under the root has "/" as its folder, not an
// empty text.
TEST(PathText, PartsOfAPath) {
  struct Case {
    std::string Path, Dir, Name, Base, Ext;
  } cases[] = {
      {"Data/Levels/Level1.map", "Data/Levels", "Level1.map", "Level1", "map"},
      {"file.tar.gz", "", "file.tar.gz", "file.tar", "gz"},
      {"Data.d/README", "Data.d", "README", "README", ""},
      {"/top", "/", "top", "top", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractDir(c.Path), c.Dir) << c.Path;
    EXPECT_EQ(StripDir(c.Path), c.Name) << c.Path;
    EXPECT_EQ(StripAll(c.Path), c.Base) << c.Path;
    EXPECT_EQ(ExtractExt(c.Path), c.Ext) << c.Path;
  }
}

// Here "/a/./b/../c/" drops the single dot, lets ".." take b away and loses the closing slash. At
// the root ".." has nothing to remove, and an empty path means the current folder.
TEST(PathText, AbsolutePathFoldsDotsAndStopsAtTheRoot) {
  EXPECT_EQ(AbsolutePath("/a/./b/../c/"), "/a/c");
  EXPECT_EQ(AbsolutePath("/.."), "/");
  EXPECT_EQ(AbsolutePath("/"), "/");
  EXPECT_EQ(AbsolutePath("x/y/.."), AbsolutePath(".") + "/x");
  EXPECT_EQ(AbsolutePath(""), CurrentDir());
}

TEST(PathText, AppDirIsTheFolderOfTheExecutable) {
  std::string dir = AppDir();
  EXPECT_EQ(GetFileType(dir), 2);
  // Ties the test to its program name: the executable has to be called platform_tests.
  EXPECT_EQ(GetFileType(dir + "/platform_tests"), 1);
}
