/*
 * Draws a window's boxes, hands a click to one of them, and draws a clipped caption label that is
 * independent of both.
 */
#include "engine/gui/gui_window.h"

#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"

void TWindow::Draw() {
  for (const std::unique_ptr<TGUIItem>& item : items) item->Draw();
}

void TWindow::ProcessMouse() {
  const int32_t mx = Rend->GetMouseX(), my = Rend->GetMouseY();
  // List order is also drawing order, so where two boxes overlap the click goes to the earlier
  // one, which is drawn underneath.
  for (const std::unique_ptr<TGUIItem>& item : items) {
    if (mx >= item->X && mx <= item->X + item->W && my >= item->Y && my <= item->Y + item->H) {
      item->ProcessClick(mx - item->X, my - item->Y);
      return;
    }
  }
}

std::unique_ptr<TLabel> TLabel::Create(const std::string& caption, int32_t x, int32_t y, int32_t w, int32_t h,
                                       int32_t textColor, int32_t backColor, TRenderer& renderer) {
  auto l = std::make_unique<TLabel>();
  l->Rend = &renderer;
  l->X = x;
  l->Y = y;
  l->W = w;
  l->H = h;
  l->TextColor = textColor;
  l->BackColor = backColor;
  l->Caption = caption;
  return l;
}

void TLabel::Draw() {
  TSavedColor keepColor(*Rend);
  TSavedViewport keepViewport;
  const float x = static_cast<float>(X), y = static_cast<float>(Y);
  const float w = static_cast<float>(W), h = static_cast<float>(H);
  Rend->SetViewPrt(x, y, w, h);
  // The test is on the sign because 0 is a real colour, black, and must still be filled.
  if (BackColor >= 0) {
    Rend->SetColorValue(BackColor);
    Rend->DrawRec(x, y, w, h);
  }
  // Set after the fill, which would otherwise leave the text in the background's colour.
  Rend->SetColorValue(TextColor);
  Rend->DrawTxt(Caption, x, y);
}
