// The push button, drawn in the palette's greys.
#include "engine/gui/widgets.h"
#include "engine/screen/grabbed_screen.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "platform/font.h"
#include "platform/input.h"

std::unique_ptr<TButton> TButton::Create(const std::string& caption, int32_t x, int32_t y, int32_t w, int32_t h,
                                         TRenderer& renderer) {
  auto b = std::make_unique<TButton>();
  b->Rend = &renderer;
  b->Caption = caption;
  b->X = x;
  b->Y = y;
  b->W = w;
  b->H = h;
  return b;
}

// a insets the button within a black rectangle: 0 covers the black completely, 1 leaves a
// one-pixel black border, which Focus uses to mark the button.
void TButton::Draw(int32_t a) {
  TSavedColor keepColor(*Rend);
  TSavedViewport keepViewport;
  auto rect = [this](int32_t color, int32_t x, int32_t y, int32_t w, int32_t h) {
    Rend->SetColor16(color);
    Rend->DrawRec(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
  };
  Rend->SetViewPrt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(W), static_cast<float>(H));
  rect(0, X, Y, W, H);
  // Each rectangle leaves an edge of the one before it. With W = 30 and a = 1, colour 15 stays
  // visible in column 1, colour 8 in column 28, and colour 7 fills the columns between.
  rect(15, X + a, Y + a, W - 2 * a, H - 2 * a);
  rect(8, X + a + 1, Y + a + 1, W - 2 * a - 1, H - 2 * a - 1);
  rect(7, X + a + 1, Y + a + 1, W - 2 * a - 2, H - 2 * a - 2);
  Rend->SetColor16(0);
  Rend->DrawTxt(Caption, static_cast<float>(X + (W - TextWidth(Caption)) / 2),
                static_cast<float>(Y + (H - TextHeight(Caption)) / 2));
}

// The caller must have drawn the rest of the screen, since the grab taken here becomes the frame.
// The key is returned without being judged.
int32_t TButton::Focus() {
  const std::shared_ptr<TImage> background = GrabBackground();
  DrawBackground(*Rend, background);
  Draw(1);
  Rend->Refresh();
  return WaitForKey();
}
