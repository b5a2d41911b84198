// The title intro: the two title words glide across the screen while the team
// pictures rise through its centre one after another, then the words shrink
// side by side and the screen fades into the title picture.
#include <array>
#include <cmath>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/key_names.h"
#include "game/frontend/menu_wrapper.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/system.h"

namespace {

// Y is the picture's centre, as its handle is set to the middle.
struct TTeamPicture {
  std::shared_ptr<TImage> Image;
  int32_t Y = 0;
  int32_t EndY = 0;
};

}  // namespace

bool TMenuWrapper::PlayIntro() {
  TRenderer& r = *Rend;
  const std::shared_ptr<TImage> wordA = LoadImage("incbin::incbin/intro_a.png");
  const std::shared_ptr<TImage> wordB = LoadImage("incbin::incbin/intro_b.png");
  std::array<TTeamPicture, 4> team;
  for (int k = 0; k < 4; ++k) {
    TTeamPicture& p = team[static_cast<std::size_t>(k)];
    p.Image = LoadImage("incbin::incbin/intro_team" + std::to_string(k + 1) + ".png");
    MidHandleImage(p.Image);
    const int32_t h = ImageHeight(p.Image);
    // Starts just below the screen and ends just above it: a picture 100 high on a screen of 240
    // goes from 290 to -50.
    p.Y = static_cast<int32_t>(r.Height + static_cast<float>(h) / 2);
    p.EndY = -(h / 2);
  }
  float xA = std::trunc(r.Width);
  float xB = -static_cast<float>(ImageWidth(wordB) + 40);
  const float cx = std::trunc(r.Width / 2);
  const int32_t cy = static_cast<int32_t>(r.Height / 2);
  int32_t n = 1, pause = 0;
  const int64_t textColor = GlobalConsts.INTRO_TEXTCOLOR;
  SetClsColor(0, 0, 0);

  // Two movements share this loop: the words glide past each other, wordB by one pixel every
  // second frame and wordA by one every frame, while the team pictures take turns.
  for (int32_t f = 0; f <= 1820; ++f) {
    if (GetHitKey() != 0) return true;
    ClearScreen();
    SetBlend(LIGHTBLEND);
    r.SetColorValue(textColor);
    r.DrawImg(wordB, xB, 20);
    r.DrawImg(wordA, xA, 20);
    r.SetColorValue(0xFFFFFF);
    SetBlend(MASKBLEND);
    for (const TTeamPicture& p : team) r.DrawImg(p.Image, cx, static_cast<float>(p.Y));
    r.Refresh();
    xB += static_cast<float>(f % 2);
    xA -= 1;
    // n is the picture that moves, counted from 1. The next one starts only when this one has left
    // the top, and at 5 none moves.
    if (n >= 1 && n <= 4) {
      TTeamPicture& p = team[static_cast<std::size_t>(n - 1)];
      if (p.Y > cy) {
        --p.Y;
      } else if (p.Y == cy) {
        // The 120th frame at the centre moves the picture on, and pause is back at 0 for the next
        // one.
        if (++pause == 120) {  // rests at the centre
          pause = 0;
          --p.Y;
        }
      } else {
        --p.Y;
        if (p.Y <= p.EndY) ++n;
      }
    }
  }

  // The shrink, in real pixels.
  const float sx = r.ScaleX, sy = r.ScaleY;
  // The scale changes with each frame here, so positions are kept in real pixels and drawn
  // directly. Sixty steps take wordB to x 222 and from y 20 to 6.
  const float stepX = (222 - xB) * sx / 60, stepY = -14 * sy / 60;
  float px = xB * sx, py = 20 * sy;
  const float ra = 215 * sx;
  const float widthA = static_cast<float>(ImageWidth(wordA));
  for (int32_t j = 1; j <= 60; ++j) {
    if (GetHitKey() != 0) {
      // The shrunken scale must not remain for whatever is drawn next.
      SetScale(sx, sy);
      return true;
    }
    // Runs up to 8 at j = 60, so both words end at an eighth of their size.
    const float k = 1 + 7 * static_cast<float>(j) / 60;
    ClearScreen();
    px += stepX;
    py += stepY;
    SetScale(sx / k, sy / k);
    r.SetColorValue(textColor);
    DrawImage(wordB, px, py);
    // The left edge follows from the shrunken width, which keeps the right edge at 215, just left
    // of where wordB ends up.
    DrawImage(wordA, ra - widthA * sx / k, py);
    r.SetColorValue(0xFFFFFF);
    r.Refresh();
  }
  // Draws the final frame once more without presenting it, ahead of the cross-fade. The scale of j
  // = 60 still applies, so the words must be drawn before SetScale restores it.
  ClearScreen();
  r.SetColorValue(textColor);
  DrawImage(wordB, px, py);
  DrawImage(wordA, ra - widthA * sx / 8, py);
  r.SetColorValue(0xFFFFFF);
  SetScale(sx, sy);
  DelayMillisecs(500);
  r.CrossFade(TitlePic);
  return false;
}
