#pragma once
// Keyboard, mouse and joystick. Every query first reads pending events, so
// loops that never present a frame still see input. Key codes: keycodes.h.
#include "platform/keycodes.h"

// Presses of the key since the last KeyHit of that key; resets its count.
// Auto-repeat of the system adds no hits.
int KeyHit(int code);
// The lowest key code with presses since it was last asked, its count reset;
// 0 when none. Reads pending events once for all codes.
int FirstKeyHit();
// True while the key is held.
bool KeyDown(int code);
// Clears hit counts, held states and the typed-character queue.
void FlushKeys();
// The next typed character (Latin-1, also 8, 9, 13, 27 for Backspace, Tab,
// Enter and Esc with system repeat), 0 when none is waiting.
int NextTypedChar();
// Blocks until any key is hit and returns its code (the hit is consumed).
int WaitForKey();

// Mouse position in window pixels; buttons 1 left, 2 right, 3 middle.
int MouseX();
int MouseY();
bool MouseDown(int button);
int MouseHit(int button);
// Clears hits and held buttons until a new press.
void FlushMouse();

// Joysticks: count, and joystick `port`'s axes in -1..1 and buttons (from 0).
int JoystickCount();
float JoyX(int port = 0);
float JoyY(int port = 0);
bool JoyDown(int button, int port = 0);
int JoyHit(int button, int port = 0);
