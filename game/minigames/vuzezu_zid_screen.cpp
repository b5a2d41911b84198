/*
 * Plays a paddle game, frame by frame, inside the wrist window. MenuLoop truncates the ball's real
 * position to BallX and BallY, draws, reads the keys and calls Step, which moves the ball and the
 * computer's paddle and keeps the score. Step tests walls and paddles against those truncated
 * values, so they must be set before it runs. A non-zero WaitTime means the pause before a serve.
 */
#include "game/minigames/vuzezu_zid_screen.h"

#include <algorithm>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "game/menus/help_menu_screen.h"
#include "game/menus/wrist_menu.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {
float F(int32_t v) { return static_cast<float>(v); }
constexpr int kKeyC = 67;
}  // namespace

// In a game to 21 the outer texts need a shut-out: 21 : 0 gives 21 and index 3, 21 : 1 gives 20
// and index 2.
int32_t EndTextIndex(int32_t d) {
  if (d < -20) return 0;
  if (d < 0) return 1;
  if (d <= 20) return 2;
  return 3;
}

float BounceSpeed(int32_t paddleX, int32_t ballX, int32_t ballWidth) {
  // The further right the ball is on the paddle, the more it flies right. With the paddle at 50
  // and a ball 5 wide, a ball at 50 gets -1, at 55 gets 0 and at 60 gets 1.
  return static_cast<float>(paddleX - ballX + ballWidth) / -5.0f;
}

void TVuzezuZidScreen::Load(const std::string& paddle, const std::string& ball, const std::string& title,
                            const std::array<std::string, 4>& endTexts) {
  Paddle = ResMan->GetImage(paddle);
  Ball = ResMan->GetImage(ball);
  Title = ResMan->GetImage(title);
  PaddleWidth = ImageWidth(Paddle);
  BallWidth = ImageWidth(Ball);
  // The field leaves 3 pixels at each side, 12 above for title and scores, and 7 below. Parent and
  // ResMan must already be set by the base Init.
  FieldX = Parent->WinX + 3;
  FieldY = Parent->WinY + 12;
  FieldW = Parent->WinW - 6;
  FieldH = Parent->WinH - 19;
  EndTexts = endTexts;
}

void TVuzezuZidScreen::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  const TLanguage& l = *parent.Settings->Language;
  Load("Data/Graphics/pw_paddle.png", "Data/Graphics/pw_ball.png", "Data/Graphics/pw_title.png",
       {l.VuzezuZidLoseAll, l.VuzezuZidLose, l.VuzezuZidWin, l.VuzezuZidWinAll});
}

void TVovuvORozeScreen::Init(TWristMenu& parent, const std::string& title) {
  // Sets up the screen with the first game's pictures and texts; the second Load then replaces
  // them.
  TVuzezuZidScreen::Init(parent, title);
  const TLanguage& l = *parent.Settings->Language;
  Load("Data/Graphics/snb_bone.png", "Data/Graphics/snb_skull.png", "Data/Graphics/snb_title.png",
       {l.VovuvORozesLoseAll, l.VovuvORozesLose, l.VovuvORozesWin, l.VovuvORozesWinAll});
}

void TVuzezuZidScreen::Draw(int32_t gray) {
  Parent->DrawBackground();
  const int64_t saved = Rend->GetColorValue();
  SetImageFont(Rend->FontMENU);
  Rend->SetColor16(Parent->WinSelTextColor);
  const int32_t x = Parent->WinX, y = Parent->WinY;
  Rend->DrawImg(Title, F(x + 57), F(y + 1));
  Rend->DrawTxt("ZOLT: " + std::to_string(ZoltScore), F(x + 5), F(y + 2));
  Rend->DrawTxt("COMP: " + std::to_string(CompScore), F(x + 107), F(y + 2));
  Rend->DrawRec(F(FieldX - 1), F(FieldY - 1), F(FieldW + 2), F(FieldH + 2));
  Rend->SetColor16(Parent->WinBackColor);
  Rend->DrawRec(F(FieldX), F(FieldY), F(FieldW), F(FieldH));
  SetImageFont(Rend->FontDEF);
  Rend->SetColorValue(saved);
  // The ball hides during the pause before a serve.
  if (WaitTime == 0) Rend->DrawImg(Ball, F(FieldX + BallX), F(FieldY + BallY));
  Rend->DrawImg(Paddle, F(FieldX + CompX), F(FieldY + 5));
  Rend->DrawImg(Paddle, F(FieldX + ZoltX), F(FieldY + FieldH - 8));
  if (gray != 0) {
    Rend->SetColor16(Parent->WinBackColor);
    Rend->DrawImg(Parent->GrayGrid, F(x), F(y));
    Rend->SetColorValue(saved);
  }
}

