/*
 * Edits a pending display mode and switches to it on request. MenuLoop copies the settings into
 * the F fields, Choose changes those and refreshes Infos for drawing, and Apply writes them back
 * and reopens the graphics. Rates and Resolutions are built from Modes in Init, while RatePos and
 * ResPos remember where the cycling stands.
 */
#include "game/menus/graphics_menu.h"

#include <algorithm>
#include <cstdlib>

#include "engine/screen/graphics_mode.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "game/menus/wrist_menu.h"
#include "platform/font.h"
#include "platform/system.h"

namespace {
float F(int32_t v) { return static_cast<float>(v); }

std::string ResolutionText(int32_t w, int32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

// The fallback lets MenuLoop keep its old list position when the current value is not listed.
template <typename T>
int32_t IndexOf(const std::vector<T>& list, const T& value, int32_t otherwise) {
  const auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? otherwise : static_cast<int32_t>(it - list.begin());
}
}  // namespace

// From 24 the sum 32 is not past 32 and is taken; from 32 the sum is 40, so 32 - 16 gives 16.
int32_t NextDepth(int32_t d) { return d + 8 > 32 ? d - 16 : d + 8; }

void TGraphicsMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  MenuItems = parent.Settings->Language->GraphicsMenuItems;
  // Choose and ItemRow count on five items, the last being Apply.
  MenuItems.resize(5);
  MenuStates.assign(MenuItems.size(), kItemNormal);
  ItemsX = 15;
  // Has to precede the two list builders, which read Modes.
  Modes = GraphicsModes();
  GetRates();
  GetResolutions();
}

void TGraphicsMenu::GetCurrentSettings() {
  const TSettings& s = *Parent->Settings;
  FWidth = s.Width;
  FHeight = s.Height;
  FHz = s.Hz;
  FBits = s.Bits;
  FWindowed = s.Windowed;
}

void TGraphicsMenu::SaveCurrentSettings() {
  TSettings& s = *Parent->Settings;
  s.Width = FWidth;
  s.Height = FHeight;
  s.Hz = FHz;
  s.Bits = FBits;
  s.Windowed = FWindowed;
}

// Each new value goes to the front, so the lists run opposite to the display's order.
void TGraphicsMenu::GetRates() {
  Rates.clear();
  // Rates reported as 60, 75, 60 give the list 75, 60: 75 goes in front and the repeat is skipped.
  for (const TGraphicsMode& m : Modes)
    if (std::find(Rates.begin(), Rates.end(), m.Hz) == Rates.end()) Rates.insert(Rates.begin(), m.Hz);
}

void TGraphicsMenu::GetResolutions() {
  Resolutions.clear();
  for (const TGraphicsMode& m : Modes) {
    const std::string r = ResolutionText(m.Width, m.Height);
    if (std::find(Resolutions.begin(), Resolutions.end(), r) == Resolutions.end())
      Resolutions.insert(Resolutions.begin(), r);
  }
}

void TGraphicsMenu::UpdateInfos() {
  const TLanguage& lang = *Parent->Settings->Language;
  // The order is that of items 0..3, as DrawItemValue uses the item number as index.
  Infos = {ResolutionText(FWidth, FHeight), std::to_string(FBits) + " Bit", std::to_string(FHz) + " Hz",
           FWindowed != 0 ? lang.MsgOn : lang.MsgOff};
}

// "Apply settings" sits three rows below the values.
int32_t TGraphicsMenu::ItemRow(std::size_t i) const { return i < 4 ? static_cast<int32_t>(i) : 7; }

void TGraphicsMenu::DrawItemValue(std::size_t i, int32_t row) {
  if (i < 4 && i < Infos.size())
    Rend->DrawTxt(": " + Infos[i], F(Parent->WinX + 90), F(Parent->WinY + 15 + 8 * row));
}

void TGraphicsMenu::Choose(int32_t item) {
  switch (item) {
    case 0:
      // An empty list leaves the pending size as it is.
      if (!Resolutions.empty()) {
        ResPos = (ResPos + 1) % static_cast<int32_t>(Resolutions.size());
        const std::string& r = Resolutions[ResPos];
        // For "800x600" xPos is 3, so the parts are "800" and "600".
        const std::size_t xPos = r.find('x');
        FWidth = std::atoi(r.substr(0, xPos).c_str());
        FHeight = std::atoi(r.substr(xPos + 1).c_str());
      }
      break;
    case 1: FBits = NextDepth(FBits); break;
    case 2:
      if (!Rates.empty()) {
        RatePos = (RatePos + 1) % static_cast<int32_t>(Rates.size());
        FHz = Rates[RatePos];
      }
      break;
    case 3: FWindowed = FWindowed == 0 ? 1 : 0; break;
    case 4: Apply(); break;
    default: break;
  }
  // Also needed after Apply, which resets the pending values when it fails.
  UpdateInfos();
}

void TGraphicsMenu::Apply() {
  TSettings& s = *Parent->Settings;
  // Copied before SaveCurrentSettings overwrites them, for the way back.
  const int32_t oldW = s.Width, oldH = s.Height, oldBits = s.Bits, oldHz = s.Hz, oldWindowed = s.Windowed;
  // What runs now, which after a "Yes" to the mode question is not what the
  // settings ask for: that is the mode to go back to.
  const TGraphics running = OpenGraphicsMode();
  LogWrite("Preparing to switch graphics mode ... ");
  SaveCurrentSettings();
  LogWriteLine("OK");
  LogWrite("Closing current graphics object ...");
  CloseGraphics();
  LogWriteLine("OK");
  // A window passes depth 0 in place of the chosen one, which stays in the settings.
  if (!TrySetGraphicsChecked(s.Width, s.Height, s.Windowed != 0 ? 0 : s.Bits, s.Hz, 0)) {
    s.Width = oldW;
    s.Height = oldH;
    s.Bits = oldBits;
    s.Hz = oldHz;
    s.Windowed = oldWindowed;
    // The graphics are closed at this point, so a mode has to be open again before the notice can
    // be shown. If the earlier mode fails as well, HaltGraphicsMode is called.
    if (!TryStartGraphicsMode(running.Width, running.Height, running.Depth, running.Hz, running.Flags))
      HaltGraphicsMode(running.Width, running.Height, running.Depth, running.Hz);
    ShowNotice(s.Language->GraphicsMenuFailed);
    // Drops the rejected choices, so the pending values equal the restored settings.
    GetCurrentSettings();
  }
  Rend->CalcScales();
}

int32_t TGraphicsMenu::MenuLoop() {
  // Choices left unapplied on an earlier visit are discarded here.
  GetCurrentSettings();
  UpdateInfos();
  const TSettings& s = *Parent->Settings;
  RatePos = IndexOf(Rates, s.Hz, RatePos);
  ResPos = IndexOf(Resolutions, ResolutionText(s.Width, s.Height), ResPos);
  TMenuFrame frame(*this, 5);
  return frame.RunChoices([this](int32_t item) { Choose(item); });
}
