// Event injection for unit tests (testing.h).
#include <SDL.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/testing.h"

// Builds SDL events by hand and queues them with SDL_PushEvent, after asking for the event
// subsystem. A key's scancode comes from its name, and its symbol from that scancode under the
// current layout unless the caller names another.
void PushKeyEvent(const std::string& keyName, bool down, bool repeat, const std::string& symbol) {
  InitSdlSubsystem(SDL_INIT_EVENTS);
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = SDL_GetScancodeFromName(keyName.c_str());
  e.key.keysym.sym = symbol.empty() ? SDL_GetKeyFromScancode(e.key.keysym.scancode) : SDL_GetKeyFromName(symbol.c_str());
  SDL_PushEvent(&e);
}

void PushTextEvent(const std::string& utf8) {
  InitSdlSubsystem(SDL_INIT_EVENTS);
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Longer text is cut to fit the event's array; the zeroed event supplies the final NUL that
  // strncpy then leaves out.
  std::strncpy(e.text.text, utf8.c_str(), sizeof(e.text.text) - 1);
  SDL_PushEvent(&e);
}
