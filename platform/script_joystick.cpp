/*
 * Passes script commands on to a virtual SDL joystick. Both setters get it from ScriptJoystick,
 * which makes it on the first call and keeps it; without a joystick, or with an axis or button out
 * of range, they do nothing.
 */
#include "platform/script_joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/headless.h"
#include "platform/headless_session.h"

namespace {
constexpr int kAxes = 2;
constexpr int kButtons = 8;

}  // namespace

bool ScriptUsesJoystick() {
  if (!IsHeadless()) return false;
  for (const TScriptCommand& c : Session().Script)
    if (c.Name == "joy") return true;
  return false;
}

SDL_Joystick* ScriptJoystick() {
  static SDL_Joystick* pad = nullptr;
  static bool tried = false;
  if (!pad && !tried && ScriptUsesJoystick()) {
    // Set before the first step, so a failed attempt is not repeated and later calls return null.
    tried = true;
    // The program's window never has the focus in a scripted run; SDL would
    // drop the pad's events without this.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (InitSdlSubsystem(SDL_INIT_JOYSTICK)) {
      int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, 0);
      if (index >= 0) pad = SDL_JoystickOpen(index);
    }
  }
  return pad;
}

void SetScriptJoyAxis(int axis, float value) {
  SDL_Joystick* j = ScriptJoystick();
  if (!j || axis < 0 || axis >= kAxes) return;
  float v = std::clamp(value, -1.0f, 1.0f);
  // Full scale is 32767 both ways: 0.5 becomes 16384 and -1 becomes -32767.
  SDL_JoystickSetVirtualAxis(j, axis, static_cast<Sint16>(std::lround(v * 32767.0f)));
}

void SetScriptJoyButton(int button, bool down) {
  SDL_Joystick* j = ScriptJoystick();
  if (!j || button < 0 || button >= kButtons) return;
  SDL_JoystickSetVirtualButton(j, button, down ? SDL_PRESSED : SDL_RELEASED);
}
