#pragma once
// The mini-games screen. The two games are still to come: for now it lists
// them and Esc backs out.
#include <cstdint>
#include <string>

#include "game/menus/wrist_menu_screen.h"

class TMiniGamesMenu : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  int32_t MenuLoop() override;
};
