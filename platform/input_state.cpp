/*
 * Applies presses, releases and clears to the one shared input state, ignoring key and button
 * codes out of range.
 */
#include "platform/input_state.h"

void TInputState::PressKey(int code, bool repeat) {
  if (code <= 0 || code >= kKeys) return;
  if (!repeat) ++KeyHits[code];
  KeyHeld.set(code);
}

void TInputState::ReleaseKey(int code) {
  if (code > 0 && code < kKeys) KeyHeld.reset(code);
}

void TInputState::PressMouse(int button) {
  if (button <= 0 || button >= kMouseButtons) return;
  ++MouseHits[button];
  MouseHeld.set(button);
}

void TInputState::ReleaseMouse(int button) {
  if (button > 0 && button < kMouseButtons) MouseHeld.reset(button);
}

void TInputState::ClearKeys() {
  // A key still physically down reads as released until its next press or repeat event.
  KeyHeld.reset();
  KeyHits.fill(0);
  TypedChars.clear();
}

void TInputState::ClearMouse() {
  MouseHeld.reset();
  MouseHits.fill(0);
}

TInputState& InputState() {
  static TInputState state;
  return state;
}
