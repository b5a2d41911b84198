/*
 * Covers the choice of a display mode, first on hand-made mode lists and then as a whole flow in a
 * scripted headless session. A listed request opens at once; for an unlisted one the user is asked
 * about a listed substitute, and yes, no or cancel leads to the substitute, the request or the end
 * of the program. The flow tests read the outcome from the transcript, the screen width and
 * log.txt.
 */
#include <gtest/gtest.h>

#include "engine/screen/graphics_mode.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/support/scratch_dir.h"

namespace {
bool Same(const TGraphicsMode& a, const TGraphicsMode& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Depth == b.Depth && a.Hz == b.Hz;
}
}  // namespace

TEST(GraphicsMode, OfferedWhenAllValuesMatchAndZeroMatchesAny) {
  std::vector<TGraphicsMode> modes = {{640, 480, 32, 60}, {800, 600, 16, 75}};
  EXPECT_TRUE(ModeOffered(modes, {640, 480, 32, 60}));
  EXPECT_TRUE(ModeOffered(modes, {640, 480, 0, 60}));
  EXPECT_TRUE(ModeOffered(modes, {800, 600, 0, 0}));
  // 800 x 600 is listed, but with 16 bits: the zero rate matches 75, the depth of 32 does not
  // match.
  EXPECT_FALSE(ModeOffered(modes, {800, 600, 32, 0}));
  // A rate of 75 does occur in the list, though in the other entry; all values must match within
  // one mode.
  EXPECT_FALSE(ModeOffered(modes, {640, 480, 32, 75}));
  // Even zeros need an entry to match, and an empty list has none.
  EXPECT_FALSE(ModeOffered({}, {0, 0, 0, 0}));
}

TEST(GraphicsMode, Suggestion) {
  // In the rate rows the request is 75: 70 and 80 are both 5 away, so the order decides, while 85
  // (10 away) beats 60 (15 away) in either order. In the depth row the second mode is nearer in
  // depth (0 against 16) but farther in rate (15 against 0), so the first one stays. For 700 x
  // 500, 640 x 480 is off by 60 and 20, 800 x 600 by 100 and 100.
  struct Case {
    std::vector<TGraphicsMode> modes;
    TGraphicsMode requested, expected;
  } cases[] = {
      // Equal distances: the later mode wins.
      {{{1024, 768, 32, 70}, {1024, 768, 32, 80}}, {1024, 768, 32, 75}, {1024, 768, 32, 80}},
      {{{1024, 768, 32, 80}, {1024, 768, 32, 70}}, {1024, 768, 32, 75}, {1024, 768, 32, 70}},
      {{{1024, 768, 32, 60}, {1024, 768, 32, 85}}, {1024, 768, 32, 75}, {1024, 768, 32, 85}},
      {{{1024, 768, 32, 85}, {1024, 768, 32, 60}}, {1024, 768, 32, 75}, {1024, 768, 32, 85}},
      // Closer in depth but farther in rate: no replacement.
      {{{800, 600, 16, 60}, {800, 600, 32, 75}}, {800, 600, 32, 60}, {800, 600, 16, 60}},
      // A window request takes a listed depth.
      {{{640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}}, {700, 500, 0, 60}, {640, 480, 32, 60}},
      {{{640, 480, 32, 60}}, {1920, 1080, 32, 144}, {640, 480, 32, 60}},
  };
  for (const Case& c : cases) {
    TGraphicsMode got = SuggestGraphicsMode(c.modes, c.requested);
    EXPECT_TRUE(Same(got, c.expected)) << got.Width << "x" << got.Height << "x" << got.Depth << "@" << got.Hz;
  }
}

namespace {

// Runs in a fresh folder with an empty "log.txt" and the script given.
class GraphicsModeFlow : public ::testing::Test {
 protected:
  GraphicsModeFlow() : Dir(true) { Dir.Write("log.txt", ""); }
  // The body runs before Dir is destroyed, so graphics are closed while the scratch folder still
  // exists.
  ~GraphicsModeFlow() override { CloseGraphics(); }
  // Called by each test and not by the constructor, because the exit tests must start their
  // session inside the child process.
  void Start(const std::string& script) { RestartHeadlessSession(script); }
  TScratchDir Dir;
};

// The transcript keeps a question on one line by writing its line breaks as a backslash and an
// "n", hence the doubled backslashes. The mode named is the suggestion for the 700 x 500 request
// used below.
const std::string kQuestion =
    "question The graphics mode you selected is not fully supported by your system \\n"
    "and could cause the game to crash.\\n\\nWould you like to switch to this supported mode: \\n"
    "640x480, 32 bits, 60 Hz\\n\\nPressing Abort will quit the game.";

}  // namespace

