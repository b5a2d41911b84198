#pragma once
// Internal: the input state as plain data. SDL events and the headless
// script both write it; the queries in input.cpp read it.
#include <array>
#include <bitset>
#include <deque>

struct TInputState {
  static constexpr int kKeys = 256;
  static constexpr int kMouseButtons = 4;  // 1 left, 2 right, 3 middle
  static constexpr int kJoyButtons = 32;

  std::bitset<kKeys> KeyHeld;
  std::array<int, kKeys> KeyHits{};
  std::deque<int> TypedChars;

  int MouseX = 0;
  int MouseY = 0;
  std::bitset<kMouseButtons> MouseHeld;
  std::array<int, kMouseButtons> MouseHits{};

  std::bitset<kJoyButtons> JoyHeld;
  std::array<int, kJoyButtons> JoyHits{};
  float JoyAxisX = 0;
  float JoyAxisY = 0;

  // A press counts one hit; a repeat of a held key only keeps it held.
  void PressKey(int code, bool repeat = false);
  void ReleaseKey(int code);
  void PressMouse(int button);
  void ReleaseMouse(int button);
  void ClearKeys();
  void ClearMouse();
};

TInputState& InputState();
