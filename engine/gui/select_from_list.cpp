// The pop-up list of the tools' menus and questions.
#include <algorithm>

#include "engine/gui/dialogs.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"

// Each frame draws the list, takes at most one key, moves the view after the selection and then
// refreshes. Enter and Esc return before that refresh.
int32_t SelectFromList(const std::string& title, const std::vector<std::string>& items, TRenderer& rend) {
  FlushKeys();
  const int32_t n = static_cast<int32_t>(items.size());
  if (n == 0) return -1;
  int32_t widest = TextWidth(title), tallest = 0;
  for (const std::string& item : items) {
    widest = std::max(widest, TextWidth(item));
    tallest = std::max(tallest, TextHeight(item));
  }
  const int32_t w = widest + 2 * 10;
  const uint8_t L = static_cast<uint8_t>(tallest + 4);
  // As many rows as the screen holds; a longer list scrolls with the selection.
  int32_t rows = n;
  // The window is one row taller than its rows. With L = 12 and a screen height of 240, 20 rows
  // would need 252 pixels, so 19 remain, which need exactly 240.
  if (L > 0)
    while (rows > 1 && static_cast<float>((rows + 1) * L) > rend.Height) --rows;
  const int32_t h = (rows + 1) * L;
  const int32_t x = static_cast<int32_t>((rend.Width - static_cast<float>(w)) / 2);
  const int32_t y = static_cast<int32_t>((rend.Height - static_cast<float>(h)) / 2);
  const float fx = static_cast<float>(x), fw = static_cast<float>(w), fL = static_cast<float>(L);
  int32_t s = 0, top = 0;
  uint8_t b = 0;
  const int64_t entryColor = rend.GetColorValue();
  for (;;) {
    ClearScreen();
    rend.DrawTitledWindow(title, fx, static_cast<float>(y), fw, static_cast<float>(h));
    rend.SetColor16(0);
    for (int32_t row = 0; row < rows; ++row) {
      const int32_t i = top + row;
      // The extra row is split: half of it lies above the first item, half below the last.
      const float rowTop = static_cast<float>(y) + fL * (static_cast<float>(row) + 0.5f);
      if (i == s) {
        // b counts frames from 0 to 59, so the frame round the selection blinks between two
        // colours; a move resets b to restart the cycle.
        rend.SetColor16(b > 30 ? 1 : 12);
        rend.DrawRec(fx + 4, rowTop, fw - 8, fL);
        rend.SetColor16(GlobalConsts.WIN_BACKCOLOR);
        // Painted 2 pixels inside the coloured box, this leaves a frame of it standing.
        rend.DrawRec(fx + 6, static_cast<float>(y + 2) + fL * (static_cast<float>(row) + 0.5f), fw - 12, fL - 4);
        rend.SetColor16(0);
      }
      rend.DrawTxtRect(items[static_cast<std::size_t>(i)], fx, rowTop, fw, fL, 1, 1);
    }
    rend.SetColorValue(entryColor);

    if (KeyHitRepeat(KEY_UP, 20, 4)) {
      // n is added first because -1 % n is negative in C++; with n = 5, going up from 0 gives 4.
      s = (n + s - 1) % n;
      b = 0;
    } else if (KeyHitRepeat(KEY_DOWN, 20, 4)) {
      s = (n + s + 1) % n;
      b = 0;
    } else if (KeyHit(KEY_ENTER)) {
      FlushKeys();
      return s;
    } else if (KeyHit(KEY_ESCAPE)) {
      FlushKeys();
      return -1;
    }
    // Keeps s among the rows drawn: with 19 rows, s = 20 moves top from 0 to 2, and wrapping to s
    // = 0 brings it back to 0.
    top = std::clamp(top, s - rows + 1, s);
    rend.Refresh();
    b = static_cast<uint8_t>((b + 1) % 60);
  }
}
