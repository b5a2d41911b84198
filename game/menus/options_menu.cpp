#include "game/menus/options_menu.h"

#include "engine/settings.h"
#include "game/menus/wrist_menu.h"

void TOptionsMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  MenuItems = parent.Settings->Language->OptionsMenuItems;
  MenuStates.assign(MenuItems.size(), kItemNormal);
}

int32_t TOptionsMenu::MenuLoop() {
  TMenuFrame frame(*this, static_cast<int32_t>(MenuItems.size()));
  for (;;) {
    const int32_t key = frame.Input();
    if (key == 27) return 0;
    if (key == 112) frame.RunHelp();
    frame.End();
  }
}
