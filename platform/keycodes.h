#pragma once
// Virtual-key codes 1..255 (the Windows numbering). The punctuation codes
// follow the positions of a German keyboard, as the default key names do.
enum TKeyCode : int {
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_CLEAR = 12,
  KEY_ENTER = 13,
  KEY_SHIFT = 16,  // either Shift (held state only)
  KEY_CONTROL = 17,
  KEY_ALT = 18,
  KEY_PAUSE = 19,
  KEY_CAPSLOCK = 20,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_PAGEUP = 33,
  KEY_PAGEDOWN = 34,
  KEY_END = 35,
  KEY_HOME = 36,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_PRINTSCREEN = 44,
  KEY_INSERT = 45,
  KEY_DELETE = 46,
  KEY_0 = 48,  // digits 48..57
  KEY_9 = 57,
  KEY_A = 65,  // letters 65..90
  KEY_Y = 89,
  KEY_Z = 90,
  KEY_LWIN = 91,
  KEY_RWIN = 92,
  KEY_MENU = 93,
  KEY_NUM0 = 96,  // keypad digits 96..105
  KEY_NUM9 = 105,
  KEY_NUMMULTIPLY = 106,
  KEY_NUMADD = 107,
  KEY_NUMSUBTRACT = 109,
  KEY_NUMDECIMAL = 110,
  KEY_NUMDIVIDE = 111,
  KEY_F1 = 112,  // F1..F12 are 112..123
  KEY_F12 = 123,
  KEY_NUMLOCK = 144,
  KEY_SCROLLLOCK = 145,
  KEY_LSHIFT = 160,
  KEY_RSHIFT = 161,
  KEY_LCONTROL = 162,
  KEY_RCONTROL = 163,
  KEY_LALT = 164,
  KEY_RALT = 165,
  KEY_UE = 186,       // the key right of P
  KEY_PLUS = 187,     // right of the previous
  KEY_COMMA = 188,
  KEY_MINUS = 189,    // left of right Shift
  KEY_PERIOD = 190,
  KEY_HASH = 191,     // left of Enter (ISO) / backslash
  KEY_OE = 192,       // right of L
  KEY_SZ = 219,       // right of 0
  KEY_CIRCUMFLEX = 220,  // left of 1
  KEY_ACUTE = 221,    // left of Backspace
  KEY_AE = 222,       // right of the previous Ö key
  KEY_LESS = 226,     // the extra key left of Z on ISO keyboards
};
constexpr int KEY_F(int n) { return KEY_F1 + n - 1; }
