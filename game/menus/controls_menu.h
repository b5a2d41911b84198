#pragma once
// The eight key bindings: Enter on a row asks for its new key.
#include <cstdint>
#include <string>
#include <vector>

#include "game/menus/wrist_menu_screen.h"

class TSettings;

class TControlsMenu : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  void Draw(int32_t gray) override;
  int32_t MenuLoop() override;

  // The displayed key names from the settings.
  void SetKeyTexts();
  // Asks for the key of the item; its code, 27 for Esc.
  int32_t NewKey(const std::string& item);

  std::vector<std::string> KeyTexts;
};

// The settings field that row 0..7 binds: Up, Right, Down, Left, Jump, Pogo,
// Fire, Status.
int32_t& BoundKey(TSettings& settings, int32_t row);
// The prompt for the item's key: every "%1" replaced, all upper-cased.
std::string NewKeyPrompt(const std::string& pattern, const std::string& item);
