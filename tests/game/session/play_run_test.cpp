// The real program plays a tiny episode from its world map: the hero walks
// into the level, takes an item, passes an enemy and leaves at the level's
// right edge, back to the world map, where the status screen is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/text/language.h"
#include "platform/pixmap.h"
#include "tests/support/be_bytes.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tiny_level.h"
#include "world/level/info.h"

namespace fs = std::filesystem;

namespace {

// Works in another folder for the scope.
class TInFolder {
 public:
  explicit TInFolder(const fs::path& folder) : Previous(fs::current_path()) { fs::current_path(folder); }
  ~TInFolder() { fs::current_path(Previous); }

 private:
  fs::path Previous;
};

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The sample's game.ini with a level list of its own: level 0 "one", entered
// from the world map "world"; level 1 is never reached.
std::string FixtureIni(const std::string& sample) {
  const size_t from = sample.find("[levels]");
  const size_t to = sample.find("\n[", from + 1);
  return sample.substr(0, from) +
         "[levels]\nmax level = 1\nfinal level = 1\nlevel0 = one\ntitle0 = Test Meadow\n"
         "message0 = Take the gum.\nlevel1 = one\nworldmap = world\nworldmap title = Test Vale\n"
         "worldmap message = Walk right.\n" +
         sample.substr(to + 1);
}

// Tile 1 is solid and drawn brown; every other tile is empty.
void SaveLevel(TTinyLevel& level, const std::string& path) {
  level->Tileset = "fix";
  level->Title = path;
  level->SaveLevel(path, 15);
}

void WriteFixtureEpisode(const fs::path& folder) {
  const fs::path sample = fs::current_path() / "Data";
  fs::create_directories(folder / "Data");
  for (const char* sub : {"Graphics", "Sounds", "Languages"})
    fs::copy(sample / sub, folder / "Data" / sub, fs::copy_options::recursive);
  fs::create_directories(folder / "Data/Levels");
  fs::create_directories(folder / "Data/Tileset");
  std::ofstream(folder / "Data/game.ini", std::ios::binary) << FixtureIni(ReadText(sample / "game.ini"));

  TInFolder in(folder);
  TTinyLevel world(20, 12);
  world.Row(2, 17, 2, 1).Row(2, 17, 9, 1).Column(2, 2, 9, 1).Column(17, 2, 9, 1);
  world->FTileSet->ImageFile = "fix";
  world->FTileSet->Tiles[1]->ImageIndex = {0};
  world->FTileSet->Tiles[1]->ToggleTile = 0;  // completing the level opens the wall
  world.Collision(9, 6, 1);
  world->InfoLayer[5][6] = 1;  // the world-map hero
  world->InfoLayer[8][6] = MakeLevelLink(0, LINK_ENTRANCE);
  world->InfoLayer[8][4] = MakeLevelLink(0, LINK_FLAG);
  world->InfoLayer[9][6] = MakeLevelLink(0, LINK_TOGGLE);
  world->FTileSet->SaveTileset("Data/Tileset/fix.til");
  auto sheet = CreatePixmap(16, 16);
  ClearPixmap(sheet, 0xFF8B5A2B);
  SavePixmapPNG(sheet, "Data/Tileset/fix.png", 9);
  SaveLevel(world, "Data/Levels/world.map");

  TTinyLevel one(32, 12);
  one.Row(0, 31, 10, 1).Column(2, 3, 9, 1);
  one.Row(14, 20, 5, 1).Column(14, 3, 4, 1).Column(20, 3, 4, 1);  // the enemy's pen
  one->InfoLayer[5][9] = 2;    // the hero
  one->InfoLayer[9][9] = 32;   // a 100-point item on the way
  one->InfoLayer[17][4] = 7;   // a slug, penned above the way
  SaveLevel(one, "Data/Levels/one.map");
}

// True when the digits of value, right-aligned in `digits` HUD digits with
// their top-left at virtual (x, y), are on the 640 x 480 picture.
bool ShowsNumber(const std::shared_ptr<TPixmap>& shot, const std::shared_ptr<TPixmap>& digitSheet, int32_t value,
                 int x, int y, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    const bool shown = value > 0 || i == digits - 1;
    const int frame = shown ? value % 10 : 10;
    value /= 10;
    for (int py = 0; py < 8; ++py)
      for (int px = 0; px < 8; ++px) {
        const uint32_t want = digitSheet->ReadPixel(frame * 8 + px, py);
        if ((want >> 24) < 128) continue;
        const uint32_t got = shot->ReadPixel(2 * (x + 8 * i + px), 2 * (y + py));
        if ((got & 0xFFFFFF) != (want & 0xFFFFFF)) return false;
      }
  }
  return true;
}

