// The level editor and the episode's sources together, as a level author
// works: paint in a built level, meet the build's refusal to replace it, write
// the level back into its source and build again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/stream.h"
#include "tests/support/episode_tool.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "world/level/level.h"

namespace fs = std::filesystem;

namespace {

fs::path BuildDir() {
  const char* b = std::getenv("TARNOVEX_TEST_BIN");
  return b ? fs::path(b) : fs::current_path();
}


// The 640 x 480 window: map cells from (288, 10), selector cells from (0, 10), 16 x 16.
std::string OverMap(int cx, int cy) {
  return "mouse " + std::to_string(288 + cx * 16 + 8) + " " + std::to_string(10 + cy * 16 + 8) + "\n";
}
std::string OverSelector(int n) {
  return "mouse " + std::to_string(n % 18 * 16 + 8) + " " + std::to_string(10 + n / 18 * 16 + 8) + "\n";
}

constexpr int kCrate = 21;  // of content/tilesets/meadow.txt

TLevel ReadLevel(const std::string& path) {
  TLevel level;
  EXPECT_EQ(level.ReadLevelFile(ReadFile(path), false), TLevelRead::Ok) << path;
  return level;
}

}  // namespace

TEST(EpisodeEditorRun, CratesPaintedInABuiltLevelSurviveTheNextBuildThroughTheSources) {
  TScratchDir dir;
  const fs::path content = dir.Path / "content", data = dir.Path / "Data";
  fs::copy(fs::path(TARNOVEX_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  fs::create_directories(data);
  fs::copy(BuildDir() / "Data" / "Graphics", data / "Graphics", fs::copy_options::recursive);
  const std::string build = "'" + content.string() + "' '" + data.string() + "'";
  std::string err;
  ASSERT_EQ(RunEpisodeTool(build, err), 0) << err;

  // "Edit Map" glade, two crates on the main layer, "Save & Quit", "Quit".
  std::string script = "wait 5\npress 40\nwait 3\nchoose Data/Levels/glade.map\npress 13\nwait 40\n";
  script += "press 114\nwait 3\n" + OverSelector(kCrate) + "click 2\nwait 3\n";
  for (int x : {4, 5}) script += OverMap(x, 5) + "click 1\nwait 3\n";
  script += "snap painted.png\n";
  script += "press 27\nwait 5\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 13\nwait 10\n";
  script += "press 40\nwait 3\npress 40\nwait 3\npress 13\nwait 10\n";
  const TRunResult r = RunTarnovex(dir.Path, {"/mapedit"}, script);
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
  EXPECT_EQ(r.Transcript.find("notice"), std::string::npos) << r.Transcript;
  const std::string glade = dir.File("Data/Levels/glade.map");
  const std::string painted = dir.Read("Data/Levels/glade.map");
  {
    const TLevel level = ReadLevel(glade);
    EXPECT_EQ(level.LevelMap[4][5], kCrate);
    EXPECT_EQ(level.LevelMap[5][5], kCrate);
  }

  // The author edits the level's source and builds: the build stops, names
  // the level, and leaves the editor's work as it is.
  const fs::path source = content / "levels" / "glade.txt";
  std::ofstream(source, std::ios::app) << "; crates go in by the editor\n";
  EXPECT_EQ(RunEpisodeTool(build, err), 1);
  EXPECT_NE(err.find(glade + " was changed since the build wrote it"), std::string::npos) << err;
  EXPECT_NE(err.find("--text " + content.string() + " " + glade), std::string::npos) << err;
  EXPECT_EQ(dir.Read("Data/Levels/glade.map"), painted);

  // The way back: the level into its source, then the build takes it.
  ASSERT_EQ(RunEpisodeTool("--text '" + content.string() + "' '" + glade + "'", err), 0) << err;
  std::ifstream in(source);
  std::string line, rowFive;
  for (bool inMain = false; std::getline(in, line);) {
    if (line == "[main]") inMain = true;
    else if (inMain && rowFive.empty() && line.rfind("##..", 0) == 0 && line[4] != '.') rowFive = line;
  }
  EXPECT_EQ(rowFive.substr(0, 8), "##..XX..") << "glade's legend has X for the crate";
  ASSERT_EQ(RunEpisodeTool(build, err), 0) << err;
  EXPECT_EQ(dir.Read("Data/Levels/glade.map"), painted);
  const TLevel level = ReadLevel(glade);
  EXPECT_EQ(level.LevelMap[4][5], kCrate);
  EXPECT_EQ(level.LevelMap[5][5], kCrate);
}
