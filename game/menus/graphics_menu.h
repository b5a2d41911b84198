#pragma once
// Display size, colour depth, refresh rate and window: changes stay pending
// until Apply closes the graphics and opens the new mode.
#include <cstdint>
#include <string>
#include <vector>

#include "game/menus/wrist_menu_screen.h"
#include "platform/graphics.h"

class TGraphicsMenu : public TWristMenuScreen {
 public:
  // Also collects the rates and resolutions of the display's modes, once.
  void Init(TWristMenu& parent, const std::string& title) override;
  int32_t MenuLoop() override;

  void GetCurrentSettings();
  void SaveCurrentSettings();
  void GetRates();
  void GetResolutions();
  void UpdateInfos();
  // Enter on item 0..4.
  void Choose(int32_t item);
  // Opens the settings' mode; when it cannot be opened, the mode that ran
  // before again with the settings put back, and the language's notice.
  void Apply();

  std::vector<TGraphicsMode> Modes;  // as the display reported them at start-up
  std::vector<std::string> Infos;
  std::vector<int32_t> Rates;
  std::vector<std::string> Resolutions;
  int32_t RatePos = 0;
  int32_t ResPos = 0;
  int32_t FWidth = 0, FHeight = 0;
  int32_t FBits = 0;
  int32_t FHz = 0;
  int32_t FWindowed = 0;

 protected:
  int32_t ItemRow(std::size_t i) const override;
  void DrawItemValue(std::size_t i, int32_t row) override;
};

// The depth after d in the cycle 16, 24, 32, 16: d + 8, or d - 16 past 32.
int32_t NextDepth(int32_t d);
