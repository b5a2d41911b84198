#include "game/game_mode.h"

#include "engine/graphics_mode.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "platform/input.h"

// Stands in for the front end until it exists: opens the game's window and
// waits for Esc.
void RunGameMode(TSettings& settings, bool) {
  InitLogFile(1);
  SetGraphicsChecked(settings.Width, settings.Height, settings.Windowed ? 0 : settings.Bits, settings.Hz, 0);
  while (!KeyHit(KEY_ESCAPE)) {
    ClearScreen();
    PresentFrame();
  }
}
