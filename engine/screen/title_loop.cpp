/*
 * Clears, draws and presents once per pass, so the loop runs at the pace of Refresh's frame limit.
 */
#include "engine/screen/title_loop.h"

#include "engine/screen/renderer.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

void ShowTitleUntilEsc(TRenderer& rend) {
  while (!KeyHit(KEY_ESCAPE)) {
    ClearScreen();
    rend.DrawMsg(AppTitle());
    rend.Refresh();
  }
}
