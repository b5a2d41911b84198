#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/startup/ini.h"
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
  // The wait gives the program time to take a key before the next one comes.
  std::string s;
  for (int i = 0; i < n; ++i) s += "press " + std::to_string(key) + "\nwait 3\n";
  return s;
}

// Esc on the main menu, then Y: quit.
const char* kQuit = "press 27\nwait 5\npress 89\nwait 5\nsnap never.png\n";
// The same in German, whose yes key is J.
const char* kQuitGerman = "press 27\nwait 5\npress 74\nwait 5\nsnap never.png\n";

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

namespace {

// Lines of the transcript that start with the word.
std::vector<std::string> LinesOf(const std::string& transcript, const std::string& word) {
  std::vector<std::string> lines;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(word + " ", 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace

// A German player whose zolt.ini asks for 1024 x 768 at 16 bits, which the
// display does not offer, takes the suggested 32 bits: that mode runs, and
// zolt.ini keeps what the player asked for (the answer is for this run).
TEST_F(OptionsRun, YesToTheModeQuestionRunsTheSuggestionAndKeepsTheSettings) {
  Dir.Write("zolt.ini", "[graphics]\nwidth=1024\nheight=768\nbpp=16\nhz=60\nwindowed=0\n[language]\nname=deutsch\n");
  const TRunResult r = Run("answer yes\nwait 5\n" + std::string(kQuitGerman));
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  EXPECT_NE(Dir.Read("zolt.ini").find("[GRAPHICS]\r\n"), std::string::npos);  // written at the quit
  const std::vector<std::string> asked = LinesOf(r.Transcript, "question");
  ASSERT_EQ(asked.size(), 1u) << r.Transcript;
  EXPECT_NE(asked[0].find("1024x768, 32 bits, 60 Hz"), std::string::npos) << asked[0];
  EXPECT_EQ(LinesOf(r.Transcript, "mode"), (std::vector<std::string>{"mode 1024 768 32 60"}));
  TIniParser ini;
  ASSERT_TRUE(ini.LoadIniFile(Dir.File("zolt.ini")));
  EXPECT_EQ(ini.GetInt("graphics", "width", 0), 1024);
  EXPECT_EQ(ini.GetInt("graphics", "height", 0), 768);
  EXPECT_EQ(ini.GetInt("graphics", "bpp", 0), 16);
  EXPECT_EQ(ini.GetInt("graphics", "windowed", 1), 0);
}

// A mode that cannot be opened (headless refuses a size of 0): after
// "Apply settings" the mode that ran opens again, the notice comes from the
// language file, and zolt.ini keeps the settings from before.
TEST_F(OptionsRun, AnAppliedModeThatCannotOpenGivesBackTheRunningOneWithTheLanguagesNotice) {
  Dir.Write("zolt.ini", "[graphics]\nwidth=0\nheight=0\nbpp=16\nhz=60\nwindowed=0\n[language]\nname=deutsch\n");
  // Start-up asks about 0 x 0 at 16 bits: yes, take 640 x 480. CONFIGURE,
  // GRAPHICS: colour depth 24, Apply; the question again: no, open it anyway.
  const TRunResult r = Run("answer yes\nanswer no\nwait 5\n" + Presses(3, 40) + "press 13\nwait 5\npress 13\nwait 5\n" +
                           Presses(1, 40) + "press 13\nwait 3\n" + Presses(3, 40) + "press 13\nwait 10\n" +
                           "snap graphics.png\npress 27\nwait 5\npress 27\nwait 5\n" + kQuitGerman);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  EXPECT_NE(Dir.Read("zolt.ini").find("[GRAPHICS]\r\n"), std::string::npos);
  EXPECT_EQ(LinesOf(r.Transcript, "question").size(), 2u) << r.Transcript;
  EXPECT_EQ(LinesOf(r.Transcript, "notice"),
            (std::vector<std::string>{
                "notice Der neue Grafikmodus konnte nicht gestartet werden; der bisherige wird wieder benutzt."}));
  EXPECT_EQ(LinesOf(r.Transcript, "mode"), (std::vector<std::string>{"mode 640 480 32 60", "mode 640 480 32 60"}));
  const std::string log = Dir.Read("log.txt");
  const size_t refused = log.find("Starting UNSUPPORTED Graphics-Mode: (0,0,24,60) ... ERROR\r\n");
  ASSERT_NE(refused, std::string::npos) << log;
  EXPECT_NE(log.find("Starting Graphics-Mode: (640,480,32,60) ... OK\r\n", refused), std::string::npos) << log;
  TIniParser ini;
  ASSERT_TRUE(ini.LoadIniFile(Dir.File("zolt.ini")));
  EXPECT_EQ(ini.GetInt("graphics", "width", -1), 0);
  EXPECT_EQ(ini.GetInt("graphics", "bpp", 0), 16);
  EXPECT_FALSE(Dir.Read("graphics.png").empty());
}

TEST_F(OptionsRun, F1OpensTheHelpMenuWhoseFirstTextIsPagedAndLeft) {
  // Key 39 turns to the next page and 37 back. The first Esc leaves the text for the help menu,
  // the second leaves the help menu.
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
  // Going back has to restore each earlier screen exactly, cursor included.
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
  // A picture equal to the list of games would mean that the game did not start or had already
  // ended.
  for (const char* snap : {"pause.png", "first.png", "later.png", "second.png"})
    EXPECT_NE(Dir.Read(snap), games) << snap;
  // The right key is held between these two snapshots, so the screen has to change.
  EXPECT_NE(Dir.Read("first.png"), Dir.Read("pause.png"));
  EXPECT_NE(Dir.Read("later.png"), Dir.Read("first.png"));  // the ball moves
  EXPECT_NE(Dir.Read("second.png"), Dir.Read("later.png"));
  // Esc in the first game leads back to the list with the cursor on the same entry, from where one
  // Down reaches the second game.
  EXPECT_EQ(Dir.Read("gamesagain.png"), games);
}
