// The engine intro: the two halves of the engine logo slide together inside a
// shaded border, the tagline and credits fade in, and the screen spins away.
#include <algorithm>
#include <cmath>

#include "engine/screen/renderer.h"
#include "engine/startup/key_names.h"
#include "game/frontend/menu_wrapper.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"

namespace {

// The grabbed last frame shrinks to nothing while it turns, 101 frames, with
// no frame limiter and no key.
void SpinOut() {
  SetBlend(MASKBLEND);
  SetClsColor(0, 0, 0);
  SetColor(255, 255, 255);
  const int gw = GraphicsWidth(), gh = GraphicsHeight();
  std::shared_ptr<TImage> shot = CreateImage(gw, gh, 1, 0);
  GrabScreenToImage(shot, 0, 0);
  MidHandleImage(shot);
  float s = 1.0f, a = 0.0f;
  while (!(s < 0)) {
    ClearScreen();
    SetScale(s, s);
    SetRotation(a);
    DrawImage(shot, static_cast<float>(gw / 2), static_cast<float>(gh / 2));
    PresentFrame();
    s -= 0.01f;
    a = std::fmod(a - 3.0f, 360.0f);
  }
}

}  // namespace

void TMenuWrapper::PlayEngineIntro(bool skip) {
  if (skip) return;
  TRenderer& r = *Rend;
  const std::shared_ptr<TImage> left = LoadImage("incbin::incbin/zolt.png");
  const std::shared_ptr<TImage> right = LoadImage("incbin::incbin/engine.png");
  float xL = std::trunc(77 - r.Width), xR = std::trunc(121 + r.Width);
  const float yc = std::trunc(r.Height / 2);
  const float yLogo = yc - static_cast<float>(ImageHeight(left) + 20);
  float t = 0.0f;
  SetClsColor(0, 0, 0);
  do {
    ClearScreen();
    SetBlend(MASKBLEND);
    for (int j = 0; j <= 16; ++j) {
      const int grey = std::min(255, (16 - j) * 16);
      SetColor(grey, grey, grey);
      const float jf = static_cast<float>(j);
      r.DrawRec(jf, jf, r.Width - 2 * jf, r.Height - 2 * jf);
    }
    r.SetColorValue(0xA80000);
    SetBlend(LIGHTBLEND);
    r.DrawImg(left, xL, yLogo);
    r.DrawImg(right, xR, yLogo);
    if (xL < 77) {
      xL += 1;
      xR -= 1;
    } else {
      SetBlend(ALPHABLEND);
      SetAlpha(t);
      r.SetColorValue(0xFCFCFC);
      r.DrawTxtCentered("It's a zolt engine!\x99", yc - 10);
      SetAlpha((t - 5) / 2);
      r.SetColorValue(0x5454FC);
      r.DrawTxtCentered("Programmed by", yc + 30);
      r.DrawTxtCentered("The TARNOVEX Team", yc + 50);
      t += 0.05f;
      SetAlpha(1);
    }
    r.Refresh();
    if (GetHitKey() != 0) break;
  } while ((t - 10) / 10 < 1);
  SpinOut();
  SetRotation(0);
  r.CalcScales();
  FlushKeys();
  SetBlend(MASKBLEND);
  SetImageFont(r.FontDEF);
}
