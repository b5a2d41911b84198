/*
 * Shows eight key bindings and replaces the one the player picks. BoundKey maps a row to its
 * settings field for both reading and writing, so KeyTexts is just a printed copy that SetKeyTexts
 * must rebuild after a change. MenuLoop asks for the new key through NewKey and stores it.
 */
#include "game/menus/controls_menu.h"

#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/settings.h"
#include "game/menus/wrist_menu.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/text.h"

// The row indexes the table directly and must be 0..7. Returning a reference lets MenuLoop assign
// straight into the settings.
int32_t& BoundKey(TSettings& s, int32_t row) {
  int32_t* const fields[] = {&s.UpKey, &s.RightKey, &s.DownKey, &s.LeftKey,
                             &s.JumpKey, &s.PogoKey, &s.FireKey, &s.StatusKey};
  return *fields[row];
}

std::string NewKeyPrompt(const std::string& pattern, const std::string& item) {
  // Upper-casing comes last so that the inserted item is covered too: "Key for %1" with "Jump"
  // gives "KEY FOR JUMP".
  return UpperText(ReplaceInString(pattern, "%1", item));
}

void TControlsMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  MenuItems = parent.Settings->Language->ControlsMenuItems;
  // Exactly eight rows, however many texts the language supplies, so that an item index is a valid
  // row for BoundKey.
  MenuItems.resize(8);
  MenuStates.assign(MenuItems.size(), kItemNormal);
  ItemsX = 15;
  SetKeyTexts();
}

void TControlsMenu::SetKeyTexts() {
  const std::vector<std::string>& names = Parent->Settings->Language->KeyNames;
  KeyTexts.assign(8, "");
  for (int32_t r = 0; r < 8; ++r) {
    const int32_t code = BoundKey(*Parent->Settings, r);
    // A code the key-name table has no entry for shows as its number.
    KeyTexts[r] = code >= 0 && code < static_cast<int32_t>(names.size()) ? names[code] : std::to_string(code);
  }
}

void TControlsMenu::Draw(int32_t gray) {
  // The base draws ungreyed; the grid goes on at the end, over the key names as well.
  TWristMenuScreen::Draw(0);
  TSavedColor keep(*Rend);
  SetImageFont(Rend->FontMENU);
  const int32_t x = Parent->WinX, y = Parent->WinY;
  Rend->SetColor16(Parent->WinTextColor);
  for (std::size_t i = 0; i < KeyTexts.size(); ++i)
    Rend->DrawTxt(": " + KeyTexts[i], static_cast<float>(x + 80), static_cast<float>(y + 15 + 8 * static_cast<int32_t>(i)));
  if (MenuPos >= 0 && MenuPos < static_cast<int32_t>(KeyTexts.size())) {
    Rend->SetColor16(Parent->WinSelTextColor);
    Rend->DrawTxt(": " + KeyTexts[MenuPos], static_cast<float>(x + 80), static_cast<float>(y + 15 + 8 * MenuPos));
  }
  SetImageFont(Rend->FontDEF);
  if (gray != 0) {
    Rend->SetColor16(Parent->WinBackColor);
    Rend->DrawImg(Parent->GrayGrid, static_cast<float>(x), static_cast<float>(y));
  }
}

int32_t TControlsMenu::NewKey(const std::string& item) {
  const TLanguage& lang = *Parent->Settings->Language;
  return AskKey(NewKeyPrompt(lang.ControlsMenuNewKey, item), {UpperText(lang.MenuEscAbort)});
}

int32_t TControlsMenu::MenuLoop() {
  SetKeyTexts();
  TMenuFrame frame(*this, 8);
  return frame.RunChoices([this](int32_t item) {
    const int32_t code = NewKey(MenuItems[item]);
    // Esc means no change, so it cannot become a binding here.
    if (code != 27) {
      // No test against the other bindings: one key may serve several actions.
      BoundKey(*Parent->Settings, item) = code;
      SetKeyTexts();
    }
  });
}
