#pragma once
// The base of every screen shown in the wrist computer: item texts with their
// states, the cursor and the title, the drawing of one frame and the message
// box inside the window. Each screen runs its own modal loop.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TRenderer;
class TRessourceManager;
class TWristMenu;

// Item states.
inline constexpr uint8_t kItemNormal = 0;
inline constexpr uint8_t kItemNotChosen = 1;
inline constexpr uint8_t kItemDisabled = 2;

class TWristMenuScreen {
 public:
  virtual ~TWristMenuScreen() = default;

  virtual void Init(TWristMenu& parent, const std::string& title);
  // Draws the screen greyed with a framed box holding the wrapped text, a
  // separator and the options (none: "Press any key"). Only draws.
  virtual void ShowMessage(const std::string& text, const std::vector<std::string>& options);
  // One frame of the screen without ending it; non-zero lays the grey grid
  // over the window.
  virtual void Draw(int32_t gray);
  virtual int32_t MenuLoop() = 0;

  // Shows the message and waits for a key hit made after it appeared: the
  // arrows that led here are read as held and leave their hits behind.
  int32_t AskKey(const std::string& text, const std::vector<std::string>& options);

  // The message's lines as ShowMessage wraps them in the current font.
  std::vector<std::string> WrapMessage(const std::string& text) const;

  std::vector<std::string> MenuItems;
  std::vector<uint8_t> MenuStates;
  uint8_t AnimState = 0;
  int32_t MenuPos = 0;
  TRenderer* Rend = nullptr;
  TRessourceManager* ResMan = nullptr;
  std::string MenuTitle;
  TWristMenu* Parent = nullptr;
  int32_t ItemsX = 0;
  int32_t ItemsY = 0;
  int32_t IsQuitting = 0;

 protected:
  // The hints, the two rules and the title, shared with screens that draw
  // their own items.
  void DrawHints(bool quitHint);
  void DrawFrameAndTitle();
  // The text row item i is drawn on, and what a screen draws beside it.
  virtual int32_t ItemRow(std::size_t i) const { return static_cast<int32_t>(i); }
  virtual void DrawItemValue(std::size_t, int32_t) {}
};

// The frame protocol every menu loop follows: the selected icon blinks (30
// frames phase 1, 30 phase 0), Up and Down move the cursor with wrap-around
// and held-key repeat, and Enter, Esc and F1 are reported to the loop.
class TMenuFrame {
 public:
  // n: the number of items when the loop starts.
  TMenuFrame(TWristMenuScreen& screen, int32_t n, bool f1BeforeEsc = false)
      : Screen(screen), N(n), F1BeforeEsc(f1BeforeEsc) {}

  // Sets the blink phase, draws the screen and reads the keys: 13 for Enter,
  // 27 for Esc, 112 for F1, 0 for nothing (or a cursor move).
  int32_t Input();
  // Ends the frame.
  void End();
  // The help screen, then the screen drawn again.
  void RunHelp();
  // The whole loop of a screen whose items act on Enter: `choose` gets the
  // selected item, F1 shows the help; returns 0 at Esc.
  int32_t RunChoices(const std::function<void(int32_t)>& choose);

  TWristMenuScreen& Screen;
  int32_t N;
  bool F1BeforeEsc;
  uint8_t B = 0;
};
