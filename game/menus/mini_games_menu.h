/*
 * Declares a menu that owns its game screens and runs the one whose index equals the selected
 * item.
 */
#pragma once
// The two paddle games.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/wrist_menu_screen.h"

class TMiniGamesMenu : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  int32_t MenuLoop() override;

  std::vector<std::unique_ptr<TWristMenuScreen>> SubMenus;
};
