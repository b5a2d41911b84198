/*
 * Asks for the skill of a new game and returns its code, or 0 on Esc. Game is read on Enter, so it
 * must be set before the loop runs.
 */
#include "game/menus/skill_menu.h"

#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "game/menus/wrist_menu.h"
#include "game/session/game.h"
#include "platform/input.h"
#include "platform/text.h"

// Items 0, 1 and 2 give 1, 2 and 4; 3 is not a code.
uint8_t SkillOfItem(int32_t item) { return static_cast<uint8_t>(item == 0 ? 1 : item == 1 ? 2 : 4); }

void TSkillMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  MenuItems = parent.Settings->Language->NewgameMenuItems;
  MenuStates.assign(MenuItems.size(), kItemNormal);
  ItemsX = 21;
}

bool TSkillMenu::AskRestart() {
  const TLanguage& lang = *Parent->Settings->Language;
  return AskKey(lang.NewgameIngame, {lang.NewgameAccept, UpperText(lang.MenuEscAbort)}) == lang.YesKey;
}

int32_t TSkillMenu::MenuLoop() {
  TMenuFrame frame(*this, static_cast<int32_t>(MenuItems.size()));
  for (;;) {
    const int32_t key = frame.Input();
    // The question comes last, so it appears only for a valid item during a running game. A
    // refusal stays in the menu.
    if (key == 13 && MenuPos >= 0 && MenuPos <= 2 && (!Game->IsInGame() || AskRestart())) {
      FlushMouse();
      FlushKeys();
      return SkillOfItem(MenuPos);
    }
    if (key == 27) {
      FlushMouse();
      FlushKeys();
      return 0;
    }
    if (key == 112) frame.RunHelp();
    frame.End();
  }
}
