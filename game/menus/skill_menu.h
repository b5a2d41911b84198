#pragma once
// The skill a new game is played at: 1 easy, 2 normal, 4 hard.
#include <cstdint>
#include <string>

#include "game/menus/wrist_menu_screen.h"

class TGame;

class TSkillMenu : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  // 1, 2 or 4; 0 when left with Esc.
  int32_t MenuLoop() override;
  // True when the user confirmed abandoning the running game.
  bool AskRestart();

  TGame* Game = nullptr;  // the main menu's
};

// The skill code of a skill menu item.
uint8_t SkillOfItem(int32_t item);
