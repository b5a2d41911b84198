/*
 * Checks the helpers behind file lists: the extension filter, the directory listing that applies
 * it, and the splitting of text into lines.
 */
#include <gtest/gtest.h>

#include "engine/gui/folder_listing.h"
#include "tests/support/scratch_dir.h"

TEST(ExtensionInFilter, ComparesWithoutCaseAndPassesAllWithoutFilter) {
  EXPECT_TRUE(ExtensionInFilter("TIL", {"til"}));
  EXPECT_TRUE(ExtensionInFilter("png", {"til", "PNG"}));
  EXPECT_FALSE(ExtensionInFilter("map", {"til"}));
  // A file without an extension passes only when there is no filter.
  EXPECT_FALSE(ExtensionInFilter("", {"til"}));
  EXPECT_TRUE(ExtensionInFilter("", {}));
  EXPECT_TRUE(ExtensionInFilter("anything", {}));
}

TEST(ListDirectory, FoldersFirstInCapitalsThenFilteredFilesInNameOrder) {
  TScratchDir dir;
  dir.Write("b.til", "");
  dir.Write("A.TIL", "");
  dir.Write("c.png", "");
  dir.Write("noext", "");
  // Writing into a subfolder creates it; x.til itself must not show up, as the listing does not
  // descend.
  dir.Write("zeta/x.til", "");
  dir.Write("Alpha/y.til", "");
  const std::string folder = dir.Path.string();
  EXPECT_EQ(ListDirectory(folder, {}, 0),
            (std::vector<std::string>{"..", "ALPHA", "ZETA", "A.TIL", "b.til", "c.png", "noext"}));
  EXPECT_EQ(ListDirectory(folder, {"til"}, 0), (std::vector<std::string>{"..", "ALPHA", "ZETA", "A.TIL", "b.til"}));
  // With 1 as the last argument, ".." and the folders are left out.
  EXPECT_EQ(ListDirectory(folder, {"til"}, 1), (std::vector<std::string>{"A.TIL", "b.til"}));
  EXPECT_EQ(ListDirectory(folder, {}, 1), (std::vector<std::string>{"A.TIL", "b.til", "c.png", "noext"}));
  EXPECT_TRUE(ListDirectory(folder + "/missing", {}, 0).empty());
}

TEST(SplitLines, PiecesBetweenLineFeeds) {
  EXPECT_EQ(SplitLines("one"), (std::vector<std::string>{"one"}));
  // The number of pieces is one more than the number of line feeds, so a trailing feed leaves an
  // empty last piece.
  EXPECT_EQ(SplitLines("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(SplitLines(""), (std::vector<std::string>{""}));
  EXPECT_EQ(SplitLines("\n\nx"), (std::vector<std::string>{"", "", "x"}));
}
