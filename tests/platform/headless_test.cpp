/*
 * Drives the headless session, in which a script supplies the input and a virtual clock replaces
 * real time. RestartHeadlessSession loads a script and sets the clock to zero; its commands then
 * run as polls and frames go by, with wait counting frames. Questions and file dialogs take their
 * replies from the script, and a transcript records what the program showed. The tests that end
 * the program run in child processes and are judged by exit code and transcript.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/support/typed_chars.h"
#include "tests/support/scratch_dir.h"

namespace {
// Stands in for n presents at 60 Hz: the clock gains 16 ms a frame and the script's waits count
// down.
void Frames(int n) {
  for (int i = 0; i < n; ++i) OnFramePresented(60);
}
}  // namespace

// Each frame adds 1000 / rate with the fraction cut off: 16 for 60 Hz and 13 for 75 Hz, so 250
// goes to 266, 279 and 295. A negative delay changes nothing.
TEST(VirtualClock, StartsAtZeroAndMovesOnlyByDelaysAndFrames) {
  RestartHeadlessSession("");
  EXPECT_EQ(MillisecsNow(), 0);
  DelayMillisecs(250);
  EXPECT_EQ(MillisecsNow(), 250);
  DelayMillisecs(-5);
  EXPECT_EQ(MillisecsNow(), 250);
  OnFramePresented(60);
  EXPECT_EQ(MillisecsNow(), 266);
  OnFramePresented(75);
  EXPECT_EQ(MillisecsNow(), 279);
  OnFramePresented(0);  // unknown rate: 60 Hz
  EXPECT_EQ(MillisecsNow(), 295);
  RestartHeadlessSession("");
  EXPECT_EQ(MillisecsNow(), 0);
}

// The first query runs the script up to its first wait. After two of the three frames key 66 is
// still untouched; the third releases it.
TEST(Script, CommandsBeforeTheFirstWaitRunBeforeTheFirstPoll) {
  RestartHeadlessSession("# a comment\npress 65   # trailing comment\nwait 3\npress 66");
  EXPECT_EQ(KeyHit(65), 1);
  Frames(2);
  EXPECT_EQ(KeyHit(66), 0);
  Frames(1);
  EXPECT_EQ(KeyHit(66), 1);
}

TEST(Script, ALoopThatNeverPresentsStillGetsItsInput) {
  // The key lies two frames ahead, yet the loop never presents. Enough polls in a row count as a
  // frame, and the bound on polls makes a failure end the test instead of hanging it.
  RestartHeadlessSession("wait 2\npress 27");
  long polls = 0;
  while (!KeyHit(KEY_ESCAPE)) ASSERT_LT(++polls, 10L * kSpinPolls);
  EXPECT_EQ(MillisecsNow(), 2 * 16);  // the spinning polls counted as two frames
  for (int i = 0; i < 1000; ++i) KeyDown(KEY_A);
  EXPECT_EQ(MillisecsNow(), 2 * 16);  // an ordinary number of polls is no frame
}

// The third sleep completes the wait and delivers the key. The clock shows 30 ms, not the 48 ms
// that three frame periods would give.
TEST(Script, EachIdleSleepOfAPollingLoopIsOneFrame) {
  RestartHeadlessSession("wait 3\npress 27");
  int sleeps = 0;
  while (!KeyHit(KEY_ESCAPE)) {
    IdleMillisecs(10);
    ASSERT_LT(++sleeps, 10);
  }
  EXPECT_EQ(sleeps, 3);
  EXPECT_EQ(MillisecsNow(), 3 * 10);  // the clock moves by the sleeps, not by frame periods
}

// Letting go does not erase the hit: key 37 is up after one frame, but its press stays counted
// until KeyHit asks for it.
TEST(Script, PressIsOneHitAndLetsGoOnTheNextFrame) {
  RestartHeadlessSession("press 37 38\nwait 5");
  EXPECT_TRUE(KeyDown(37));
  EXPECT_TRUE(KeyDown(38));
  Frames(1);
  EXPECT_FALSE(KeyDown(37));
  EXPECT_EQ(KeyHit(37), 1);
  EXPECT_EQ(KeyHit(38), 1);
}

TEST(Script, DownAndUpHoldAKey) {
  RestartHeadlessSession("down 162\nwait 10\nup 162\nwait 5");
  // Nine of the ten frames pass with the key held; the tenth runs the up command. Its single hit
  // was already taken by the query in between.
  Frames(9);
  EXPECT_TRUE(KeyDown(162));
  EXPECT_EQ(KeyHit(162), 1);
  Frames(1);
  EXPECT_FALSE(KeyDown(162));
  EXPECT_EQ(KeyHit(162), 0);
}

TEST(Script, TypeGivesOneCharacterAFrameWithEscapes) {
  RestartHeadlessSession("type Ab 1\\n\\e\\b\\t\\\\#\nwait 20");
  std::vector<int> typed;
  // Ten characters are expected, the first before any frame; the two extra rounds show that
  // nothing follows.
  for (int frame = 0; frame < 12; ++frame) {
    std::vector<int> now = TypedSoFar();
    EXPECT_LE(now.size(), 1u) << "frame " << frame;
    typed.insert(typed.end(), now.begin(), now.end());
    Frames(1);
  }
  EXPECT_EQ(typed, (std::vector<int>{'A', 'b', ' ', '1', 13, 27, 8, 9, '\\', '#'}));
}

// The a is pressed before the first poll. One frame later it is let go and \n presses Enter.
TEST(Script, TypedCharactersPressTheirKeys) {
  RestartHeadlessSession("type a\\n\nwait 5");
  EXPECT_EQ(KeyHit(KEY_A), 1);
  Frames(1);
  EXPECT_FALSE(KeyDown(KEY_A));
  EXPECT_EQ(KeyHit(KEY_ENTER), 1);
}

// Answers and choices are taken in script order. A choose without a path cancels and returns an
// empty text, as does a dialog with no choice left.
TEST(Script, AnswersAndChoicesAreUsedInOrder) {
  RestartHeadlessSession("answer yes\nanswer no\nanswer cancel\nchoose Data/Levels/a.map\nchoose\n");
  EXPECT_EQ(AskYesNoCancel("one"), ANSWER_YES);
  EXPECT_EQ(AskYesNoCancel("two"), ANSWER_NO);
  EXPECT_EQ(AskYesNoCancel("three"), ANSWER_CANCEL);
  EXPECT_EQ(FileRequester("Level", "map", false, "Data/Levels/"), "Data/Levels/a.map");
  EXPECT_EQ(FileRequester("Level", "map"), "");
  EXPECT_EQ(FileRequester("Level", "map"), "");  // nothing queued: cancelled
}

// A line break inside a message is written as \n, which keeps one transcript entry on one line.
// Questions and dialogs also record the reply they got after the arrow.
TEST(Transcript, RecordsTitlesBoxesQuestionsAndDialogs) {
  RestartHeadlessSession("answer no\nchoose x.png");
  SetAppTitle("TARNOVEX Map Editor v0.11");
  ShowNotice("File \"a\"\ncould not be read!");
  ShowNotice("Broken", true);
  AskYesNoCancel("Switch?");
  FileRequester("Save As PNG", "PNG file:png", true, "Data/");
  TranscriptMode(640, 480, 0, 60);
  EXPECT_EQ(TranscriptLines(), (std::vector<std::string>{
                                   "title TARNOVEX Map Editor v0.11",
                                   "notice File \"a\"\\ncould not be read!",
                                   "warning Broken",
                                   "question Switch? -> no",
                                   "filedialog save Save As PNG | PNG file:png | Data/ -> x.png",
                                   "mode 640 480 0 60",
                               }));
  EXPECT_EQ(AppTitle(), "TARNOVEX Map Editor v0.11");
}

TEST(Transcript, FixedDateAndTime) {
  RestartHeadlessSession("");
  SetHeadlessDate("2026-12-24 07:05:09");
  EXPECT_EQ(CurrentDate(), "24 Dec 2026");
  EXPECT_EQ(CurrentTime(), "07:05:09");
  SetHeadlessDate("2027-03-01 23:59:00");
  EXPECT_EQ(CurrentDate(), "01 Mar 2027");
  SetHeadlessDate("");
  // Two-digit day, three-letter month and four-digit year with blanks make 11 characters; a padded
  // hh:mm:ss makes 8.
  EXPECT_EQ(CurrentDate().size(), 11u);  // the real date, same form
  EXPECT_EQ(CurrentTime().size(), 8u);
}

// Each death test runs in a child process that writes its transcript file.
struct HeadlessDeathTest : ::testing::Test {
  // Called inside the death test's statement, so the changed environment stays in the child. The
  // variable is set before the restart so that the new session finds it.
  void Restart(const std::string& script, THeadlessOptions options = {}) {
    setenv("TARNOVEX_TRANSCRIPT", Dir.File("transcript.txt").c_str(), 1);
    RestartHeadlessSession(script, options);
  }
  // Runs in the parent, after the child has ended.
  std::string Written() const { return Dir.Read("transcript.txt"); }
  TScratchDir Dir;
};

// The one answer is used up by the first question. The second is recorded with none, its text
// appears on the error output and the program ends with 3.
TEST_F(HeadlessDeathTest, AQuestionWithoutAnAnswerEndsWithCode3) {
  EXPECT_EXIT(
      {
        Restart("answer yes");
        AskYesNoCancel("first");
        AskYesNoCancel("Would you like to switch?");
      },
      ::testing::ExitedWithCode(3), "Would you like to switch\\?");
  EXPECT_EQ(Written(), "question first -> yes\nquestion Would you like to switch? -> none\nexit 3\n");
}

// The end command is due on the second of the ten frames. Code 5 would mean that the program ran
// past it.
TEST_F(HeadlessDeathTest, EndCommandEndsWithCode0) {
  EXPECT_EXIT(
      {
        Restart("wait 2\nend\npress 65");
        Frames(10);
        std::exit(5);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Written(), "exit 0\n");
}

// The script is used up at the first poll, but the end waits for the next frame. Codes 4 and 5
// tell a lost press from a missing end.
TEST_F(HeadlessDeathTest, TheEndOfTheScriptEndsAfterItsLastFrame) {
  EXPECT_EXIT(
      {
        Restart("press 65", {.EndAtScriptEnd = true});
        if (KeyHit(65) != 1) std::exit(4);  // the program still sees the press
        Frames(1);
        std::exit(5);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Written(), "exit 0\n");
}

// A process status keeps the low 8 bits, so -1 arrives as 255, while the transcript holds the
// value as passed.
TEST_F(HeadlessDeathTest, EndProgramWritesTheExitLine) {
  EXPECT_EXIT(
      {
        Restart("");
        EndProgram(-1);
      },
      ::testing::ExitedWithCode(255), "");
  EXPECT_EQ(Written(), "exit -1\n");
}
