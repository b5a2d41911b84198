// Bevelled windows and message boxes, in the window colours of the game constants.
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/config.h"
#include "platform/font.h"
#include "platform/input.h"

namespace {

enum TWindowColor { C1, C2, C3, BACK };

// One filled rectangle of the frame, given by offsets and by factors of the interior's size. For
// an interior of 100 x 50 at (20, 20), the first row of kFrame gives a rectangle of 110 x 60 at
// (15, 15).
struct TFrameRect {
  TWindowColor Color;
  // x + XW * w + X, y + YH * h + Y, WW * w + W, HH * h + H around the interior (x, y, w, h).
  float X, XW, Y, YH, W, WW, H, HH;
};

// Outer edge dark at top and right, light at left and bottom; the inner edge the other way.
const TFrameRect kFrame[] = {
    {C2, -5, 0, -5, 0, 10, 1, 10, 1}, {C2, -6, 0, -6, 0, 1, 0, 1, 0},
    {C3, -5, 0, -7, 0, 11, 1, 2, 0},  {C3, -6, 0, -7, 0, 1, 0, 1, 0},
    {C3, -2, 0, 0, 0, 2, 0, 0, 1},    {C3, 0, 0, 0, 1, 0, 1, 2, 0},
    {C3, 5, 1, -6, 0, 2, 0, 12, 1},   {C3, 4, 1, 5, 1, 2, 0, 2, 0},
    {C1, 0, 0, -2, 0, 0, 1, 2, 0},    {C1, 0, 1, 0, 0, 2, 0, 0, 1},
    {C1, -7, 0, -6, 0, 1, 0, 1, 0},   {C1, -5, 0, -5, 0, 1, 0, 1, 0},
    {C1, -7, 0, -5, 0, 2, 0, 11, 1},  {C1, -6, 0, 5, 1, 10, 1, 2, 0},
    {C1, 4, 1, 6, 1, 1, 0, 1, 0},     {BACK, 0, 0, 0, 0, 0, 1, 0, 1},
};

int32_t PaletteIndex(TWindowColor c) {
  switch (c) {
    case C1: return GlobalConsts.WIN_COLOR1;
    case C2: return GlobalConsts.WIN_COLOR2;
    case C3: return GlobalConsts.WIN_COLOR3;
    // Leaves the switch for the common return below, which also serves as the result for a value
    // outside the enumerators.
    case BACK: break;
  }
  return GlobalConsts.WIN_BACKCOLOR;
}

float LineHeight() { return static_cast<float>(TextHeight("")); }

}  // namespace

void TRenderer::DrawWindow(float x, float y, float w, float h) {
  TSavedColor keep(*this);
  // The order of the rows matters: the first rectangle covers the interior too, later ones paint
  // the edges over it, and the last fills the interior with the background.
  for (const TFrameRect& r : kFrame) {
    SetColor16(PaletteIndex(r.Color));
    DrawRec(x + r.XW * w + r.X, y + r.YH * h + r.Y, r.WW * w + r.W, r.HH * h + r.H);
  }
}

void TRenderer::DrawTitledWindow(const std::string& title, float x, float y, float w, float h) {
  TSavedColor keep(*this);
  TSavedViewport keepView;
  // The interior grows 12 rows upwards to make room for the title, while its lower edge stays at y
  // + h.
  DrawWindow(x, y - 12, w, h + 12);
  SetColor16(GlobalConsts.WIN_COLOR2);
  DrawRec(x - 2, y - 14, w + 4, 14);
  SetColor16(GlobalConsts.WIN_COLOR1);
  // Drawn after the bar, over its two lowest rows, as the line between title and interior.
  DrawRec(x, y - 2, w, 2);
  // Clips to the interior's width, so a title that is too long loses both ends instead of running
  // over the frame. keepView puts the old clip rectangle back on return.
  SetViewPrt(x, y - 14, w, h);
  SetColor16(GlobalConsts.WIN_BACKCOLOR);
  DrawTxt(title, x + static_cast<float>(static_cast<int>((w - static_cast<float>(TextWidth(title))) / 2)), y - 14);
}

// Takes up four rows from y on; the two short pieces at the ends reach into the side frames and
// join the line to them.
void TRenderer::DrawWindowLineH(float x, float y, float w) {
  TSavedColor keep(*this);
  SetColor16(GlobalConsts.WIN_COLOR2);
  DrawRec(x - 2, y, 2, 3);
  DrawRec(x + w, y, 2, 3);
  SetColor16(GlobalConsts.WIN_COLOR3);
  DrawRec(x - 1, y, w + 2, 1);
  DrawRec(x, y + 1, w, 1);
  SetColor16(GlobalConsts.WIN_COLOR1);
  DrawRec(x - 1, y + 2, w + 2, 1);
  DrawRec(x, y + 3, w, 1);
}

void TRenderer::DrawMsgEx(const std::string& text, float x, float y, float padX, float padY) {
  TSavedColor keep(*this);
  const int width = static_cast<int>(static_cast<float>(TextWidth(text)) + 2 * padX);
  const int height = static_cast<int>(LineHeight() + 2 * padY);
  DrawWindow(x, y, static_cast<float>(width), static_cast<float>(height));
  SetColor16(GlobalConsts.WIN_TEXTCOLOR);
  DrawTxt(text, x + padX, y + padY);
}

void TRenderer::DrawMsg(const std::string& text) {
  // The 4 is twice the padding of 2 passed to DrawMsgEx below; change them together or the box is
  // no longer centred.
  const int x = static_cast<int>((Width - (static_cast<float>(TextWidth(text)) + 4)) / 2);
  const int y = static_cast<int>((Height - (LineHeight() + 4)) / 2);
  DrawMsgEx(text, static_cast<float>(x), static_cast<float>(y), 2, 2);
}

void TRenderer::ShowMsg(const std::string& text, int32_t wait) {
  DrawMsg(text);
  Refresh();
  if (wait) {
    // Drops keys pressed before the box was shown, so that an earlier press does not end the wait.
    FlushKeys();
    WaitForKey();
  }
}
