#include <gtest/gtest.h>

#include "engine/gui/path_display.h"
#include "engine/screen/renderer.h"
#include "platform/font.h"
#include "tests/support/renderer_screen.h"

namespace {
float W(const std::string& text) { return static_cast<float>(TextWidth(text)); }
}  // namespace

TEST(TruncateText, WholeWhenItFitsElseCutWithDots) {
  auto rend = OpenRendererScreen();
  EXPECT_EQ(TruncateText("short", W("short")), "short");
  // Room for "abcd" but not "abcde": two letters give way to the dots.
  EXPECT_EQ(TruncateText("abcdefgh", W("abcd")), "ab...");
  EXPECT_EQ(TruncateText("abcdefgh", W("a")), "...");
  EXPECT_EQ(TruncateText("", 0), "");
}

TEST(GetRootDir, IsTheTopOfTheFileSystem) {
  EXPECT_EQ(GetRootDir("/usr/share"), "/");
  EXPECT_EQ(GetRootDir("/"), "/");
}

TEST(ShortenPath, KeepsTheLastFoldersThatFit) {
  auto rend = OpenRendererScreen();
  const std::string path = "/home/someone/games/tarnovex/Data/Text";
  // Fits: returned exactly as given, even when relative.
  EXPECT_EQ(ShortenPath(path, W(path)), path);
  EXPECT_EQ(ShortenPath("Data/Text", 1000), "Data/Text");
  struct Case {
    std::string fits, expected;
  } cases[] = {
      {"/.../tarnovex/Data/Text", "/.../tarnovex/Data/Text"},
      {"/.../Data/Text", "/.../Data/Text"},
      {"/.../Text", "/.../Text"},
      {"/.../Te", "/.../..."},  // the last name cut to fit
  };
  for (const Case& c : cases) EXPECT_EQ(ShortenPath(path, W(c.fits)), c.expected) << c.fits;
  // Narrower than the prefix: it still ends.
  EXPECT_EQ(ShortenPath(path, 1), "/.../...");
  const std::string longName = "/" + std::string(60, 'x');
  const std::string shown = ShortenPath(longName, W("/.../xxxxxxxxxx"));
  EXPECT_EQ(shown.substr(0, 5), "/.../");
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_LE(W(shown), W("/.../xxxxxxxxxx"));
}
