/*
 * Checks the two paddle games mostly one frame at a time: a test sets ball, paddles, scores and
 * WaitTime directly, then runs Step through Frame. Tests about pressed or held keys go through
 * MenuLoop with a key script instead. TGameRun supplies the menu services, pictures of known width
 * and an initialised screen. Setting WaitTime to 0 after StartGame puts the ball in play at once,
 * so a single Frame can show a point or a bounce.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/startup/config.h"
#include "game/minigames/vuzezu_zid_screen.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/consts_from.h"
#include "tests/support/renderer_screen.h"

namespace {

constexpr int kPaddleW = 20;
constexpr int kBallW = 4;

// Both games' pictures: paddles 20 pixels wide, balls 4.
template <typename Screen>
struct TGameRun {
  explicit TGameRun(const std::string& script = "") : S(script) {
    for (const char* p : {"pw_paddle", "snb_bone"}) WriteSolidPng(S.Dir.File(std::string("Data/Graphics/") + p + ".png"), kPaddleW, 3, 0xC0C0C0);
    for (const char* p : {"pw_ball", "snb_skull"}) WriteSolidPng(S.Dir.File(std::string("Data/Graphics/") + p + ".png"), kBallW, kBallW, 0xE0E0E0);
    for (const char* p : {"pw_title", "snb_title"}) WriteSolidPng(S.Dir.File(std::string("Data/Graphics/") + p + ".png"), 40, 8, 0x707070);
    Game.Init(*S.Menu, "");
  }
  // One frame's logic as the loop runs it.
  bool Frame() {
    // BallX and BallY hold the ball's whole-pixel place from before Step. The cast cuts the
    // fraction, so 0.5 counts as 0, and a test that sets B needs no copy of its own.
    Game.BallX = static_cast<int32_t>(Game.B.X);
    Game.BallY = static_cast<int32_t>(Game.B.Y);
    return Game.Step();
  }
  // S is declared before Game so that the services are built first and outlive the screen
  // initialised with them.
  TMenuServices S;
  Screen Game;
};

}  // namespace

TEST(PaddleGame, TheFieldLiesInTheWindowAndAGameStartsCentredInItsPause) {
  TGameRun<TVuzezuZidScreen> r;
  TVuzezuZidScreen& g = r.Game;
  EXPECT_EQ((std::vector<int32_t>{g.FieldX, g.FieldY, g.FieldW, g.FieldH}), (std::vector<int32_t>{78, 81, 153, 82}));
  g.StartGame();
  EXPECT_EQ(g.WaitTime, 60);
  // Places count from the field's corner, not the screen's. Whole-number division puts the paddle
  // at 133 / 2 = 66, while the ball keeps its half pixel at 74.5.
  EXPECT_EQ(g.ZoltX, (153 - kPaddleW) / 2);
  EXPECT_EQ(g.CompX, g.ZoltX);
  EXPECT_EQ(g.B.X, (153 - kBallW) / 2.0f);
  EXPECT_EQ(g.B.Y, (82 - kBallW) / 2.0f);
}

TEST(PaddleGame, TheFirstServeComesAtFrame60FromHalfHeightWithASpeedInEighths) {
  TGameRun<TVuzezuZidScreen> r;
  TVuzezuZidScreen& g = r.Game;
  for (int round = 0; round < 20; ++round) {
    g.StartGame();
    // Frames 1 to 59 bring WaitTime from 60 down to 1; the frame after this loop brings it to 0
    // and serves.
    for (int f = 1; f < 60; ++f) {
      r.Frame();
      ASSERT_EQ(g.WaitTime, 60 - f);
    }
    r.Frame();
    ASSERT_EQ(g.WaitTime, 0);
    EXPECT_EQ(g.B.Y, 41.0f);
    EXPECT_EQ(g.B.VY, 1.0f);  // toward the player
    EXPECT_GE(g.B.X, 40.0f);
    EXPECT_LE(g.B.X, 153.0f - 40);
    // Multiplying by 8 is exact for floats, so 0.375 gives 3 and passes, while 0.3 gives about 2.4
    // and fails. The limits of 1.25 either way are ten eighths.
    const float eighths = g.B.VX * 8;
    EXPECT_EQ(eighths, static_cast<float>(static_cast<int>(eighths)));
    EXPECT_LE(g.B.VX, 1.25f);
    EXPECT_GE(g.B.VX, -1.25f);
  }
}

TEST(PaddleGame, ABallOutAtTheTopScoresForThePlayerAtTheBottomForTheComputer) {
  struct Case {
    float y;
    int zolt, comp;
  } cases[] = {{0.5f, 1, 0}, {82.0f - kBallW, 0, 1}, {1.0f, 0, 0}};
  for (const Case& c : cases) {
    TGameRun<TVuzezuZidScreen> r;
    TVuzezuZidScreen& g = r.Game;
    g.StartGame();
    g.WaitTime = 0;
    g.B.Y = c.y;
    EXPECT_FALSE(r.Frame());
    EXPECT_EQ(g.ZoltScore, c.zolt) << c.y;
    EXPECT_EQ(g.CompScore, c.comp) << c.y;
    EXPECT_EQ(g.WaitTime, c.zolt + c.comp == 0 ? 0 : 60) << c.y;
  }
}

TEST(PaddleGame, The21stPointEndsTheGame) {
  TGameRun<TVuzezuZidScreen> r;
  TVuzezuZidScreen& g = r.Game;
  g.StartGame();
  g.WaitTime = 0;
  g.ZoltScore = 20;
  g.CompScore = 5;
  g.B.Y = 0;
  EXPECT_TRUE(r.Frame());
  EXPECT_EQ(g.ZoltScore, 21);
}

TEST(PaddleGame, EndTextsFollowTheScoreDifference) {
  struct Case {
    int zolt, comp;
    const char* vuzezu;
    const char* vovuv;
  } cases[] = {
      {0, 21, "THE GULPMAW LIVES!", "BONE DUST!"},
      {20, 21, "You lost!", "You lost!"},
      {21, 5, "You won!", "You won!"},
      {21, 1, "You won!", "You won!"},
      {21, 0, "PADDLE MASTER!", "BONE MASTER!"},
  };
  TGameRun<TVuzezuZidScreen> a;
  TGameRun<TVovuvORozeScreen> b;
  for (const Case& c : cases) {
    // The index comes from the player's lead alone: 21:1 leads by 20 and is a plain win, 21:0
    // leads by 21 and earns the special text.
    const int32_t i = EndTextIndex(c.zolt - c.comp);
    EXPECT_EQ(a.Game.EndTexts[i], c.vuzezu) << c.zolt << ":" << c.comp;
    EXPECT_EQ(b.Game.EndTexts[i], c.vovuv) << c.zolt << ":" << c.comp;
  }
}

TEST(PaddleGame, APaddleSendsTheBallBackBySpeedFromWhereItStruck) {
  // The four results fit (ball x - paddle x - ball width) / 5, for example (64 - 50 - 4) / 5 = 2.
  EXPECT_EQ(BounceSpeed(50, 54, 4), 0.0f);    // struck at paddle x + ball width: straight
  EXPECT_EQ(BounceSpeed(50, 44, 4), -2.0f);   // left of it: to the left
  EXPECT_EQ(BounceSpeed(50, 64, 4), 2.0f);    // right of it: to the right
  EXPECT_EQ(BounceSpeed(50, 55, 4), 0.2f);

  // On the player's line over the paddle: back up; the computer's: down.
  TGameRun<TVuzezuZidScreen> r;
  TVuzezuZidScreen& g = r.Game;
  g.StartGame();
  g.WaitTime = 0;
  g.ZoltX = 60;
  g.B = {70.0f, static_cast<float>(82 - 8 - kBallW), 0.5f, 1.0f};
  r.Frame();
  EXPECT_EQ(g.B.VY, -1.0f);
  // Frame copied x 70 before the ball moved, so the struck place is 70 and the speed (70 - 60 - 4)
  // / 5 = 1.2.
  EXPECT_EQ(g.B.VX, BounceSpeed(60, 70, kBallW));
  g.CompX = 60;
  g.B = {70.0f, 7.0f, 0.5f, -1.0f};
  r.Frame();
  EXPECT_EQ(g.B.VY, 1.0f);
  EXPECT_EQ(g.B.VX, BounceSpeed(g.CompX, 70, kBallW));
}

TEST(PaddleGame, CTogglesThePredictedPathOnlyWhenCheatsAreAllowedAndItStaysForTheNextGame) {
  {
    ASSERT_EQ(GlobalConsts.MINICHEATS, 0);
    TGameRun<TVuzezuZidScreen> r("wait 2\npress 67\nwait 2\npress 27\n");
    r.Game.MenuLoop();
    EXPECT_EQ(r.Game.Cheat, 0);
  }
  TConstsFrom cheats("[menus]\ncheats allowed=1\n");
  // One Esc ends each of the two MenuLoop calls. C is pressed only in the first, so the second
  // shows that the setting carries over.
  TGameRun<TVuzezuZidScreen> r("wait 2\npress 67\nwait 2\npress 27\nwait 2\npress 27\n");
  r.Game.MenuLoop();
  EXPECT_EQ(r.Game.Cheat, 1);
  r.Game.MenuLoop();
  EXPECT_EQ(r.Game.Cheat, 1);
  int drawn = 0;
  r.Game.WaitTime = 0;
  // With a fall of one row per step from 41, the path has 82 - 12 - 41 = 29 positions, all above y
  // 71.
  r.Game.B = {70.0f, 41.0f, 1.0f, 1.0f};
  r.Game.PredictPath([&](float, float py) {
    ++drawn;
    EXPECT_LT(py, 82.0f - 11);
  });
  EXPECT_EQ(drawn, 82 - 12 - 41);  // one position a row down to the player's line
}

TEST(PaddleGame, HoldingLeftKeepsThePaddleAtTheLeftEdge) {
  // The key is still down when Esc comes. An exact 0 also rules out a paddle that runs on past the
  // edge.
  TGameRun<TVuzezuZidScreen> r("wait 2\ndown 37\nwait 80\npress 27\n");
  r.Game.MenuLoop();
  EXPECT_EQ(r.Game.ZoltX, 0);
}
