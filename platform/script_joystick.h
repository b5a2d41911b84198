#pragma once
// Internal: the joystick of a headless script, an SDL virtual joystick that
// the program finds and reads as it would a real one.
#include <SDL.h>

// True when the script has a "joy" command: only then does a headless run
// see a joystick (and never a real one plugged into the machine).
bool ScriptUsesJoystick();

// The virtual joystick, attached and opened on first use; null when the
// script has none or SDL cannot make it. It stays open for the whole run.
SDL_Joystick* ScriptJoystick();

// Script commands: an axis (0 x, 1 y) in -1..1, a button held or released.
void SetScriptJoyAxis(int axis, float value);
void SetScriptJoyButton(int button, bool down);
