#pragma once
// The main menu: starts, resumes, saves, loads and ends games and quits the
// program. It owns the one game session and turns each result of play into
// the next step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/wrist_menu_screen.h"

class TGame;

// Indices of the main menu's sub-screens.
enum : std::size_t {
  SUBMENU_MINIGAMES = 0,
  SUBMENU_OPTIONS = 1,
  SUBMENU_LOAD = 2,
  SUBMENU_SAVE = 3,
  SUBMENU_SKILL = 4,
};

class TMainMenu : public TWristMenuScreen {
 public:
  TMainMenu();
  ~TMainMenu() override;

  // Creates the game session (which loads the high scores) and the five
  // sub-screens.
  void Init(TWristMenu& parent, const std::string& title) override;
  // 1 when the user confirmed quitting, 0 back to the title cycle.
  int32_t MenuLoop() override;
  // Items and states from the current language and whether a level is held.
  void SetItems();
  // True when the answer to the quit question was the yes key.
  bool AskQuit();
  // Play until it comes back to the menu.
  void PlayGame();
  // A game was started or loaded and not ended.
  bool LevelHeld() const;

  std::vector<std::unique_ptr<TWristMenuScreen>> SubMenus;
  std::unique_ptr<TGame> Game;

 protected:
  // The calls PlayGame makes into the session and the help screen; a test
  // watches them in this order.
  virtual int32_t RunLevelLoop(bool first);
  virtual void ShowHelp();
  virtual void ShowEndText();
  // Drops the level, shows the high scores with name entry, ends the game.
  virtual void EndWithHighScores();
  virtual void EndGame();

 private:
  // Enter on NEW GAME.
  void StartNewGame();
};
