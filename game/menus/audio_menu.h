#pragma once
// The sound and music volumes, 0 to 2.0 in steps of 0.05, changed with Left
// and Right and sent to the sound player at once.
#include <cstdint>
#include <string>
#include <vector>

#include "game/menus/wrist_menu_screen.h"

class TAudioMenu : public TWristMenuScreen {
 public:
  void Init(TWristMenu& parent, const std::string& title) override;
  int32_t MenuLoop() override;

  // The displayed values from the settings.
  void SetVolumeTexts();

  std::vector<std::string> VolumeTexts;
 protected:
  // The value column beside each item, in the item's colour.
  void DrawItemValue(std::size_t i, int32_t row) override;
};

// One step down (dir < 0) or up: below 0.01 becomes 0, above 2.0 becomes
// 2.0; the result is the float nearest its step, k * 0.05.
float StepVolume(float volume, int dir);
// The volume rounded to two decimals: 0.949999988 shows as 0.95.
std::string VolumeText(float volume);
