/*
 * Creates the four configuration screens once, in Init, and lets the shared choice loop open the
 * one under the cursor. The cursor position indexes SubMenus directly, so the order of the add
 * calls must match the order of the language's item texts.
 */
#include "game/menus/options_menu.h"

#include "engine/startup/settings.h"
#include "game/menus/audio_menu.h"
#include "game/menus/controls_menu.h"
#include "game/menus/graphics_menu.h"
#include "game/menus/language_menu.h"
#include "game/menus/wrist_menu.h"

void TOptionsMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  const TLanguage& lang = *parent.Settings->Language;
  MenuItems = lang.OptionsMenuItems;
  MenuItems.resize(4);
  MenuStates.assign(MenuItems.size(), kItemNormal);
  auto add = [&](std::unique_ptr<TWristMenuScreen> screen, const std::string& screenTitle) {
    // Init has to come before the push: the move leaves the pointer null.
    screen->Init(parent, screenTitle);
    SubMenus.push_back(std::move(screen));
  };
  add(std::make_unique<TGraphicsMenu>(), lang.GraphicsMenuTitle);
  add(std::make_unique<TAudioMenu>(), lang.AudioMenuTitle);
  add(std::make_unique<TControlsMenu>(), lang.ControlsMenuTitle);
  add(std::make_unique<TLanguageMenu>(), lang.LanguageMenuTitle);
}

int32_t TOptionsMenu::MenuLoop() {
  TMenuFrame frame(*this, 4);
  return frame.RunChoices([this](int32_t item) { SubMenus[item]->MenuLoop(); });
}
