// The filter text of the system file dialog, as the dialog programs get it.
#include <gtest/gtest.h>

#include "platform/file_filter.h"

// Semicolons part the groups and a colon parts description from extension; the blank after a
// semicolon is dropped. A bare extension serves as its own description, and a group without an
// extension yields nothing.
TEST(FileFilter, GroupsAndBareExtensions) {
  auto groups = ParseFileFilter("TileSet file:til; TileSet INI file:ini");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Description, "TileSet file");
  EXPECT_EQ(groups[0].Ext, "til");
  EXPECT_EQ(groups[1].Description, "TileSet INI file");
  EXPECT_EQ(groups[1].Ext, "ini");
  groups = ParseFileFilter("map");
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].Description, "map");
  EXPECT_EQ(groups[0].Ext, "map");
  EXPECT_TRUE(ParseFileFilter("").empty());
  EXPECT_TRUE(ParseFileFilter("Nothing:;;").empty());
}

// Letters turn into a two-case set and digits stay as they are. A star goes into brackets so that
// it matches a literal star, not any text.
TEST(FileFilter, ExtensionsMatchEitherCase) {
  struct Case {
    const char* Ext;
    const char* Pattern;
  } cases[] = {{"PNG", "*.[pP][nN][gG]"}, {"til", "*.[tT][iI][lL]"}, {"mp3", "*.[mM][pP]3"}, {"a*", "*.[aA][*]"}};
  for (const Case& c : cases) EXPECT_EQ(ExtensionPattern(c.Ext), c.Pattern) << c.Ext;
}