void TVuzezuZidScreen::ShowEnd(int32_t difference) {
  AskKey(EndTexts[EndTextIndex(difference)], {});
}

void TVuzezuZidScreen::StartGame() {
  B.VX = 1.0f;
  // The first serve goes down toward the player. The position set here is replaced when the pause
  // ends, but VY stays.
  B.VY = 1.0f;
  B.X = F(FieldW - BallWidth) / 2.0f;
  B.Y = F(FieldH - BallWidth) / 2.0f;
  ZoltX = CompX = (FieldW - PaddleWidth) / 2;
  ZoltScore = CompScore = 0;
  WaitTime = 60;
}

bool TVuzezuZidScreen::Step() {
  TNoiseMaker& snd = *Parent->Snd;
  if (WaitTime == 0) {
    if (BallY < 1 || BallY >= FieldH - BallWidth) {
      WaitTime = 60;
      // The upper half means the ball left at the computer's edge, so the player scores.
      if (BallY < FieldH / 2) {
        ++ZoltScore;
        snd.PlaySnd(ScoreZoltSnd);
      } else {
        snd.PlaySnd(ScoreCompSnd);
        ++CompScore;
      }
      if (ZoltScore == 21 || CompScore == 21) return true;
    }
    B.X = B.X + B.VX;
    B.Y = B.Y + B.VY;
    // Truncation goes toward zero: a B.X of -0.5 still counts as 0, and the wall is hit only from
    // -1 on.
    if (BallX < 0) {
      B.X = 0;
      B.VX = -B.VX;
      snd.PlaySnd(WallSnd);
    } else if (BallX > FieldW - BallWidth) {
      B.X = F(FieldW - BallWidth);
      B.VX = -B.VX;
      snd.PlaySnd(WallSnd);
    }
    const int32_t compD = CompX - BallX, zoltD = ZoltX - BallX;
    // A serve starts on a whole row and VY is 1 or -1, so the ball cannot jump over row 7. The
    // horizontal test is an overlap: with a paddle 20 wide and a ball 5 wide, compD may be -19 to
    // 4.
    if (6 < BallY && BallY < 8 && -PaddleWidth < compD && compD < BallWidth) {
      B.VX = BounceSpeed(CompX, BallX, BallWidth);
      B.VY = 1.0f;
    } else if (FieldH - 8 <= BallY + BallWidth && BallY + BallWidth <= FieldH - 6 && -PaddleWidth < zoltD &&
               zoltD < BallWidth) {
      B.VX = BounceSpeed(ZoltX, BallX, BallWidth);
      // Set, not negated: the ball can still be within these three rows in the next frame, and a
      // second negation would send it down again.
      B.VY = -1.0f;
      snd.PlaySnd(PaddleSnd);
    }
  } else if (--WaitTime == 0) {
    // The serve keeps vy: it goes toward the side that lost the last point.
    B.X = F(RandomInt(40, FieldW - 40));
    B.Y = F(FieldH / 2);
    // At most 1.25 pixels a frame to either side.
    B.VX = F(RandomInt(-10, 10)) / 8.0f;
  }
  if (WaitTime == 0) {
    // The computer follows only when two pixels or fewer of the ball are still over its paddle,
    // and by one pixel a frame, so a ball with a faster VX can outrun it.
    if (CompX - BallX <= 2 - PaddleWidth) ++CompX;
    if (CompX - BallX >= BallWidth - 2) --CompX;
  }
  // std::clamp needs an upper bound that is not below the lower one, hence the max with 0.
  const int32_t right = std::max(0, FieldW - PaddleWidth);
  ZoltX = std::clamp(ZoltX, 0, right);
  CompX = std::clamp(CompX, 0, right);
  return false;
}

int32_t TVuzezuZidScreen::MenuLoop() {
  StartGame();
  for (;;) {
    BallX = static_cast<int32_t>(B.X);
    BallY = static_cast<int32_t>(B.Y);
    Draw(0);
    if (Cheat != 0) PredictPath([this](float px, float py) { Rend->DrawImg(Ball, F(FieldX) + px, F(FieldY) + py); });
    Rend->Refresh();
    if (KeyHit(KEY_ESCAPE)) {
      FlushKeys();
      return 0;
    }
    if (KeyHit(KEY_F1)) {
      Parent->HelpMenu->MenuLoop();
      Draw(0);
    }
    // No limit is checked here; Step clamps the paddle before the next frame is drawn.
    if (KeyDown(KEY_LEFT)) ZoltX -= 2;
    if (KeyDown(KEY_RIGHT)) ZoltX += 2;
    if (KeyHit(kKeyC) && GlobalConsts.MINICHEATS != 0) Cheat = Cheat == 0 ? 1 : 0;
    if (Step()) {
      ShowEnd(ZoltScore - CompScore);
      FlushKeys();
      return 0;
    }
  }
}
