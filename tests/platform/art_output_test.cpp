// The episode's pictures: every picture of content/graphics/pictures.txt is in
// the build, big enough for the cells the program cuts it into; the embedded
// ones are built in; and drawing them again gives the same files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "resources/embedded.h"

namespace fs = std::filesystem;

namespace {

// One line of pictures.txt: a path, the cell size in pixels, how many cells the picture must hold,
// and whether its size must equal one cell.
struct PictureNeed {
  std::string Path;
  int CellW = 0, CellH = 0, Cells = 0;
  bool Exact = false;
};

fs::path SourceDir() {
  return fs::path(TARNOVEX_SOURCE_DIR) / "content" / "graphics";
}

// The environment variable names the build folder; without it the tests must be started from that
// folder.
fs::path BuildDir() {
  const char* b = std::getenv("TARNOVEX_TEST_BIN");
  return b ? fs::path(b) : fs::current_path();
}

// A table that cannot be opened gives an empty list, and the loops over it would then check
// nothing. The size check in TableNamesEveryKindOfPicture is what fails in that case.
std::vector<PictureNeed> ReadTable() {
  std::vector<PictureNeed> out;
  std::ifstream in(SourceDir() / "pictures.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    std::istringstream ls(line);
    PictureNeed n;
    std::string flag;
    // A line without a path and three numbers is skipped. The fifth word is optional, and only
    // "exact" has an effect.
    if (!(ls >> n.Path >> n.CellW >> n.CellH >> n.Cells)) continue;
    n.Exact = (ls >> flag) && flag == "exact";
    out.push_back(n);
  }
  return out;
}

// A missing file reads as an empty string, which PngSize then rejects for its length.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Width and height from the PNG header; false when it is no PNG.
bool PngSize(const std::string& b, int& w, int& h) {
  static const char sig[] = "\x89PNG\r\n\x1a\n";
  // Signature (8), chunk length (4), "IHDR" (4), width (4) and height (4) make 24 bytes, so the
  // reads at 16 and 20 below stay inside the string.
  if (b.size() < 24 || b.compare(0, 8, std::string(sig, 8)) != 0 || b.compare(12, 4, "IHDR") != 0)
    return false;
  // Big-endian, so 00 00 01 40 gives 320. The casts keep bytes from 0x80 up from being
  // sign-extended into the higher bits.
  auto be = [&](size_t at) {
    return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
           (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
  };
  w = static_cast<int>(be(16));
  h = static_cast<int>(be(20));
  return true;
}

TEST(ArtOutput, TableNamesEveryKindOfPicture) {
  std::vector<PictureNeed> t = ReadTable();
  ASSERT_GT(t.size(), 80u);
  std::set<std::string> paths;
  for (const auto& n : t) paths.insert(n.Path);
  for (const char* p :
       {"Data/Graphics/Actors/Zolt.png", "Data/Graphics/Enemies/Enemies.png", "Data/Graphics/hud.png",
        "Data/Graphics/menu.png", "Data/Graphics/Help/help_border_bottom.png", "gen/hexdigits.png"})
    EXPECT_TRUE(paths.count(p)) << p;
}

TEST(ArtOutput, EveryPictureHoldsItsCells) {
  for (const PictureNeed& n : ReadTable()) {
    SCOPED_TRACE(n.Path);
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(ReadBytes(BuildDir() / n.Path), w, h)) << "missing or not a PNG";
    if (n.Exact) {
      EXPECT_EQ(w, n.CellW);
      EXPECT_EQ(h, n.CellH);
    }
    // Only whole cells count: a 100 x 40 picture cut into 16 x 16 cells holds 6 * 2 = 12, and the
    // leftover edge is ignored.
    EXPECT_GE((w / n.CellW) * (h / n.CellH), n.Cells) << w << " x " << h;
  }
}

// The episode's pictures decode, and use only the 16 colours of the palette, fully opaque or fully clear.
TEST(ArtOutput, EpisodePicturesUseThePalette) {
  const std::set<std::uint32_t> palette = {0x000000, 0x0000A8, 0x00A800, 0x00A8A8, 0xA80000, 0xA800A8,
                                           0xA85400, 0xA8A8A8, 0x545454, 0x5454FC, 0x54FC54, 0x54FCFC,
                                           0xFC5454, 0xFC54FC, 0xFCFC54, 0xFCFCFC};
  for (const PictureNeed& n : ReadTable()) {
    if (n.Path.rfind("Data/", 0) != 0) continue;
    SCOPED_TRACE(n.Path);
    std::shared_ptr<TPixmap> pm = LoadPixmap((BuildDir() / n.Path).string());
    ASSERT_NE(pm, nullptr);
    int opaque = 0, stray = 0;
    for (int y = 0; y < pm->Height; ++y)
      for (int x = 0; x < pm->Width; ++x) {
        std::uint32_t p = pm->ReadPixel(x, y);
        // The colour beneath a fully clear pixel does not matter, so it is skipped before the
        // palette check.
        if ((p >> 24) == 0) continue;
        ++opaque;
        // Partial alpha is stray even on a palette colour: 0x80FCFCFC fails, 0xFFFCFCFC passes.
        // Strays are counted, so a bad picture gives one failure instead of one per pixel.
        if ((p >> 24) != 0xFF || !palette.count(p & 0xFFFFFF)) ++stray;
      }
    EXPECT_GT(opaque, 0) << "nothing drawn";
    EXPECT_EQ(stray, 0);
  }
}

TEST(ArtOutput, GeneratedPicturesAreEmbedded) {
  for (const PictureNeed& n : ReadTable()) {
    if (n.Path.rfind("gen/", 0) != 0) continue;
    // The "gen/" prefix is replaced: "gen/hexdigits.png" is looked up as "incbin/hexdigits.png".
    std::string name = "incbin/" + n.Path.substr(4);
    const TEmbeddedFile* f = FindEmbeddedFile(name.c_str());
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f->Data), f->Size), ReadBytes(BuildDir() / n.Path))
        << name;
  }
}

