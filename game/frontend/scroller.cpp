// The perspective scroller: the scroller text rendered once into a tall
// picture, cut into single-row frames, each screen row drawing the text row
// it sees at its distance, over a field of stars.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/key_names.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "game/frontend/menu_wrapper.h"
#include "game/frontend/row_strips.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"


// Paints over the current screen content, so the caller has to grab the result. grey2 is the lower
// bound and grey1 the upper one; the draw colour is restored at the end.
void TMenuWrapper::DrawStars(int32_t count, uint8_t grey1, uint8_t grey2, uint8_t maxSize) {
  const int64_t color = Rend->GetColorValue();
  SetClsColor(0, 0, 0);
  ClearScreen();
  for (int32_t i = 0; i < count; ++i) {
    const int g = RandomInt(grey2, grey1);
    const int d = RandomInt(1, maxSize);
    const int x = RandomInt(0, static_cast<int>(Rend->Width));
    const int y = RandomInt(0, static_cast<int>(Rend->Height));
    SetColor(g, g, g);
    DrawOval(static_cast<float>(x), static_cast<float>(y), static_cast<float>(d), static_cast<float>(d));
  }
  Rend->SetColorValue(color);
}

bool TMenuWrapper::DisplayScroller() {
  TRenderer& r = *Rend;
  LogWriteLine("Starting scroller calculation ...");
  const int start = MillisecsNow();
  const int blend = GetBlend();

  std::shared_ptr<TImage> stars =
      CreateImage(static_cast<int>(r.Width), static_cast<int>(r.Height), 1, 0);
  // The stars are drawn and grabbed at scale 1, then CalcScales brings the normal scale back.
  SetScale(1, 1);
  r.ScaleX = r.ScaleY = 1;
  DrawStars(300, 255, 16, 1);
  GrabScreenToImage(stars, 0, 0);
  r.CalcScales();

  std::shared_ptr<TImageFont> font =
      LoadImageFont(GlobalConsts.SCROLLER_FONTFILE, GlobalConsts.SCROLLER_FONTSIZE, SMOOTHFONT);
  // Font and colour are set only for TextToPixmap, which draws with whatever is current; both are
  // put back afterwards.
  SetImageFont(font ? font : r.FontDEF);
  const int64_t color = r.GetColorValue();
  r.SetColorValue(GlobalConsts.SCROLLER_COLOR);
  std::shared_ptr<TPixmap> text = TextToPixmap(Settings->Language->ScrollerText);
  r.SetColorValue(color);
  SetImageFont(r.FontDEF);
  if (!text) return false;

  const TRowStrips rows(text);
  LogWriteLine("Scroller calculation finished afer " + std::to_string(MillisecsNow() - start) + " ms.");

  // Viewing distance for a 60 degree field of view. At 320 by 240, d is 277, y0 is 60 and p is
  // 66480.
  const int32_t d = static_cast<int32_t>(r.Width / (2 * std::tan(30.0 * M_PI / 180.0)));
  const int32_t y0 = static_cast<int32_t>(r.Height / 4);
  const float x0 = std::trunc(r.Width / 2);
  const int32_t hi = static_cast<int32_t>(r.Height);
  const int32_t p = d * hi;
  // Starts at the depth of the bottom screen row, 66480 / 300 = 221, so text row 0 enters there.
  // The end, 1108 + Rows, is where the last row has passed the top.
  double s = std::trunc(static_cast<double>(p) / (r.Height + static_cast<float>(y0)));
  const int32_t last = p / y0 + rows.Rows;
  while (s <= last) {
    ClearScreen();
    r.DrawImg(stars, 0, 0);
    for (int32_t i = 0; i <= hi; ++i) {
      // Depth falls towards the bottom: 1108 at i = 0 and 221 at i = 240. The text is thus 80
      // pixels wide at the top and 401 at the bottom. As y0 is added, i = 0 does not divide by
      // zero.
      const int32_t z = p / (i + y0);
      const int32_t row = static_cast<int32_t>(std::trunc(s - z));
      if (row < 0 || row >= rows.Rows) continue;
      const int32_t pw = static_cast<int32_t>(r.Width * static_cast<float>(d) / static_cast<float>(z));
      SetScale(static_cast<float>(pw) / r.Width * r.ScaleX, r.ScaleY);
      rows.Draw(r, x0, static_cast<float>(i), row);
    }
    // Undoes the scale of the last text row before the next frame draws the stars, and before
    // either return.
    r.CalcScales();
    r.Refresh();
    if (GetHitKey() != 0) {
      SetBlend(blend);
      return true;
    }
    // Half a text row per frame.
    s += 0.5;
  }
  SetBlend(blend);
  return false;
}
