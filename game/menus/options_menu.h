#pragma once
// The CONFIGURE screen. Its sub-screens (graphics, audio, controls, language)
// are still to come: for now it lists its items and Esc backs out.
#include <cstdint>
#include <string>

#include "game/menus/wrist_menu_screen.h"

class TOptionsMenu : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  int32_t MenuLoop() override;
};