// The intro's shapes are 1-bit palette pictures: white where drawn, clear elsewhere.
TEST(ArtOutput, IntroShapesAreOneBitWhiteOnClear) {
  for (const char* name : {"gen/zolt.png", "gen/engine.png", "gen/intro_a.png", "gen/intro_b.png"}) {
    SCOPED_TRACE(name);
    std::string bytes = ReadBytes(BuildDir() / name);
    // The bit depth and colour type are bytes 24 and 25, right after the height in the header, so
    // the length is checked before they are read.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 1) << "bit depth";
    EXPECT_EQ(bytes[25], 3) << "colour type (palette)";
    std::shared_ptr<TPixmap> pm = LoadPixmap((BuildDir() / name).string());
    ASSERT_NE(pm, nullptr);
    int white = 0, clear = 0, other = 0;
    for (int y = 0; y < pm->Height; ++y)
      for (int x = 0; x < pm->Width; ++x) {
        std::uint32_t p = pm->ReadPixel(x, y);
        if (p == 0xFFFFFFFFu)
          ++white;
        else if ((p >> 24) == 0)
          ++clear;
        else
          ++other;
      }
    // Both kinds must occur, so neither a blank picture nor a completely filled one passes.
    EXPECT_GT(white, 0);
    EXPECT_GT(clear, 0);
    EXPECT_EQ(other, 0);
  }
}

// Drawn again into a fresh folder, the pictures are the listed ones, byte for byte those of the build.
TEST(ArtOutput, DrawingAgainGivesTheSameFiles) {
  fs::path gen = BuildDir() / "tools" / "art" / "artgen";
  ASSERT_TRUE(fs::exists(gen));
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path out = fs::temp_directory_path() / ("tarnovex_art_" + std::to_string(::getpid()));
  // Files left by an earlier run with the same id would otherwise be counted as drawn.
  fs::remove_all(out);
  // The quotes keep a path with spaces together as one argument in the shell.
  std::string cmd = "'" + gen.string() + "' '" + SourceDir().string() + "' '" + out.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::set<std::string> listed, drawn;
  for (const PictureNeed& n : ReadTable()) listed.insert(n.Path);
  // Paths are taken relative to the output folder with forward slashes, the form the table uses,
  // so the two sets can be compared directly.
  for (const auto& e : fs::recursive_directory_iterator(out))
    if (e.is_regular_file()) drawn.insert(fs::relative(e.path(), out).generic_string());
  // Equality works both ways: a listed picture that was not drawn fails, and so does a drawn one
  // that is not listed.
  EXPECT_EQ(drawn, listed);
  for (const std::string& p : drawn) EXPECT_EQ(ReadBytes(out / p), ReadBytes(BuildDir() / p)) << p;
  fs::remove_all(out);
}

}  // namespace
