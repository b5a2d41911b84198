/*
 * Offers the two paddle games and runs the one under the cursor. An item's position is also its
 * index in SubMenus, so the screens are added in menu order.
 */
#include "game/menus/mini_games_menu.h"

#include "engine/startup/settings.h"
#include "game/menus/wrist_menu.h"
#include "game/minigames/vuzezu_zid_screen.h"

void TMiniGamesMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  MenuItems = parent.Settings->Language->MinigamesMenuItems;
  // Two items for two screens: the cursor stays at 0 or 1.
  MenuItems.resize(2);
  MenuStates.assign(MenuItems.size(), kItemNormal);
  SubMenus.push_back(std::make_unique<TVuzezuZidScreen>());
  SubMenus.back()->Init(parent, "Data/Graphics/pw_title.png");
  SubMenus.push_back(std::make_unique<TVovuvORozeScreen>());
  SubMenus.back()->Init(parent, "Data/Graphics/snb_title.png");
}

int32_t TMiniGamesMenu::MenuLoop() {
  TMenuFrame frame(*this, 2);
  return frame.RunChoices([this](int32_t item) { SubMenus[item]->MenuLoop(); });
}
