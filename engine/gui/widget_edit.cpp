// The one-line edit field and its modal edit loop.
#include "engine/gui/widgets.h"
#include "engine/screen/grabbed_screen.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "platform/font.h"
#include "platform/input.h"

std::unique_ptr<TEdit> TEdit::Create(int32_t x, int32_t y, int32_t w, int32_t h, int32_t textColor, int32_t backColor,
                                     TRenderer& renderer) {
  auto e = std::make_unique<TEdit>();
  e->Rend = &renderer;
  e->TextColor = textColor;
  e->BackColor = backColor;
  e->X = x;
  e->Y = y;
  e->W = w;
  e->H = h;
  return e;
}

void TEdit::Draw(int32_t scroll) {
  TSavedColor keepColor(*Rend);
  // Drawn before the viewport is set, because the border lies one pixel outside the box and would
  // be clipped away.
  if (DrawBorder != 0) {
    Rend->SetColorValue(TextColor);
    Rend->DrawRec(static_cast<float>(X - 1), static_cast<float>(Y - 1), static_cast<float>(W + 2),
                  static_cast<float>(H + 2));
  }
  TSavedViewport keepViewport;
  Rend->SetViewPrt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(W), static_cast<float>(H));
  if (BackColor >= 0) {
    Rend->SetColorValue(BackColor);
    Rend->DrawRec(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(W), static_cast<float>(H));
  }
  Rend->SetColorValue(TextColor);
  Rend->DrawTxt(Text, static_cast<float>(X + scroll), static_cast<float>(Y));
}

// The text is kept as two halves, so typing and deleting work on the end of left or the start of
// right, and moving the caret shifts a character across. Each frame handles at most one key.
int32_t TEdit::EditText() {
  FlushKeys();
  const std::shared_ptr<TImage> background = GrabBackground();
  const std::string previous = Text;
  const int64_t entryColor = Rend->GetColorValue();
  // The caret sits between left and right.
  std::string left = Text, right;
  // Moves left when the text before the caret outgrows the field: with X = 50, W = 100 and 120
  // pixels before the caret, it falls from 50 to 30, and Draw gets a scroll of -20.
  int32_t origin = X;  // absolute x where the text starts
  int32_t blink = 0;
  int32_t deleteFrames = 0;  // frames since the last caret move, for the Delete repeat
  int32_t result = 0;
  while (result == 0) {
    ++deleteFrames;
    Rend->SetColorValue(entryColor);
    DrawBackground(*Rend, background);
    // Draw reads Text, so the unfinished edit is stored there on each frame; previous holds what
    // Esc has to bring back.
    Text = left + right;
    Draw(origin - X);
    // Shown for 30 of 60 frames. Handled keys reset blink, so the caret is visible right after a
    // move.
    if (blink < 30) {
      Rend->SetColorValue(TextColor);
      Rend->DrawRec(static_cast<float>(origin + TextWidth(left)), static_cast<float>(Y), 1, static_cast<float>(H));
    }

    if (KeyHitRepeat(KEY_LEFT, 20, 4)) {
      if (!left.empty()) {
        right.insert(right.begin(), left.back());
        left.pop_back();
      }
      deleteFrames = 0;
      blink = 0;
    } else if (KeyHitRepeat(KEY_RIGHT, 20, 4)) {
      if (!right.empty()) {
        left.push_back(right.front());
        right.erase(0, 1);
      }
      deleteFrames = 0;
      blink = 0;
    } else if (KeyHit(KEY_HOME)) {
      right = left + right;
      left.clear();
      blink = 0;
    } else if (KeyHit(KEY_END)) {
      left += right;
      right.clear();
      blink = 0;
    } else if (KeyHit(KEY_DELETE)) {
      if (!right.empty()) right.erase(0, 1);
      deleteFrames = 0;
      blink = 0;
    } else if (KeyDown(KEY_DELETE) && deleteFrames > 20) {
      if (!right.empty()) right.erase(0, 1);
      blink = 0;
    } else if (const int c = NextTypedChar(); c != 0) {
      if (c == 8) {
        if (!left.empty()) left.pop_back();
        blink = 0;
      } else if (c == 13 || c == 9) {
        // Tab ends the edit just as Enter does, and the caller cannot tell them apart.
        result = 13;
      } else if (c == 27) {
        result = 27;
      } else if (c >= 32 && (Filter == 0 || (c >= '0' && c <= '9'))) {
        // A non-zero Filter lets digits alone through to here.
        left.push_back(static_cast<char>(c));
        blink = 0;
      }
    }

    while (origin + TextWidth(left) < X) ++origin;
    while (X + W - origin - TextWidth(left) < 0) --origin;
    blink = (blink + 1) % 60;
    // Skipped once the edit has ended, so the last frame drawn is not shown from here.
    if (result == 0) Rend->Refresh();
  }
  Rend->SetColorValue(entryColor);
  FlushKeysRepeat();
  Text = result == 13 ? left + right : previous;
  return result;
}
