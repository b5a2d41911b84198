#include <gtest/gtest.h>

#include <string>

#include "tests/game/menus/menu_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

// The real program in a folder of its own with the sample episode. The level
// list is played without the world map, so a new game starts in level 0.
class FrontEndRun : public ::testing::Test {
 protected:
  FrontEndRun() {
    CopySampleData(Dir);
    DropWorldMap(Dir.Path);
  }
  TRunResult Run(const std::vector<std::string>& args, const std::string& script) {
    return RunTarnovex(Dir.Path, args, script);
  }
  std::string Log() const { return Dir.Read("log.txt"); }
  // The last line of the log.
  std::string LastLogLine() const {
    std::string log = Log();
    while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) log.pop_back();
    return log.substr(log.find_last_of('\n') + 1);
  }

  TScratchDir Dir;
};

// The title at the head of a save file's bytes.
std::string ReadSaveTitleOf(const std::string& bytes) {
  if (bytes.size() < 4) return "?";
  const std::size_t n = (static_cast<unsigned char>(bytes[0]) << 24) | (static_cast<unsigned char>(bytes[1]) << 16) |
                        (static_cast<unsigned char>(bytes[2]) << 8) | static_cast<unsigned char>(bytes[3]);
  return n <= bytes.size() - 4 ? bytes.substr(4, n) : "?";
}

// From the menu that /skipintro opens: NEW GAME, the normal skill, into the level.
const char* kNewNormalGame =
    "wait 5\nsnap menu.png\n"
    "press 13\nwait 5\npress 40\nwait 3\npress 13\n"
    "wait 200\nsnap play.png\n";

}  // namespace

