/*
 * Checks how key, text, mouse and joystick events become the state that a program polls. Events
 * come from the Push calls or from a headless script, and the queries read them back. Three kinds
 * of key state are kept apart: whether a key is held, how many presses came since the last query,
 * and a queue of typed characters. Reading a hit count resets it, so the order of the queries
 * matters in these tests.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/support/typed_chars.h"

namespace {
struct Input : ::testing::Test {
  // Input state is shared by the whole process, so a fresh session with an empty script comes
  // before each test.
  void SetUp() override { RestartHeadlessSession(""); }
};
}  // namespace

TEST_F(Input, HitsCountPressesAndAutoRepeatAddsNone) {
  // The third argument marks a repeat sent by the system while the key is held.
  PushKeyEvent("A", true);
  PushKeyEvent("A", true, true);
  PushKeyEvent("A", true, true);
  EXPECT_TRUE(KeyDown(KEY_A));
  EXPECT_EQ(KeyHit(KEY_A), 1);
  EXPECT_EQ(KeyHit(KEY_A), 0);  // the query reset the count
  EXPECT_TRUE(KeyDown(KEY_A));  // still held
  PushKeyEvent("A", false);
  EXPECT_FALSE(KeyDown(KEY_A));

  for (int i = 0; i < 3; ++i) {  // three presses between two queries
    PushKeyEvent("Space", true);
    PushKeyEvent("Space", false);
  }
  EXPECT_FALSE(KeyDown(KEY_SPACE));
  EXPECT_EQ(KeyHit(KEY_SPACE), 3);
  EXPECT_EQ(KeyHit(KEY_A), 0);
  // Codes that belong to no key, including one past the 8-bit range, give 0 hits.
  EXPECT_EQ(KeyHit(0), 0);
  EXPECT_EQ(KeyHit(256), 0);
}

TEST_F(Input, KeysMapToTheirVirtualCodes) {
  struct Case {
    const char* Name;
    int Code;
  } cases[] = {
      {"Backspace", 8},   {"Tab", 9},           {"Return", 13},        {"Keypad Enter", 13},
      {"CapsLock", 20},   {"Escape", 27},       {"Space", 32},         {"PageUp", 33},
      {"PageDown", 34},   {"End", 35},          {"Home", 36},          {"Left", 37},
      {"Up", 38},         {"Right", 39},        {"Down", 40},          {"Insert", 45},
      {"Delete", 46},     {"0", 48},            {"9", 57},             {"A", 65},
      {"Z", 90},          {"Keypad 0", 96},     {"Keypad 9", 105},     {"Keypad *", 106},
      {"Keypad +", 107},  {"Keypad -", 109},    {"Keypad .", 110},     {"Keypad /", 111},
      {"F1", 112},        {"F12", 123},         {"Left Shift", 160},   {"Right Shift", 161},
      {"Left Ctrl", 162}, {"Right Ctrl", 163},  {"Left Alt", 164},     {"Right Alt", 165},
      {"[", 186},         {"]", 187},           {",", 188},            {"/", 189},
      {".", 190},         {"\\", 191},          {";", 192},            {"-", 219},
      {"`", 220},         {"=", 221},           {"'", 222},
  };
  // Return and Keypad Enter share code 13. Flushing after each key also drops the characters that
  // keys such as Tab and Backspace leave in the queue.
  for (const Case& c : cases) {
    PushKeyEvent(c.Name, true);
    PushKeyEvent(c.Name, false);
    EXPECT_EQ(KeyHit(c.Code), 1) << c.Name;
    FlushKeys();
  }
}

TEST_F(Input, LettersFollowTheLayout) {
  // The first name is the key's place and the last is the letter the layout puts there; the letter
  // decides the code.
  PushKeyEvent("Y", true, false, "Z");  // the Z key of a German keyboard
  EXPECT_EQ(KeyHit(KEY_Z), 1);
  EXPECT_EQ(KeyHit(KEY_Y), 0);
}

TEST_F(Input, EitherSideCountsForTheGenericModifiers) {
  PushKeyEvent("Right Ctrl", true);
  PushKeyEvent("Left Shift", true);
  EXPECT_TRUE(KeyDown(KEY_CONTROL));
  EXPECT_TRUE(KeyDown(KEY_SHIFT));
  EXPECT_FALSE(KeyDown(KEY_ALT));
  EXPECT_TRUE(KeyDown(KEY_RCONTROL));
  EXPECT_FALSE(KeyDown(KEY_LCONTROL));
}

// Text arrives as UTF-8 and is queued as Latin-1: C3 A9 becomes 0xE9, and a character without such
// a code is dropped. Repeats do count here, unlike for hits, so Backspace appears twice. The arrow
// key adds nothing, and an empty queue reads as 0.
TEST_F(Input, TypedCharactersIncludeControlKeysWithRepeat) {
  PushTextEvent("a\xC3\xA9");  // "aé" in UTF-8
  PushTextEvent("\xE2\x82\xAC");  // the euro sign has no Latin-1 code
  PushKeyEvent("Backspace", true);
  PushKeyEvent("Backspace", true, true);
  PushKeyEvent("Tab", true);
  PushKeyEvent("Return", true);
  PushKeyEvent("Escape", true);
  PushKeyEvent("Left", true);
  PushKeyEvent("Left", true, true);
  EXPECT_EQ(TypedSoFar(), (std::vector<int>{'a', 0xE9, 8, 8, 9, 13, 27}));
  EXPECT_EQ(NextTypedChar(), 0);
}

TEST_F(Input, FlushKeysClearsHitsHeldStatesAndTypedCharacters) {
  PushKeyEvent("B", true);
  PushTextEvent("b");
  FlushKeys();
  // KEY_A + 1 is 66, the code of B.
  EXPECT_FALSE(KeyDown(KEY_A + 1));
  EXPECT_EQ(KeyHit(KEY_A + 1), 0);
  EXPECT_EQ(NextTypedChar(), 0);
  PushKeyEvent("B", true, true);  // the system's repeat of the key still held
  EXPECT_TRUE(KeyDown(KEY_A + 1));
  EXPECT_EQ(KeyHit(KEY_A + 1), 0);
}

// Both keys arrive together after five polls, 80 ms on the clock. The second call finds 66 already
// waiting and returns without another poll being counted.
TEST_F(Input, WaitForKeyReadsEventsAndCountsEachPollAsAFrame) {
  RestartHeadlessSession("wait 5\npress 66 32\nwait 100");
  EXPECT_EQ(WaitForKey(), 32);  // the lower code first
  EXPECT_EQ(MillisecsNow(), 5 * 16);
  EXPECT_EQ(WaitForKey(), 66);
  EXPECT_EQ(MillisecsNow(), 5 * 16);
  EXPECT_EQ(KeyHit(66), 0);  // consumed
}

TEST_F(Input, MouseFromTheScript) {
  // The first query runs the script up to the first wait. Button 1 is clicked and button 2 stays
  // held over the next frame, which also moves the pointer to x 5.
  RestartHeadlessSession("mouse 10 20\nclick 1\nmousedown 2\nwait 1\nmouse 5 6\nwait 1\nmouseup 2");
  EXPECT_EQ(MouseX(), 10);
  EXPECT_EQ(MouseY(), 20);
  EXPECT_TRUE(MouseDown(1));
  EXPECT_TRUE(MouseDown(2));
  EXPECT_EQ(MouseHit(1), 1);
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_EQ(MouseHit(3), 0);
  OnFramePresented(60);
  EXPECT_FALSE(MouseDown(1));  // a click lets go on the next frame
  EXPECT_TRUE(MouseDown(2));
  EXPECT_EQ(MouseX(), 5);
  // Clears the held state of button 2 and its hit, which had not been queried. The script's later
  // mouseup then finds the button already up and changes nothing.
  FlushMouse();
  EXPECT_FALSE(MouseDown(2));
  EXPECT_EQ(MouseHit(2), 0);
  OnFramePresented(60);
  EXPECT_FALSE(MouseDown(2));
}

// Queries without a joystick give neutral values, so callers need not check the count first.
TEST_F(Input, NoJoystickInHeadlessRuns) {
  EXPECT_EQ(JoystickCount(), 0);
  EXPECT_EQ(JoyX(), 0.0f);
  EXPECT_FALSE(JoyDown(0));
  EXPECT_EQ(JoyHit(1), 0);
}

// The script's joystick is SDL's virtual one: its values come back through
// SDL's joystick events like a real pad's.
TEST_F(Input, ScriptJoystickDrivesAxesAndButtons) {
  // Axis 0 is read through JoyX and axis 1 through JoyY. Commands before the wait show at the
  // first query, the others after one frame.
  RestartHeadlessSession(
      "joy axis 0 1\njoy down 0\njoy press 2\nwait 1\n"
      "joy axis 0 -0.5\njoy axis 1 0.75\njoy up 0\nwait 5\n");
  EXPECT_EQ(JoystickCount(), 1);
  EXPECT_FLOAT_EQ(JoyX(), 1.0f);
  EXPECT_FLOAT_EQ(JoyY(), 0.0f);
  EXPECT_TRUE(JoyDown(0));
  EXPECT_TRUE(JoyDown(2));
  EXPECT_EQ(JoyHit(2), 1);
  EXPECT_EQ(JoyHit(2), 0);
  OnFramePresented(60);
  // SDL stores an axis as a 16-bit integer, so a fraction may come back slightly off.
  EXPECT_NEAR(JoyX(), -0.5f, 0.001f);
  EXPECT_NEAR(JoyY(), 0.75f, 0.001f);
  EXPECT_FALSE(JoyDown(0));
  EXPECT_FALSE(JoyDown(2)) << "a press lasts one frame";
  EXPECT_EQ(JoyHit(2), 0);
  EXPECT_EQ(JoyX(1), 0.0f) << "only port 0 exists";
  RestartHeadlessSession("");
  EXPECT_EQ(JoystickCount(), 0) << "a script without joy commands sees no joystick";
}
