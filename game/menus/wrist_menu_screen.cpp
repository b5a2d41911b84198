/*
 * Draws a menu screen and its message box, and runs the frames of the menu loops. In each frame
 * Input draws and then reads the keys, the loop acts on the result, and End refreshes and advances
 * the blink. Draw finishes with the default font selected, so code that measures or writes menu
 * text after it has to select its font again.
 */
#include "game/menus/wrist_menu_screen.h"

#include <algorithm>

#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/settings.h"
#include "game/menus/help_menu_screen.h"
#include "game/menus/wrist_menu.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {
float F(int32_t v) { return static_cast<float>(v); }
}  // namespace

void TWristMenuScreen::Init(TWristMenu& parent, const std::string& title) {
  Parent = &parent;
  Rend = parent.Rend;
  ResMan = parent.ResMan;
  MenuTitle = title;
  // Offsets from the window's corner. A screen that wants others sets them after this call, as the
  // skill menu does.
  ItemsX = 45;
  ItemsY = 15;
}

void TWristMenuScreen::DrawHints(bool quitHint) {
  const TLanguage& lang = *Parent->Settings->Language;
  const int32_t x = Parent->WinX, y = Parent->WinY;
  Rend->SetColor16(Parent->WinTextColor);
  Rend->DrawTxt(lang.MenuArrows, F(x + lang.MenuArrowsX), F(y + lang.MenuArrowsY));
  Rend->DrawTxt(lang.MenuEnter, F(x + lang.MenuEnterX), F(y + lang.MenuEnterY));
  if (quitHint)
    Rend->DrawTxt(lang.MenuEscQuit, F(x + lang.MenuEscQuitX), F(y + lang.MenuEscQuitY));
  else
    Rend->DrawTxt(lang.MenuEscBack, F(x + lang.MenuEscBackX), F(y + lang.MenuEscBackY));
}

void TWristMenuScreen::DrawFrameAndTitle() {
  const int32_t x = Parent->WinX, y = Parent->WinY, w = Parent->WinW;
  Rend->SetColor16(Parent->WinSelTextColor);
  Rend->DrawRec(F(x + 2), F(y + 6), F(w - 4), 1);
  Rend->DrawRec(F(x + 2), F(y + 84), F(w - 4), 1);
  SetImageFont(Rend->FontMENUTITLE);
  // A gap in the top rule behind the title.
  Rend->SetColor16(Parent->WinBackColor);
  // The title font must be current before the width is taken. The gap starts two pixels left of
  // the text and ends one pixel right of it.
  Rend->DrawRec(F(x + 6), F(y + 6), F(TextWidth(MenuTitle) + 3), 1);
  Rend->SetColor16(Parent->WinSelTextColor);
  Rend->DrawTxt(MenuTitle, F(x + 8), F(y + 2));
}

void TWristMenuScreen::Draw(int32_t gray) {
  Parent->DrawBackground();
  const int64_t saved = Rend->GetColorValue();
  SetImageFont(Rend->FontMENU);
  const int32_t x = Parent->WinX, y = Parent->WinY;
  for (std::size_t i = 0; i < MenuItems.size(); ++i) {
    // An item without a state counts as normal, so MenuStates may be shorter than MenuItems.
    const uint8_t state = i < MenuStates.size() ? MenuStates[i] : kItemNormal;
    Rend->SetColor16(Parent->WinTextColor);
    uint8_t phase = 0;
    if (static_cast<int32_t>(i) == MenuPos) {
      // A disabled item under the cursor keeps the plain text colour, but its icon still blinks.
      if (state != kItemDisabled) Rend->SetColor16(Parent->WinSelTextColor);
      phase = AnimState;
    }
    const int32_t row = ItemRow(i);
    const float rowY = F(y + ItemsY + 8 * row);
    DrawItemValue(i, row);
    Rend->DrawTxt(MenuItems[i], F(x + ItemsX), rowY);
    Rend->SetColorValue(saved);
    // Each state has two cells, one per phase: disabled (2) in phase 1 takes cell 5, the last of
    // the six.
    Rend->DrawImg(Parent->StatusIcons, F(x + ItemsX - 8), rowY, state * 2 + phase);
  }
  DrawHints(IsQuitting != 0);
  DrawFrameAndTitle();
  SetImageFont(Rend->FontDEF);
  Rend->SetColorValue(saved);
  if (gray != 0) {
    Rend->SetColor16(Parent->WinBackColor);
    Rend->DrawImg(Parent->GrayGrid, F(x), F(y));
    Rend->SetColorValue(saved);
  }
}

int32_t TWristMenuScreen::AskKey(const std::string& text, const std::vector<std::string>& options) {
  ShowMessage(text, options);
  Rend->Refresh();
  FlushKeys();
  return WaitForKey();
}

