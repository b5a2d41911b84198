/*
 * Checks the 256-entry table of default key names, where a code without a name of its own reads
 * KEY_ plus its number, and the order in which GetHitKey hands out presses. The second test
 * scripts its keys through RestartHeadlessSession and ends with an empty script, so that the held
 * key 65 does not carry over into a later test.
 */
#include <gtest/gtest.h>

#include "engine/startup/key_names.h"
#include "platform/input.h"
#include "platform/testing.h"

TEST(KeyNames, DefaultTable) {
  std::vector<std::string> names = GetDefaultKeyNames();
  ASSERT_EQ(names.size(), 256u);
  struct Case { int code; const char* name; } cases[] = {
      {0, "KEY_0"}, {1, "KEY_1"}, {8, "Backspace"}, {13, "Enter"}, {20, "Caps"}, {27, "ESC"},
      {32, "Space"}, {34, "PgDn"}, {40, "Down"}, {46, "Del"}, {47, "KEY_47"}, {48, "0"}, {57, "9"},
      {65, "A"}, {90, "Z"}, {91, "KEY_91"}, {96, "Num 0"}, {105, "Num 9"}, {106, "Num *"},
      {108, "KEY_108"}, {110, "Num ,"}, {111, "Num /"}, {112, "F1"}, {123, "F12"}, {124, "KEY_124"},
      {160, "Shift Left"}, {163, "Ctrl Right"}, {165, "Alt Right"}, {186, "\xdc"}, {189, "-"},
      {191, "#"}, {192, "\xd6"}, {219, "\xdf"}, {221, "\xb4"}, {222, "\xc4"}, {255, "KEY_255"}};
  for (const Case& c : cases) EXPECT_EQ(names[static_cast<std::size_t>(c.code)], c.name) << c.code;
  int named = 0;
  // Counting the entries that differ from the fallback also catches a name gained or lost at a
  // code the cases above leave out.
  for (int code = 0; code < 256; ++code)
    if (names[static_cast<std::size_t>(code)] != "KEY_" + std::to_string(code)) ++named;
  EXPECT_EQ(named, 96);
}

TEST(KeyNames, HitKeyReturnsTheLowestCodeFirst) {
  RestartHeadlessSession("press 32 13\n");
  EXPECT_EQ(GetHitKey(), 13);
  EXPECT_EQ(GetHitKey(), 32);
  EXPECT_EQ(GetHitKey(), 0);
  // Held without a new press: not reported again.
  RestartHeadlessSession("down 65\n");
  EXPECT_EQ(GetHitKey(), 65);
  EXPECT_EQ(GetHitKey(), 0);
  EXPECT_TRUE(KeyDown(65));
  RestartHeadlessSession("");
}
