#pragma once
// The game mode's front end: starts every service the game needs, plays the
// engine intro, runs the title and demo cycle from which a key opens the main
// menu, and is the one place where the game mode ends.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound.h"

class TGame;
class TImage;
class TMainMenu;
class TNoiseMaker;
class TPixmap;
class TRenderer;
class TRessourceManager;
class TSettings;
class TWristMenu;

class TMenuWrapper {
 public:
  TMenuWrapper();
  virtual ~TMenuWrapper();

  // Log, folders, graphics mode, renderer, cache, sound player, menus (and
  // with them the game session), the title picture and the demo count.
  static std::unique_ptr<TMenuWrapper> Create(TSettings& settings);

  // Nothing when skip is true; the spin-out at its end cannot be cut short.
  void PlayEngineIntro(bool skip);
  // count stars of grey grey2..grey1 and diameter 1..maxSize on black, at
  // positions the caller's scale does not move.
  void DrawStars(int32_t count, uint8_t grey1, uint8_t grey2, uint8_t maxSize);
  // The text file rendered one row under the other, as wide as the screen;
  // a file that cannot be read gives the language's error text as its one row.
  std::shared_ptr<TPixmap> TextToPixmap(const std::string& file);
  // One line justified to width: the words (or, for a single word, its
  // characters) spread so that the last one ends at x + width.
  void DrawTextBlock(const std::string& text, float x, float y, float width);
  // The title and demo cycle; ends the program through QuitGame only.
  [[noreturn]] void DemoLoop(uint8_t skipFirst);
  // Writes the settings and the high scores and ends the program (code 0).
  [[noreturn]] virtual void QuitGame();
  // The title picture for about ten seconds; true when a key ended it.
  bool ShowTitle();
  // The perspective scroller; true when a key ended it.
  bool DisplayScroller();
  // The title intro, cross-fading into the title picture; true when a key ended it.
  bool PlayIntro();
  // The high-score table over its demo; true when a key ended it.
  bool ShowHighScores();

  // One step of the cycle (0 title intro, 1 title, 2 high scores, 3 scroller,
  // 4 "demo.dmo", 5 and up the numbered demos); true when a key ended it.
  virtual bool RunCycleStep(uint8_t step);
  // The main menu: non-zero when the user confirmed quitting.
  virtual int32_t RunMenu();
  // The number of steps of one pass: the five fixed steps and at most 250
  // numbered demos, so that it fits a byte.
  uint8_t CycleLength() const;
  // The main menu's game session.
  TGame& Game() const;

  std::shared_ptr<TImage> TitlePic;
  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TRessourceManager> ResMan;
  std::unique_ptr<TNoiseMaker> Snd;
  TSettings* Settings = nullptr;
  TSoundPtr IntroMusic;
  int32_t DemoFileCount = 0;
  std::unique_ptr<TWristMenu> Menu;
  TMainMenu* MainMenu = nullptr;  // Menu's main screen
};

// The numbered demos "Data/Demos/demo0.dmo", "demo1.dmo" ... counted up to the
// first one missing.
int32_t CountDemoFiles();
