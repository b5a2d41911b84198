#pragma once
// The paddle game in the wrist computer: the player's paddle at the bottom,
// the computer's at the top, first to 21 points. The second game is the same
// with other pictures and end texts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/menus/wrist_menu_screen.h"
#include "platform/sound.h"

class TImage;

// The ball in real numbers: top-left corner relative to the field, pixels per frame.
struct TPaddleBall {
  float X = 0, Y = 0;
  float VX = 0, VY = 0;
};

class TVuzezuZidScreen : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  void Draw(int32_t gray) override;
  // One game; 0 at 21 points or on Esc.
  int32_t MenuLoop() override;
  // The end text for the score difference, shown until a key is hit.
  void ShowEnd(int32_t difference);

  // The start of a game: ball in the middle, paddles centred, 0 : 0, pause.
  void StartGame();
  // The game logic of one frame after it was drawn and keys were read;
  // true when a side reached 21.
  bool Step();
  // The cheat's prediction from the ball: calls draw for each position.
  template <typename F>
  void PredictPath(F&& draw) const;

  std::shared_ptr<TImage> Paddle;
  std::shared_ptr<TImage> Ball;
  std::shared_ptr<TImage> Title;
  TSoundPtr WallSnd;
  TSoundPtr PaddleSnd;
  TSoundPtr ScoreCompSnd;
  TSoundPtr ScoreZoltSnd;
  int32_t ZoltScore = 0;
  int32_t CompScore = 0;
  int32_t PaddleWidth = 0;
  int32_t BallWidth = 0;
  int32_t WaitTime = 0;
  int32_t Cheat = 0;
  int32_t BallX = 0, BallY = 0;
  int32_t ZoltX = 0;
  int32_t CompX = 0;
  int32_t FieldX = 0, FieldY = 0, FieldW = 0, FieldH = 0;
  std::array<std::string, 4> EndTexts;  // lose-all, lose, win, win-all
  TPaddleBall B;

 protected:
  void Load(const std::string& paddle, const std::string& ball, const std::string& title,
            const std::array<std::string, 4>& endTexts);
};

class TVovuvORozeScreen : public TVuzezuZidScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
};

// The end text's index for the difference: lose-all below -20, lose below 0,
// win up to 20, win-all above.
int32_t EndTextIndex(int32_t difference);
// The horizontal speed after a paddle hit at paddle x over ball x.
float BounceSpeed(int32_t paddleX, int32_t ballX, int32_t ballWidth);

template <typename F>
void TVuzezuZidScreen::PredictPath(F&& draw) const {
  float px = B.X, py = B.Y, pvx = B.VX;
  for (;;) {
    const int32_t ix = static_cast<int32_t>(px);
    px = px + pvx;
    py = py + B.VY;
    if (ix < 0) {
      px = 0;
      pvx = -pvx;
    } else if (ix > FieldW - BallWidth) {
      px = static_cast<float>(FieldW - BallWidth);
      pvx = -pvx;
    }
    draw(px, py);
    if (py <= 7 || py >= static_cast<float>(FieldH - 12) || WaitTime != 0) return;
  }
}
