#include "game/game_mode.h"

#include "engine/startup/settings.h"
#include "game/frontend/menu_wrapper.h"
#include "platform/system.h"

void RunGameMode(TSettings& settings, bool skipEngineIntro) {
  std::unique_ptr<TMenuWrapper> frontEnd = TMenuWrapper::Create(settings);
  // Closing the window quits as the menu's quit does, without asking.
  TMenuWrapper* quitter = frontEnd.get();
  SetWindowCloseHandler([quitter] { quitter->QuitGame(); });
  frontEnd->PlayEngineIntro(skipEngineIntro);
  frontEnd->DemoLoop(static_cast<uint8_t>(settings.skipintro));
}