TEST_F(FrontEndRun, ANewGameFromTheMenuPlaysTheFirstLevelThenSavesAndQuits) {
  const TRunResult r = Run({"/skipintro"}, std::string(kNewNormalGame) +
                                               "press 27\nwait 60\nsnap back.png\n"  // Esc in play: the menu
                                               "press 40\nwait 3\npress 40\nwait 3\npress 13\nwait 5\n"  // SAVE GAME
                                               "press 13\nwait 5\ntype MY SAVE\\n\nwait 10\nsnap saved.png\n"
                                               "press 27\nwait 5\npress 89\nwait 5\n"  // Esc, yes: quit
                                               "snap never.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(r.Transcript.find("snap saved.png\n"), std::string::npos);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  EXPECT_EQ(r.Transcript.substr(r.Transcript.size() - 7), "exit 0\n");

  const std::string log = Log();
  // The start-up in its order.
  std::size_t at = 0;
  for (const char* line : {"Initializing Renderer ... OK\r\n", "First Draw/Refresh-cycle ... OK\r\n",
                           "Initialisiere RessourceManager ... OK\r\n", "Initialisiere NoiseMaker ... OK\r\n",
                           "Initialisiere Menus...\r\n", "Initialisierung Menus abgeschlossen.\r\n"}) {
    at = log.find(line, at);
    ASSERT_NE(at, std::string::npos) << line;
  }
  const std::size_t level = log.find("Reading file \"Data/Levels/glade.map\"");
  EXPECT_NE(level, std::string::npos);
  EXPECT_NE(log.find("Starte Level-Loop", level), std::string::npos);
  EXPECT_EQ(LastLogLine(), "Terminating program...");
  EXPECT_TRUE(Dir.Exists("zolt.ini"));
  EXPECT_TRUE(Dir.Exists("scores.dat"));
  EXPECT_TRUE(Dir.Exists("demo.dmo"));  // the new game was recorded

  // Play shows the level, not the menu; back in the menu item 4 reads
  // "RETURN TO GAME" and SAVE GAME is no longer greyed.
  EXPECT_NE(Dir.Read("play.png"), Dir.Read("menu.png"));
  EXPECT_NE(Dir.Read("back.png"), Dir.Read("menu.png"));
  EXPECT_NE(Dir.Read("back.png"), Dir.Read("play.png"));
}

TEST_F(FrontEndRun, ClosingTheWindowInPlayQuitsAsTheMenuDoesWithoutAsking) {
  const TRunResult r = Run({"/skipintro"}, std::string(kNewNormalGame) + "close\nwait 5\nsnap never.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  EXPECT_EQ(r.Transcript.find("question"), std::string::npos);
  EXPECT_EQ(LastLogLine(), "Terminating program...");
  EXPECT_TRUE(Dir.Exists("zolt.ini"));
  EXPECT_TRUE(Dir.Exists("scores.dat"));
}

TEST_F(FrontEndRun, WithoutInputTheTitleCycleRunsItsStepsUntilTheScriptEnds) {
  // Engine intro, title intro, title picture, high scores, scroller, and the
  // recorded game of an earlier run, then the title intro again.
  Dir.Write("Data/Text/ScrollerText.txt", "ONE\r\nTWO\r\n");
  // Frames: engine intro 0-822, title intro to about 2835, title picture to
  // 3436, high scores (no table yet), scroller to about 5300.
  const TRunResult r = Run({}, "wait 400\nsnap engine.png\nwait 2600\nsnap title.png\nwait 1200\nsnap scroller.png\n"
                               "wait 1500\nsnap again.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.substr(r.Transcript.size() - 7), "exit 0\n");
  const std::string log = Log();
  const std::size_t scroller = log.find("Starting scroller calculation ...");
  ASSERT_NE(scroller, std::string::npos);
  EXPECT_NE(log.find("Scroller calculation finished afer ", scroller), std::string::npos);
  EXPECT_EQ(log.find("Terminating program..."), std::string::npos);  // the script ended it
  EXPECT_FALSE(Dir.Exists("scores.dat"));
  for (const char* snap : {"engine.png", "title.png", "scroller.png", "again.png"})
    EXPECT_FALSE(Dir.Read(snap).empty()) << snap;
  EXPECT_NE(Dir.Read("engine.png"), Dir.Read("title.png"));
  EXPECT_NE(Dir.Read("title.png"), Dir.Read("scroller.png"));
}

// Saves under a typed title, Esc in the title field saves nothing, an empty
// title still saves; a second run loads the slot listed as empty.
TEST_F(FrontEndRun, SavesIntoSlotsFromTheMenuAndASecondRunLoadsOne) {
  const std::string saveMenu = "press 13\nwait 5\n";  // SAVE GAME is selected after the first visit
  const TRunResult first = Run(
      {"/skipintro"},
      std::string(kNewNormalGame) + "press 27\nwait 60\n" +
          "press 40\nwait 3\npress 40\nwait 3\n" + saveMenu +
          "press 13\nwait 5\ntype MY SAVE\\n\nwait 20\n" +            // slot 0, a title
          saveMenu + "press 40\nwait 3\npress 13\nwait 5\ntype NOPE\\e\nwait 10\n" +  // slot 1, Esc: nothing
          "press 40\nwait 3\npress 13\nwait 5\ntype \\n\nwait 20\n" +  // slot 2, no title
          "press 27\nwait 5\npress 89\nwait 5\n");
  EXPECT_EQ(first.ExitCode, 0);
  EXPECT_EQ(ReadSaveTitleOf(Dir.Read("Saves/SaveGame0.sav")), "MY SAVE");
  EXPECT_FALSE(Dir.Exists("Saves/SaveGame1.sav"));
  ASSERT_TRUE(Dir.Exists("Saves/SaveGame2.sav"));
  EXPECT_EQ(ReadSaveTitleOf(Dir.Read("Saves/SaveGame2.sav")), "");

  // LOAD GAME, the third slot (listed as empty), into the level.
  const TRunResult second = Run({"/skipintro"}, "wait 5\npress 40\nwait 3\npress 13\nwait 5\nsnap slots.png\n"
                                                "press 40\nwait 3\npress 40\nwait 3\npress 13\nwait 200\n"
                                                "snap loaded.png\npress 27\nwait 60\nsnap menu.png\n"
                                                "press 27\nwait 5\npress 89\nwait 5\n");
  EXPECT_EQ(second.ExitCode, 0);
  const std::string log = Log();
  const std::size_t loaded = log.find("SaveGame title is \"\"");
  ASSERT_NE(loaded, std::string::npos);
  EXPECT_NE(log.find("Starte Level-Loop", loaded), std::string::npos);
  EXPECT_NE(Dir.Read("loaded.png"), Dir.Read("menu.png"));
  EXPECT_EQ(LastLogLine(), "Terminating program...");
}

// Enter on an empty slot of LOAD GAME while a game is held does nothing: the
// game is neither freed nor replaced, and RETURN TO GAME plays on in it.
TEST_F(FrontEndRun, EnterOnAnEmptyLoadSlotKeepsTheHeldGame) {
  const TRunResult r = Run({"/skipintro"}, std::string(kNewNormalGame) + "down 39\nwait 30\nup 39\nwait 5\n" +
                                               "press 27\nwait 60\n"
                                               "press 40\nwait 3\npress 13\nwait 5\n"  // LOAD GAME
                                               "press 13\nwait 30\nsnap slots.png\n"    // slot 0: empty
                                               "press 27\nwait 5\n"                      // back to the menu
                                               "press 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\n"
                                               "snap menu.png\npress 13\nwait 60\nsnap resumed.png\n"  // RETURN TO GAME
                                               "press 27\nwait 60\npress 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::string log = Log();
  const std::size_t first = log.find("Starte Level-Loop");
  ASSERT_NE(first, std::string::npos);
  const std::size_t second = log.find("Starte Level-Loop", first + 1);
  ASSERT_NE(second, std::string::npos) << log;  // the same game again
  EXPECT_EQ(log.find("Loading SaveGame", first), std::string::npos) << log;
  const std::size_t freed = log.find("FreeGame() called", first);
  EXPECT_GT(freed, second) << log;  // only at quitting
  EXPECT_EQ(log.find("Reading file \"Data/Levels/", first), std::string::npos) << log;
  EXPECT_NE(Dir.Read("resumed.png"), Dir.Read("menu.png"));
}

// A new game while one is held asks first: any key but the yes key keeps the
// running game, the yes key starts the new one.
TEST_F(FrontEndRun, ANewGameWhileOneIsHeldAsksFirst) {
  const std::string newGame = "press 13\nwait 5\npress 13\nwait 5\n";  // NEW GAME, the skill kept
  const TRunResult r = Run({"/skipintro"}, std::string(kNewNormalGame) + "press 27\nwait 60\n" + newGame +
                                               "snap ask.png\npress 78\nwait 5\nsnap kept.png\n"
                                               "press 13\nwait 5\npress 89\nwait 200\nsnap new.png\n"
                                               "press 27\nwait 60\npress 27\nwait 5\npress 89\nwait 5\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(Dir.Read("ask.png"), Dir.Read("kept.png"));
  EXPECT_NE(Dir.Read("kept.png"), Dir.Read("new.png"));
  const std::string log = Log();
  const std::string load = "Reading file \"Data/Levels/glade.map\"";
  const std::size_t first = log.find(load);
  ASSERT_NE(first, std::string::npos);
  const std::size_t second = log.find(load, first + 1);
  EXPECT_NE(second, std::string::npos);  // the second game, after the yes key
  EXPECT_EQ(log.find(load, second + 1), std::string::npos);  // and no other
  EXPECT_EQ(LastLogLine(), "Terminating program...");
}

// The arrows that lead to a question are read as held; their hits must not
// answer it. QUIT is reached by Up (the list wraps), and a harder skill by
// Down and Up while a game is held; the yes key then answers.
TEST_F(FrontEndRun, AQuestionReachedByTheArrowsWaitsForItsAnswer) {
  const std::string quit = "press 27\nwait 5\npress 89\nwait 5\n";
  {
    const TRunResult r = Run({"/skipintro"}, "wait 5\npress 38\nwait 5\npress 13\nwait 10\n"
                                             "press 89\nwait 30\nsnap never.png\n");
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos) << "the quit question";
  }
  {
    const TRunResult r = Run({"/skipintro"}, std::string(kNewNormalGame) + "press 27\nwait 60\n" +
                                                 "press 13\nwait 5\npress 40\nwait 3\npress 38\nwait 3\n"
                                                 "press 13\nwait 5\npress 89\nwait 200\n"
                                                 "press 27\nwait 60\n" + quit);
    EXPECT_EQ(r.ExitCode, 0);
    const std::string log = Log();
    const std::string load = "Reading file \"Data/Levels/glade.map\"";
    const std::size_t first = log.find(load);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(log.find(load, first + 1), std::string::npos) << "the restart question";
  }
}
