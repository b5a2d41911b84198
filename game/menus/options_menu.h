#pragma once
// The CONFIGURE screen: graphics, audio, controls and language.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/wrist_menu_screen.h"

class TOptionsMenu : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  int32_t MenuLoop() override;

  // Graphics, audio, controls, language.
  std::vector<std::unique_ptr<TWristMenuScreen>> SubMenus;
};

inline constexpr int32_t OPTIONS_GRAPHICS = 0;
inline constexpr int32_t OPTIONS_AUDIO = 1;
inline constexpr int32_t OPTIONS_CONTROLS = 2;
inline constexpr int32_t OPTIONS_LANGUAGE = 3;
