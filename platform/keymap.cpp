/*
 * Translates SDL keys into virtual-key codes and into the control characters that text events
 * leave out. A table indexed by scancode is built once, from the fixed pairs plus runs of letters,
 * digits and function keys. VirtualKeyFor tries the key's symbol first and falls back to the
 * table, so Latin letters follow the user's layout while other keys go by position.
 */
#include "platform/keymap.h"

#include <array>

#include "platform/keycodes.h"

namespace {
struct TScancodeEntry {
  SDL_Scancode Scancode;
  int Code;
};

// Punctuation keys by position, as a German layout numbers them.
constexpr TScancodeEntry kFixed[] = {
    {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE}, {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_CLEAR, KEY_CLEAR},         {SDL_SCANCODE_KP_CLEAR, KEY_CLEAR},
    {SDL_SCANCODE_RETURN, KEY_ENTER},        {SDL_SCANCODE_KP_ENTER, KEY_ENTER},
    {SDL_SCANCODE_PAUSE, KEY_PAUSE},         {SDL_SCANCODE_CAPSLOCK, KEY_CAPSLOCK},
    {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},       {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_PAGEUP, KEY_PAGEUP},       {SDL_SCANCODE_PAGEDOWN, KEY_PAGEDOWN},
    {SDL_SCANCODE_END, KEY_END},             {SDL_SCANCODE_HOME, KEY_HOME},
    {SDL_SCANCODE_LEFT, KEY_LEFT},           {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},         {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_PRINTSCREEN, KEY_PRINTSCREEN}, {SDL_SCANCODE_INSERT, KEY_INSERT},
    {SDL_SCANCODE_DELETE, KEY_DELETE},       {SDL_SCANCODE_0, KEY_0},
    {SDL_SCANCODE_LGUI, KEY_LWIN},           {SDL_SCANCODE_RGUI, KEY_RWIN},
    {SDL_SCANCODE_APPLICATION, KEY_MENU},    {SDL_SCANCODE_KP_0, KEY_NUM0},
    {SDL_SCANCODE_KP_MULTIPLY, KEY_NUMMULTIPLY}, {SDL_SCANCODE_KP_PLUS, KEY_NUMADD},
    {SDL_SCANCODE_KP_MINUS, KEY_NUMSUBTRACT}, {SDL_SCANCODE_KP_PERIOD, KEY_NUMDECIMAL},
    {SDL_SCANCODE_KP_COMMA, KEY_NUMDECIMAL}, {SDL_SCANCODE_KP_DIVIDE, KEY_NUMDIVIDE},
    {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUMLOCK}, {SDL_SCANCODE_SCROLLLOCK, KEY_SCROLLLOCK},
    {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},       {SDL_SCANCODE_RSHIFT, KEY_RSHIFT},
    {SDL_SCANCODE_LCTRL, KEY_LCONTROL},      {SDL_SCANCODE_RCTRL, KEY_RCONTROL},
    {SDL_SCANCODE_LALT, KEY_LALT},           {SDL_SCANCODE_RALT, KEY_RALT},
    {SDL_SCANCODE_LEFTBRACKET, KEY_UE},      {SDL_SCANCODE_RIGHTBRACKET, KEY_PLUS},
    {SDL_SCANCODE_COMMA, KEY_COMMA},         {SDL_SCANCODE_SLASH, KEY_MINUS},
    {SDL_SCANCODE_PERIOD, KEY_PERIOD},       {SDL_SCANCODE_BACKSLASH, KEY_HASH},
    {SDL_SCANCODE_NONUSHASH, KEY_HASH},      {SDL_SCANCODE_SEMICOLON, KEY_OE},
    {SDL_SCANCODE_MINUS, KEY_SZ},            {SDL_SCANCODE_GRAVE, KEY_CIRCUMFLEX},
    {SDL_SCANCODE_EQUALS, KEY_ACUTE},        {SDL_SCANCODE_APOSTROPHE, KEY_AE},
    {SDL_SCANCODE_NONUSBACKSLASH, KEY_LESS},
};

// The table starts zeroed, so a scancode nobody fills in reads 0, the value for no code. The loops
// rely on SDL and the key codes both numbering these keys consecutively.
std::array<int, SDL_NUM_SCANCODES> BuildTable() {
  std::array<int, SDL_NUM_SCANCODES> table{};
  for (const TScancodeEntry& e : kFixed) table[e.Scancode] = e.Code;
  // Used when the symbol is no Latin letter, as on a Cyrillic layout; the position then still
  // gives a letter code.
  for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = KEY_A + i;
  // SDL places 0 after 9, so 0 sits in kFixed and the run starts at 1: i = 4 maps SDL_SCANCODE_5
  // to 48 + 1 + 4 = 53. The keypad works the same way.
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = KEY_0 + 1 + i;
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_KP_1 + i] = KEY_NUM0 + 1 + i;
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = KEY_F1 + i;
  // SDL numbers F13 apart from F12, but the codes carry on: F13 is 124 and F24 is 135.
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F13 + i] = KEY_F12 + 1 + i;
  return table;
}
}  // namespace

int VirtualKeyFor(SDL_Scancode scancode, SDL_Keycode symbol) {
  static const std::array<int, SDL_NUM_SCANCODES> table = BuildTable();
  // On a German layout the key right of T has the symbol z and gets 90, although its scancode is
  // SDL_SCANCODE_Y.
  if (symbol >= SDLK_a && symbol <= SDLK_z)
    return KEY_A + (symbol - SDLK_a);
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return table[scancode];
}

int ControlCharFor(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_ESCAPE: return 27;
    default: return 0;
  }
}
