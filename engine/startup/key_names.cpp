/*
 * Builds the key name table in layers: each code first gets a generic name, then the named keys
 * overwrite theirs, so the generic pass has to come first. The hit-key poll simply forwards to the
 * platform input and does not use the table.
 */
#include "engine/startup/key_names.h"

#include "platform/input.h"

std::vector<std::string> GetDefaultKeyNames() {
  std::vector<std::string> names(256);
  for (int code = 0; code < 256; ++code) names[static_cast<std::size_t>(code)] = "KEY_" + std::to_string(code);
  auto set = [&](int code, const char* name) { names[static_cast<std::size_t>(code)] = name; };
  set(8, "Backspace");
  set(9, "Tab");
  set(13, "Enter");
  set(20, "Caps");
  set(27, "ESC");
  set(32, "Space");
  set(33, "PgUp");
  set(34, "PgDn");
  set(35, "End");
  set(36, "Home");
  set(37, "Left");
  set(38, "Up");
  set(39, "Right");
  set(40, "Down");
  set(45, "Ins");
  set(46, "Del");
  // Codes 48 to 57 are the digit row and 96 to 105 the number pad, so 5 lands on 53 as "5" and on
  // 101 as "Num 5".
  for (int i = 0; i <= 9; ++i) {
    names[static_cast<std::size_t>(48 + i)] = std::string(1, static_cast<char>('0' + i));
    names[static_cast<std::size_t>(96 + i)] = "Num " + std::to_string(i);
  }
  for (int i = 0; i < 26; ++i) names[static_cast<std::size_t>(65 + i)] = std::string(1, static_cast<char>('A' + i));
  set(106, "Num *");
  set(107, "Num +");
  set(109, "Num -");
  set(110, "Num ,");
  set(111, "Num /");
  // Counting from 1 puts F1 on 112 and F12 on 123, leaving 111 to "Num /".
  for (int i = 1; i <= 12; ++i) names[static_cast<std::size_t>(111 + i)] = "F" + std::to_string(i);
  set(160, "Shift Left");
  set(161, "Shift Right");
  set(162, "Ctrl Left");
  set(163, "Ctrl Right");
  set(164, "Alt Left");
  set(165, "Alt Right");
  set(186, "\xdc");  // Ü
  set(187, "+");
  set(188, ",");
  set(189, "-");
  set(190, ".");
  set(191, "#");
  set(192, "\xd6");  // Ö
  set(219, "\xdf");  // ß
  set(220, "^");
  set(221, "\xb4");  // acute accent
  set(222, "\xc4");  // Ä
  return names;
}

int GetHitKey() { return FirstKeyHit(); }