// The menu that /skipintro opens: NEW GAME at normal skill, and the menu's
// fade-out before play.
const std::string kNewNormalGame = "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n";

}  // namespace

TEST(PlayRun, FromTheWorldMapThroughALevelAndBack) {
  TScratchDir dir;
  WriteFixtureEpisode(dir.Path);
  const std::string script =
      "wait 120\n"
      "down 39\nwait 40\nup 39\nwait 2\n"  // onto the entrance, against the wall
      "press 162\nwait 150\n"              // jump: into the level
      "down 39\nwait 60\nsnap level.png\n" // past the item
      "wait 400\nup 39\nwait 60\n"         // out at the right edge
      "snap world.png\n"
      "press 13\nwait 40\nsnap status.png\n"
      "press 65\nwait 40\npress 27\nwait 120\n";
  TRunResult r = RunTarnovex(dir.Path, {"/skipintro"}, kNewNormalGame + script);
  const std::string log = dir.Read("log.txt");
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript << log;

  // One load of each map: the world map is held while the level plays.
  auto count = [&log](const std::string& what) {
    size_t n = 0;
    for (size_t p = log.find(what); p != std::string::npos; p = log.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Reading file \"Data/Levels/world.map\" ... OK"), 1u) << log;
  EXPECT_EQ(count("Reading file \"Data/Levels/one.map\" ... OK"), 1u) << log;
  EXPECT_NE(log.find("Level-Loop nach "), std::string::npos);
  EXPECT_NE(log.find("FreeGame() called... GC collected "), std::string::npos);

  auto digits = LoadPixmap("Data/Graphics/hud_numbers.png");
  ASSERT_NE(digits, nullptr);
  auto level = LoadPixmap(dir.File("level.png"));
  ASSERT_NE(level, nullptr) << r.Transcript;
  // The HUD: score 100 after the item, three lives, five shots.
  EXPECT_TRUE(ShowsNumber(level, digits, 100, 7 + 5, 4 + 4, 9));
  EXPECT_TRUE(ShowsNumber(level, digits, 3, 7 + 21, 4 + 20, 2));
  EXPECT_TRUE(ShowsNumber(level, digits, 5, 7 + 61, 4 + 20, 2));

  // Back on the world map the completed level opened the wall at cell
  // (9, 6), drawn at (9 * 16 - 32, 6 * 16 - 32) under the camera's border.
  auto world = LoadPixmap(dir.File("world.png"));
  ASSERT_NE(world, nullptr);
  EXPECT_NE(world->ReadPixel(2 * (9 * 16 - 32) + 8, 2 * (6 * 16 - 32) + 8) & 0xFFFFFF, 0x8B5A2Bu);
  EXPECT_EQ(world->ReadPixel(2 * (17 * 16 - 32) + 8, 2 * (6 * 16 - 32) + 8) & 0xFFFFFF, 0x8B5A2Bu);

  // The status screen carries the score.
  TLanguage lang;
  {
    TInFolder in(dir.Path);
    lang.LoadLanguage("english");
  }
  auto status = LoadPixmap(dir.File("status.png"));
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(ShowsNumber(status, digits, 100, 64 + lang.StatusScoreX + 1, 36 + lang.StatusScoreY + 1,
                          lang.StatusScoreW));

  // The game was recorded from the world map on.
  const std::string demo = dir.Read("demo.dmo");
  const std::string head = TBeBytes().Str("DATA/LEVELS/WORLD.MAP").Data;
  EXPECT_EQ(demo.substr(0, head.size()), head);
  EXPECT_GT(demo.size(), head.size() + 21 + 500);
}
