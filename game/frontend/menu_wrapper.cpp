/*
 * Brings up the services of the game mode, then alternates between the title cycle and the main
 * menu until the user quits. Create builds the object in an order where later parts use earlier
 * ones. DemoLoop then runs step after step, and a step that reports a key press leads into the
 * menu. The game session belongs to the main menu's side and is reached through Game(), so the
 * menus must exist before a demo, the high scores or QuitGame.
 */
#include "game/frontend/menu_wrapper.h"

#include <algorithm>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/graphics_mode.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/key_names.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "game/menus/main_menu.h"
#include "game/menus/wrist_menu.h"
#include "game/session/game.h"
#include "game/session/high_score_list.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

// Defined here and not in the header, because the unique_ptr members need the complete types for
// destruction and the header only declares them.
TMenuWrapper::TMenuWrapper() = default;
TMenuWrapper::~TMenuWrapper() = default;

int32_t CountDemoFiles() {
  int32_t n = 0;
  while (GetFileType("Data/Demos/demo" + std::to_string(n) + ".dmo") == 1) ++n;
  return n;
}

// The settings are kept by pointer, so they must outlive the wrapper, and their Language must be
// set. The graphics mode comes before the renderer, and the fonts before the loading message.
std::unique_ptr<TMenuWrapper> TMenuWrapper::Create(TSettings& settings) {
  InitLogFile(1);
  CreateDir("ScreenShots/");
  CreateDir("Saves/");
  auto w = std::make_unique<TMenuWrapper>();
  SetGraphicsChecked(settings.Width, settings.Height, settings.Windowed != 0 ? 0 : settings.Bits, settings.Hz, 0);
  HideMouse();
  const TLanguage& lang = *settings.Language;

  LogWrite("Initializing Renderer ... ");
  w->Rend = TRenderer::Create(-1.0f, -1.0f);
  w->Rend->SetFrameLimit(settings.MaxFrames);
  w->Rend->LoadBasicFont(lang.BasicFont);
  w->Rend->LoadMenuFont(lang.MenuFont);
  w->Rend->LoadMenuTitleFont(lang.MenuTitleFont);
  LogWriteLine("OK");

  LogWrite("First Draw/Refresh-cycle ... ");
  ClearScreen();
  w->Rend->DrawMsg(lang.MsgLoading);
  w->Rend->Refresh();
  LogWriteLine("OK");

  LogWrite("Initialisiere RessourceManager ... ");
  w->ResMan = TRessourceManager::Create();
  LogWriteLine("OK");

  LogWrite("Initialisiere NoiseMaker ... ");
  w->Snd = TNoiseMaker::Create();
  w->Snd->SetMusVol(settings.MusicVol);
  w->Snd->SetSndVol(settings.SoundVol);
  LogWriteLine("OK");

  w->Settings = &settings;

  LogWriteLine("Initialisiere Menus...");
  const TGlobalConsts& c = GlobalConsts;
  w->Menu = TWristMenu::Create(c.MENU_POSX, c.MENU_POSY, c.MENU_WIDTH, c.MENU_HEIGHT,
                               "Data/Graphics/" + c.MENU_BG_IMAGE + ".png", "Data/Graphics/menu_graygrid.png",
                               "Data/Graphics/menu_icons.png", *w->Rend, *w->ResMan, settings, *w->Snd);
  w->Menu->SetColors(c.MENU_BACKCOLOR, c.MENU_TEXTCOLOR1, c.MENU_TEXTCOLOR2);
  auto main = std::make_unique<TMainMenu>();
  // The plain pointer is taken before the move, which leaves main empty; Menu owns the screen from
  // then on.
  w->MainMenu = main.get();
  w->Menu->MainScreen = std::move(main);
  w->MainMenu->Init(*w->Menu, lang.MainMenuTitle);
  LogWriteLine("Initialisierung Menus abgeschlossen.");

  w->TitlePic = w->ResMan->GetImage("Data/Graphics/" + c.TITLE_IMAGE + ".png");
  if (!c.INTRO_MUSIC.empty()) w->IntroMusic = w->ResMan->GetSound("Data/Music/" + c.INTRO_MUSIC, 1);
  w->DemoFileCount = CountDemoFiles();
  return w;
}

TGame& TMenuWrapper::Game() const { return *MainMenu->Game; }

uint8_t TMenuWrapper::CycleLength() const {
  // Demos past the 250th would wrap the byte (a length of 0 ends nothing).
  return static_cast<uint8_t>(std::clamp(DemoFileCount, 0, 250) + 5);
}

int32_t TMenuWrapper::RunMenu() { return Menu->MenuLoop(); }

bool TMenuWrapper::RunCycleStep(uint8_t step) {
  switch (step) {
    case 0: return PlayIntro();
    case 1: return ShowTitle();
    case 2: return ShowHighScores();
    case 3: return DisplayScroller();
    // A missing demo file returns false like a step that ran to its end, so the cycle just goes
    // on.
    case 4: return GetFileType("demo.dmo") == 1 && Game().PlayDemo("demo.dmo");
    default: {
      const std::string path = "Data/Demos/demo" + std::to_string(step - 5) + ".dmo";
      return GetFileType(path) == 1 && Game().PlayDemo(path);
    }
  }
}

// With skipFirst non-zero the menu opens in place of step 0, and the cycle continues with step 1
// afterwards.
void TMenuWrapper::DemoLoop(uint8_t skipFirst) {
  uint8_t step = 0;
  bool interrupted = skipFirst != 0;
  for (;;) {
    if (!interrupted) interrupted = RunCycleStep(step);
    if (interrupted) {
      // Otherwise the key that ended the step could also act in the menu.
      FlushKeys();
      FlushMouse();
      if (RunMenu() != 0) QuitGame();
    }
    interrupted = false;
    // With 3 numbered demos the length is 8: step 7 plays demo2.dmo and step 0 follows.
    step = static_cast<uint8_t>((step + 1) % CycleLength());
  }
}

bool TMenuWrapper::ShowTitle() {
  for (int32_t frame = 0; frame <= 600; ++frame) {
    ClearScreen();
    Rend->DrawImg(TitlePic, 0, 0);
    if (GetHitKey() != 0) return true;
    Rend->Refresh();
  }
  return false;
}

bool TMenuWrapper::ShowHighScores() { return Game().ShowHighScores(false); }

// The high scores are written after FreeGame, so FreeGame has to leave HighScores in place.
void TMenuWrapper::QuitGame() {
  Settings->SaveSettings();
  Game().FreeGame();
  Game().HighScores->SaveToFile(kHighScoreFile);
  ShowMouse();
  LogWriteLine("Terminating program...");
  EndProgram(0);
}
