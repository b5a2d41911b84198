#pragma once
// Internal: SDL keys to the virtual-key codes of keycodes.h.
#include <SDL.h>

// A key whose symbol is a letter gets that letter's code (as the layout
// places it); every other key is numbered by its position.
// 0 for keys without a code.
int VirtualKeyFor(SDL_Scancode scancode, SDL_Keycode symbol);

// The typed control character of a key press (8, 9, 13, 27), or 0.
int ControlCharFor(SDL_Scancode scancode);
