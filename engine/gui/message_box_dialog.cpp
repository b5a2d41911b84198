// The titled message box with its "OK" button.
#include <algorithm>

#include "engine/gui/dialogs.h"
#include "engine/gui/folder_listing.h"
#include "engine/gui/widgets.h"
#include "engine/screen/grabbed_screen.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/font.h"

// Each pass draws the whole box and then gives control to the button's Focus, which returns one
// key. Keys other than Enter (13) and Esc (27) just lead to another pass.
void ShowMessageBox(const std::string& title, const std::string& text, TRenderer& rend) {
  const std::vector<std::string> lines = SplitLines(text);
  const int32_t count = static_cast<int32_t>(lines.size());
  int32_t widest = TextWidth(title);
  for (const std::string& line : lines) widest = std::max(widest, TextWidth(line));
  // Three lines give h = 60: the button's top is at y + 44 and its bottom at y + 56, 4 pixels
  // above the window's edge.
  const int32_t w = widest + 4, h = count * 10 + 30;
  const int32_t x = static_cast<int32_t>((rend.Width - static_cast<float>(w)) / 2);
  const int32_t y = static_cast<int32_t>((rend.Height - static_cast<float>(h)) / 2);
  std::unique_ptr<TButton> ok = TButton::Create("OK", x + (w - 30) / 2, y + count * 10 + 14, 30, 12, rend);
  // Taken before the loop, while the box is not yet on the screen; a later grab would contain it.
  const std::shared_ptr<TImage> background = GrabBackground();
  const int64_t entryColor = rend.GetColorValue();
  for (int32_t key = 0; key != 13 && key != 27;) {
    DrawBackground(rend, background);
    rend.DrawTitledWindow(title, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                          static_cast<float>(h));
    rend.SetColor16(GlobalConsts.WIN_TEXTCOLOR);
    for (int32_t i = 0; i < count; ++i)
      rend.DrawTxt(lines[static_cast<std::size_t>(i)], static_cast<float>(x + 2), static_cast<float>(y + 2 + 10 * i));
    rend.SetColorValue(entryColor);
    key = ok->Focus();
  }
}
