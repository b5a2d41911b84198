// The episode generator on a copy of the sources, as a level author runs it
// through the build: what it refuses and what it leaves in Data/.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// TARNOVEX_TEST_BIN names the build folder; without it the test counts on being started there.
fs::path BuildDir() {
  const char* b = std::getenv("TARNOVEX_TEST_BIN");
  return b ? fs::path(b) : fs::current_path();
}

// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the generator; its exit code, and standard error in err.
int Generate(const fs::path& content, const fs::path& data, std::string& err) {
  // The order of the redirections matters: standard error is joined to the pipe first, then
  // standard output is sent to /dev/null. The other way round both would be dropped.
  const std::string cmd = "'" + (BuildDir() / "tools" / "episode" / "episode").string() + "' '" + content.string() +
                          "' '" + data.string() + "' 2>&1 >/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  err.clear();
  // Reading to the end before pclose lets the generator finish writing, however much it reports.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) err.append(buffer, n);
  const int status = pclose(pipe);
  // An end by signal has no exit code and gives -1, as a failed popen does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class EpisodeBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run side by side apart; a folder left by an
    // earlier process of that number is cleared first.
    Work = fs::temp_directory_path() / ("tarnovex_episode_" + std::to_string(::getpid()));
    fs::remove_all(Work);
    Content = Work / "content";
    Data = Work / "Data";
    const fs::path source = fs::path(TARNOVEX_SOURCE_DIR) / "content";
    fs::create_directories(Content);
    fs::copy_file(source / "game.ini", Content / "game.ini");
    for (const char* folder : {"Languages", "levels", "tilesets", "text", "sounds", "music"})
      fs::copy(source / folder, Content / folder, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(Work); }

  fs::path Work, Content, Data;
};

TEST_F(EpisodeBuild, AFileWhoseSourceIsGoneLeavesDataAndTheRestStays) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  ASSERT_TRUE(fs::exists(Data / "Levels" / "ridge.map"));
  // Kept from the first run, to show that the second run leaves the tileset picture byte for byte
  // the same.
  const std::string chips = Read(Data / "Tileset" / "meadow_chips.png");
  fs::create_directories(Data / "Graphics");
  // A file the generator did not write must outlive its clean-up.
  std::ofstream(Data / "Graphics" / "drawn.png") << "the picture tool's";
  fs::remove(Content / "levels" / "ridge.txt");
  fs::remove(Content / "text" / "order.txt");
  Generate(Content, Data, err);  // the episode's own checks may object to the gap; the files must follow
  EXPECT_FALSE(fs::exists(Data / "Levels" / "ridge.map"));
  EXPECT_FALSE(fs::exists(Data / "Text" / "order.txt"));
  EXPECT_TRUE(fs::exists(Data / "Levels" / "glade.map"));
  EXPECT_TRUE(fs::exists(Data / "Text" / "help.txt"));
  EXPECT_EQ(Read(Data / "Tileset" / "meadow_chips.png"), chips);
  EXPECT_TRUE(fs::exists(Data / "Graphics" / "drawn.png"));
}

TEST_F(EpisodeBuild, ALevelWithoutItsHeroFailsTheBuildNamingIt) {
  const fs::path glade = Content / "levels" / "glade.txt";
  std::string text = Read(glade);
  const std::size_t hero = text.find("Z = 2 ");
  ASSERT_NE(hero, std::string::npos);
  text.replace(hero, 6, "Z = 30 ");  // a blast rod where the hero stood
  std::ofstream(glade, std::ios::binary) << text;
  std::string err;
  EXPECT_EQ(Generate(Content, Data, err), 1);
  EXPECT_NE(err.find("glade.txt: no hero"), std::string::npos) << err;
  // The world map must not be blamed along with the level at fault.
  EXPECT_EQ(err.find("worldmap.txt"), std::string::npos) << err;
}

}  // namespace
