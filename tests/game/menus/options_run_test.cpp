#include <gtest/gtest.h>

#include <string>

#include "engine/ini.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

// The real program with the sample episode, started on the main menu.
class OptionsRun : public ::testing::Test {
 protected:
  OptionsRun() { CopySampleData(Dir); }
  TRunResult Run(const std::string& script) { return RunTarnovex(Dir.Path, {"/skipintro"}, script); }
  TScratchDir Dir;
};

// n times the key, each followed by a short wait.
std::string Presses(int n, int key) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "press " + std::to_string(key) + "\nwait 3\n";
  return s;
}

// Esc on the main menu, then Y: quit.
const char* kQuit = "press 27\nwait 5\npress 89\nwait 5\nsnap never.png\n";

}  // namespace

TEST_F(OptionsRun, VolumesAndAKeyChangedInTheMenusAreInZoltIniAfterQuitting) {
  Dir.Write("zolt.ini", "[sound]\nsound_volume=1.0\nmusic_volume=0.5\n[controls]\njump=162\nfire=32\n");
  // CONFIGURE, AUDIO: sound up twice, music down once; CONTROLS: Jump gets K.
  const TRunResult r = Run("wait 5\n" + Presses(3, 40) + "press 13\nwait 5\n" + Presses(1, 40) +
                           "press 13\nwait 5\n" + Presses(2, 39) + Presses(1, 40) + Presses(1, 37) +
                           "snap audio.png\npress 27\nwait 5\n" + Presses(1, 40) + "press 13\nwait 5\n" +
                           Presses(4, 40) + "press 13\nwait 5\nsnap prompt.png\npress 75\nwait 5\n" +
                           "press 27\nwait 5\npress 27\nwait 5\n" + kQuit);
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  EXPECT_NE(Dir.Read("audio.png"), Dir.Read("prompt.png"));
  TIniParser ini;
  ASSERT_TRUE(ini.LoadIniFile(Dir.File("zolt.ini")));
  EXPECT_EQ(ini.GetFloat("sound", "sound_volume", 0), 1.1f);
  EXPECT_EQ(ini.GetFloat("sound", "music_volume", 0), 0.45f);
  EXPECT_EQ(ini.GetInt("controls", "jump", 0), 75);
  EXPECT_EQ(ini.GetInt("controls", "fire", 0), 32);
}

// Twenty-one steps up from 0 and one step down from 0.40 land on 1.05 and
// 0.35, not beside them, and zolt.ini holds those steps as nine-digit floats.
TEST_F(OptionsRun, StepsOfTheVolumesLandOnTheStepsAPlayerCounts) {
  Dir.Write("zolt.ini", "[sound]\nsound_volume=0\nmusic_volume=0.4\n");
  const TRunResult r = Run("wait 5\n" + Presses(3, 40) + "press 13\nwait 5\n" + Presses(1, 40) +
                           "press 13\nwait 5\nsnap before.png\n" + Presses(21, 39) + Presses(1, 40) + Presses(1, 37) +
                           "snap audio.png\npress 27\nwait 5\npress 27\nwait 5\n" + kQuit);
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(Dir.Read("before.png"), Dir.Read("audio.png"));
  const std::string zolt = Dir.Read("zolt.ini");
  EXPECT_NE(zolt.find("MUSIC_VOLUME = 0.349999994\r\n"), std::string::npos) << zolt;
  EXPECT_NE(zolt.find("SOUND_VOLUME = 1.04999995\r\n"), std::string::npos) << zolt;
}

TEST_F(OptionsRun, F1OpensTheHelpMenuWhoseFirstTextIsPagedAndLeft) {
  const TRunResult r = Run("wait 5\nsnap menu.png\npress 112\nwait 5\nsnap help.png\npress 13\nwait 10\n"
                           "snap page1.png\npress 39\nwait 5\nsnap page2.png\npress 37\nwait 5\nsnap back1.png\n"
                           "press 27\nwait 5\nsnap helpagain.png\npress 27\nwait 5\nsnap menuagain.png\n" +
                           std::string(kQuit));
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  const std::string menu = Dir.Read("menu.png"), help = Dir.Read("help.png");
  const std::string page1 = Dir.Read("page1.png"), page2 = Dir.Read("page2.png");
  EXPECT_NE(help, menu);
  EXPECT_NE(page1, help);
  EXPECT_NE(page2, page1);
  EXPECT_EQ(Dir.Read("back1.png"), page1);
  EXPECT_EQ(Dir.Read("helpagain.png"), help);
  EXPECT_EQ(Dir.Read("menuagain.png"), menu);
}

TEST_F(OptionsRun, EachMiniGameStartsAndPlaysAFewSeconds) {
  // VUZEZU ZID & CO; the first game with the paddle held right, Esc; the
  // second game, Esc; back to the main menu.
  const TRunResult r = Run("wait 5\n" + Presses(6, 40) + "press 13\nwait 5\nsnap games.png\npress 13\nwait 30\n" +
                           "snap pause.png\ndown 39\nwait 200\nup 39\nsnap first.png\nwait 100\nsnap later.png\n" +
                           "press 27\nwait 5\nsnap gamesagain.png\n" + Presses(1, 40) + "press 13\nwait 240\n" +
                           "snap second.png\npress 27\nwait 5\npress 27\nwait 5\n" + kQuit);
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  const std::string games = Dir.Read("games.png");
  for (const char* snap : {"pause.png", "first.png", "later.png", "second.png"})
    EXPECT_NE(Dir.Read(snap), games) << snap;
  EXPECT_NE(Dir.Read("first.png"), Dir.Read("pause.png"));
  EXPECT_NE(Dir.Read("later.png"), Dir.Read("first.png"));  // the ball moves
  EXPECT_NE(Dir.Read("second.png"), Dir.Read("later.png"));
  EXPECT_EQ(Dir.Read("gamesagain.png"), games);
}
