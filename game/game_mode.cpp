#include "game/game_mode.h"

#include "engine/graphics_mode.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/settings.h"
#include "engine/title_loop.h"

// Stands in for the front end until it exists: opens the game's window, shows
// the title and waits for Esc.
void RunGameMode(TSettings& settings, bool) {
  InitLogFile(1);
  SetGraphicsChecked(settings.Width, settings.Height, settings.Windowed ? 0 : settings.Bits, settings.Hz, 0);
  std::unique_ptr<TRenderer> rend = TRenderer::Create(-1, -1);
  rend->LoadBasicFont(settings.Language->BasicFont);
  rend->LoadMenuFont(settings.Language->MenuFont);
  rend->LoadMenuTitleFont(settings.Language->MenuTitleFont);
  rend->SetFrameLimit(settings.MaxFrames);
  ShowTitleUntilEsc(*rend);
}
