#pragma once
// The wrist computer: the small window every menu screen is drawn in, over one
// full-screen background, with the services the screens draw with.
#include <cstdint>
#include <memory>
#include <string>

class TImage;
class TNoiseMaker;
class TRenderer;
class TRessourceManager;
class TSettings;
class THelpMenuScreen;
class TWristMenuScreen;

class TWristMenu {
 public:
  // Loads the three pictures through the cache (a missing one ends the
  // program) and creates the help screen.
  static std::unique_ptr<TWristMenu> Create(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& background,
                                            const std::string& grayGrid, const std::string& icons, TRenderer& rend,
                                            TRessourceManager& resMan, TSettings& settings, TNoiseMaker& snd);
  ~TWristMenu();

  void SetColors(int32_t backColor, int32_t textColor, int32_t selTextColor);
  // The main screen's loop: 1 when the user confirmed quitting, 0 back to the
  // title cycle.
  int32_t MenuLoop();
  // The background picture and the version text.
  void DrawBackground();

  int32_t WinX = 0, WinY = 0;
  int32_t WinW = 0, WinH = 0;
  std::shared_ptr<TImage> Background;
  std::shared_ptr<TImage> GrayGrid;
  std::shared_ptr<TImage> StatusIcons;  // six 8 x 8 cells
  int32_t WinBackColor = 0;
  int32_t WinTextColor = 0;
  int32_t WinSelTextColor = 0;
  std::unique_ptr<TWristMenuScreen> MainScreen;  // set by the front end
  std::unique_ptr<THelpMenuScreen> HelpMenu;
  TRenderer* Rend = nullptr;
  TRessourceManager* ResMan = nullptr;
  TNoiseMaker* Snd = nullptr;
  TSettings* Settings = nullptr;

 private:
  TWristMenu() = default;
};

// What the wrist computer shows at the bottom right of every menu.
inline constexpr const char* kVersionText = "v0.38";