// Fills each line word by word while it fits. The body runs before the test, so an empty text
// still gives one empty line. Widths come from the current font, which the caller has to select
// first.
std::vector<std::string> TWristMenuScreen::WrapMessage(const std::string& text) const {
  const int32_t limit = Parent->WinW - 6;
  std::vector<std::string> lines;
  std::string rest = text;
  do {
    std::string line;
    for (std::string word = LeadingWord(rest); !rest.empty() && TextWidth(line + word) <= limit; word = LeadingWord(rest)) {
      line += word;
      rest.erase(0, word.size());
    }
    if (line.empty() && !rest.empty()) {
      // A word wider than the window gets a line of its own.
      line = LeadingWord(rest);
      // Taking the word out of rest is what lets the loop end; otherwise a word that is too wide
      // would be tried forever.
      rest.erase(0, line.size());
    }
    lines.push_back(TrimString(line));
  } while (!rest.empty());
  return lines;
}

void TWristMenuScreen::ShowMessage(const std::string& text, const std::vector<std::string>& options) {
  Draw(1);
  const std::vector<std::string> shown =
      options.empty() ? std::vector<std::string>{Parent->Settings->Language->MenuPressAnyKey} : options;
  // Selected before any measuring, because the wrapping, the box width and the row height all
  // depend on it.
  SetImageFont(Rend->FontMENU);
  const int32_t lh = TextHeight("");
  const std::vector<std::string> lines = WrapMessage(text);
  int32_t w = 0;
  for (const std::string& s : lines) w = std::max(w, TextWidth(s));
  for (const std::string& s : shown) w = std::max(w, TextWidth(s));
  // Two rows more than the texts: an empty one on top and one before the separator. With two lines
  // and one option that is five rows: text in rows 1 and 2, separator and option in row 4.
  const int32_t h = static_cast<int32_t>(lines.size() + shown.size() + 2) * lh;
  const int32_t winX = Parent->WinX, winW = Parent->WinW;
  const int32_t top = Parent->WinY + (Parent->WinH - (h + 1)) / 2;
  const int32_t mid = winX + (winW - w) / 2;

  TSavedColor keep(*Rend);
  Rend->SetColor16(Parent->WinSelTextColor);
  Rend->DrawRec(F(mid - 4), F(top - 1), F(w + 8), F(h + 3));
  Rend->SetColor16(Parent->WinBackColor);
  // One pixel smaller on every side than the rectangle before it, which leaves a thin frame.
  Rend->DrawRec(F(mid - 3), F(top), F(w + 6), F(h + 1));
  Rend->SetColor16(Parent->WinSelTextColor);
  int32_t row = 1;
  for (const std::string& s : lines) {
    Rend->DrawTxt(s, F(winX + (winW - TextWidth(s)) / 2), F(top + row * lh));
    ++row;
  }
  ++row;
  Rend->DrawRec(F(mid), F(top + row * lh), F(w), 1);
  Rend->SetColor16(Parent->WinTextColor);
  for (const std::string& s : shown) {
    Rend->DrawTxt(s, F(winX + (winW - TextWidth(s)) / 2), F(top + row * lh + 1));
    ++row;
  }
  SetImageFont(Rend->FontDEF);
}

int32_t TMenuFrame::Input() {
  Screen.AnimState = B < 30 ? 1 : 0;
  Screen.Draw(0);
  if (N > 0 && KeyHitRepeat(KEY_UP, 20, 4)) {
    // N is added first because % keeps the sign in C++: with four items, Up from 0 gives (4 + 0 -
    // 1) % 4 = 3 instead of -1.
    Screen.MenuPos = (N + Screen.MenuPos - 1) % N;
    // Restarts the blink so that the newly selected icon shows phase 1 at once.
    B = 0;
  } else if (N > 0 && KeyHitRepeat(KEY_DOWN, 20, 4)) {
    Screen.MenuPos = (N + Screen.MenuPos + 1) % N;
    B = 0;
  } else if (KeyHit(KEY_ENTER)) {
    return 13;
  } else if (F1BeforeEsc) {
    // Only one key is reported per frame, so the order decides which wins when both were hit.
    if (KeyHit(KEY_F1)) return 112;
    if (KeyHit(KEY_ESCAPE)) return 27;
  } else {
    if (KeyHit(KEY_ESCAPE)) return 27;
    if (KeyHit(KEY_F1)) return 112;
  }
  return 0;
}

void TMenuFrame::End() {
  Screen.Rend->Refresh();
  B = static_cast<uint8_t>((B + 1) % 60);
}

void TMenuFrame::RunHelp() {
  Screen.Parent->HelpMenu->MenuLoop();
  // Draws the menu again before the caller's End refreshes the screen.
  Screen.Draw(0);
}

int32_t TMenuFrame::RunChoices(const std::function<void(int32_t)>& choose) {
  for (;;) {
    const int32_t key = Input();
    if (key == 13) {
      // The chosen action runs to its end inside this call, then the menu goes on; only Esc leaves
      // the loop.
      choose(Screen.MenuPos);
    } else if (key == 27) {
      return 0;
    } else if (key == 112) {
      RunHelp();
    }
    End();
  }
}
