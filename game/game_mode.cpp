#include "game/game_mode.h"

#include "engine/config.h"
#include "engine/graphics_mode.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "game/session/game.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"

// Stands in for the front end until it exists: opens the game's window and
// plays a new game at normal skill, from the world map when there is one,
// until game over, the end of the campaign or Esc.
void RunGameMode(TSettings& settings, bool) {
  InitLogFile(1);
  CreateDir("ScreenShots");
  CreateDir("Saves");
  SetGraphicsChecked(settings.Width, settings.Height, settings.Windowed ? 0 : settings.Bits, settings.Hz, 0);
  HideMouse();
  std::unique_ptr<TRenderer> rend = TRenderer::Create(-1, -1);
  rend->LoadBasicFont(settings.Language->BasicFont);
  rend->LoadMenuFont(settings.Language->MenuFont);
  rend->LoadMenuTitleFont(settings.Language->MenuTitleFont);
  rend->SetFrameLimit(settings.MaxFrames);
  std::unique_ptr<TRessourceManager> resman = TRessourceManager::Create();
  std::unique_ptr<TNoiseMaker> snd = TNoiseMaker::Create();
  snd->SetMusVol(settings.MusicVol);
  snd->SetSndVol(settings.SoundVol);
  std::unique_ptr<TGame> game = TGame::Create(&settings, rend.get(), resman.get(), snd.get());
  if (!game->NewGame(GlobalConsts.LVL_WORLDMAP.empty() ? 0 : -1, 2)) return;
  int32_t r = game->LevelLoop(true);
  while (r == LOOP_HELP) r = game->LevelLoop(false);
  game->FreeGame();
}