TEST_F(GraphicsModeFlow, OfferedModeOpensWithoutAQuestion) {
  Start("");
  int before = MillisecsNow();
  // Depth 0 matches the listed 32-bit mode, yet the window opens with the requested 0 and not with
  // the listed depth.
  std::shared_ptr<TGraphics> g = SetGraphicsChecked(800, 600, 0, 60, 0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(GraphicsWidth(), 800);
  // Opening a mode includes a wait: at least half a second passes on the MillisecsNow clock.
  EXPECT_GE(MillisecsNow() - before, 500);
  EXPECT_EQ(TranscriptLines(), (std::vector<std::string>{"mode 800 600 0 60"}));
  EXPECT_EQ(Dir.Read("log.txt"), "Starting Graphics-Mode: (800,600,0,60) ... OK\r\n");
}

TEST_F(GraphicsModeFlow, YesTakesTheSuggestionNoTheRequest) {
  // The answers are used up in order, one for each question, so the same request ends differently
  // the second time.
  Start("answer yes\nanswer no\n");
  ASSERT_NE(SetGraphicsChecked(700, 500, 0, 60, 0), nullptr);
  EXPECT_EQ(GraphicsWidth(), 640);
  ASSERT_NE(SetGraphicsChecked(700, 500, 0, 60, 0), nullptr);
  EXPECT_EQ(GraphicsWidth(), 700);
  std::vector<std::string> lines = TranscriptLines();
  // Stops the test here if a line is missing, before the indexing below would read past the end.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], kQuestion + " -> yes");
  EXPECT_EQ(lines[1], "mode 640 480 32 60");
  EXPECT_EQ(lines[2], kQuestion + " -> no");
  EXPECT_EQ(lines[3], "mode 700 500 0 60");
  // The accepted suggestion is a listed mode and is logged as a normal start; insisting on the
  // request is marked UNSUPPORTED.
  EXPECT_EQ(Dir.Read("log.txt"),
            "Starting Graphics-Mode: (640,480,32,60) ... OK\r\n"
            "Starting UNSUPPORTED Graphics-Mode: (700,500,0,60) ... OK\r\n");
}

TEST_F(GraphicsModeFlow, WithoutListedModesTheRequestOpensUnasked) {
  Start("");
  // This overload takes the mode list as an argument. An empty one offers nothing to suggest, so
  // no question appears and the script needs no answer.
  ASSERT_NE(SetGraphicsChecked({}, 700, 500, 0, 60, 0), nullptr);
  EXPECT_EQ(GraphicsWidth(), 700);
  EXPECT_EQ(TranscriptLines(), (std::vector<std::string>{"mode 700 500 0 60"}));
  EXPECT_EQ(Dir.Read("log.txt"), "Starting UNSUPPORTED Graphics-Mode: (700,500,0,60) ... OK\r\n");
}

TEST_F(GraphicsModeFlow, CancelEndsWithUserAbort) {
  EXPECT_EXIT(
      {
        Start("answer cancel\n");
        SetGraphicsChecked(700, 500, 0, 60, 0);
      },
      ::testing::ExitedWithCode(0), "");
  // No "Starting" line: the program ends before any mode is tried, with code 0 because the user
  // chose to quit.
  EXPECT_EQ(Dir.Read("log.txt"), "USER ABORT\r\n");
}

TEST_F(GraphicsModeFlow, ModeThatCannotOpenEndsWithCodeOne) {
  EXPECT_EXIT(
      {
        Start("");
        StartGraphicsMode(-1, -1, 0, 60, 0);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Dir.Read("log.txt"),
            "Starting UNSUPPORTED Graphics-Mode: (-1,-1,0,60) ... ERROR\r\nPROGRAM HALTED\r\n");
}
