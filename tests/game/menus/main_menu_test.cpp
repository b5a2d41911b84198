/*
 * Drives the main menu and its skill submenu with scripted keys, and feeds hand-built files to the
 * save title reader. A subclass of the menu replaces calls into the session with ones that append
 * a word to a string, so one comparison checks both the steps and their order. The run struct
 * installs that subclass as the wrist menu's main screen before initialising it. The script is
 * fixed at construction, so each new key sequence needs a new run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/load_game_menu.h"
#include "game/menus/main_menu.h"
#include "game/menus/skill_menu.h"
#include "game/session/game.h"
#include "tests/game/menus/menu_fixture.h"
#include "world/level/level_map.h"

namespace {

// The main menu with PlayGame's calls into the session recorded, and the
// level loop answering from a list.
class TWatchedMainMenu : public TMainMenu {
 public:
  // Each loop call takes one entry from the front, so a list must end with a result that makes
  // PlayGame return; front() on an empty vector is undefined.
  std::vector<int32_t> Results;
  std::string Calls;

 protected:
  int32_t RunLevelLoop(bool first) override {
    Calls += first ? "loop(first) " : "loop ";
    const int32_t r = Results.front();
    Results.erase(Results.begin());
    return r;
  }
  void ShowHelp() override { Calls += "help "; }
  void ShowEndText() override { Calls += "end-text "; }
  // The base version still runs after the recording. The cases that reach it expect no level held,
  // although EndGame below adds no "free" to their record.
  void EndWithHighScores() override {
    Calls += "high-scores ";
    TMainMenu::EndWithHighScores();
  }
  void EndGame() override { Calls += "free "; }
};

struct TMainMenuRun {
  explicit TMainMenuRun(const std::string& script = "") : S(script, true) {
    S.Menu->MainScreen = std::make_unique<TWatchedMainMenu>();
    Main = static_cast<TWatchedMainMenu*>(S.Menu->MainScreen.get());
    Main->Init(*S.Menu, "Main Menu");
  }
  // Leaves the item texts and states as they are; SetItems or PlayGame brings them up to date.
  void HoldLevel() { Main->Game->Map = std::shared_ptr<TLevelMap>(TLevelMap::Create()); }
  TMenuServices S;
  TWatchedMainMenu* Main = nullptr;
};

}  // namespace

// A save starts with a four-byte big-endian length, then the title. The explicit sizes keep the
// leading zero bytes, at which a plain C string would end. In the third case the length says 9 but
// only 5 bytes follow; four FF bytes read as -1.
TEST(SaveSlots, TheTitleIsReadOnlyWhenItsLengthFitsTheFile) {
  TScratchDir dir(true);
  struct Case {
    const char* what;
    std::string bytes;
    std::string title;
  } cases[] = {
      {"a title and the rest of a save", std::string("\0\0\0\x05HELLO", 9) + "more", "HELLO"},
      {"an empty title", std::string("\0\0\0\0", 4) + "more", ""},
      {"a length past the end", std::string("\0\0\0\x09HELLO", 9), ""},
      {"a negative length", std::string("\xFF\xFF\xFF\xFFHELLO", 9), ""},
      {"shorter than the length field", std::string("\0\0", 2), ""},
      {"an empty file", "", ""},
  };
  for (const Case& c : cases) {
    dir.Write("Saves/SaveGame3.sav", c.bytes);
    EXPECT_EQ(ReadSaveTitle(SaveSlotPath(3)), c.title) << c.what;
  }
  EXPECT_EQ(ReadSaveTitle(SaveSlotPath(4)), "");
  EXPECT_EQ(SaveSlotPath(5), "Saves/SaveGame5.sav");
}

TEST(MainMenu, ItemsAndStatesFollowWhetherALevelIsHeld) {
  TMainMenuRun r;
  TMainMenu& m = *r.Main;
  const std::vector<std::string> items = {"NEW GAME",  "LOAD GAME", "SAVE GAME",       "CONFIGURE",
                                          "RETURN TO DEMO", "END GAME", "VUZEZU ZID & CO", "QUIT"};
  EXPECT_EQ(m.MenuItems, items);
  // State 2 marks SAVE GAME and END GAME, the two items that need a level.
  EXPECT_EQ(m.MenuStates, (std::vector<uint8_t>{0, 0, 2, 0, 0, 2, 0, 0}));
  EXPECT_EQ(m.IsQuitting, 1);
  r.HoldLevel();
  m.SetItems();
  EXPECT_EQ(m.MenuItems[4], "RETURN TO GAME");
  EXPECT_EQ(m.MenuStates, (std::vector<uint8_t>(8, 0)));
  ASSERT_EQ(m.SubMenus.size(), 5u);
  EXPECT_EQ(m.SubMenus[SUBMENU_SKILL]->MenuTitle, "New Game Menu");
  EXPECT_EQ(m.SubMenus[SUBMENU_LOAD]->MenuTitle, "Load Menu");
  EXPECT_EQ(static_cast<TSkillMenu&>(*m.SubMenus[SUBMENU_SKILL]).Game, m.Game.get());
}

TEST(MainMenu, WithoutALevelSaveAndEndDoNothingAndReturnToDemoLeavesWithZero) {
  // Down twice to SAVE GAME, Enter; down three times to END GAME, Enter; up to
  // RETURN TO DEMO, Enter.
  TMainMenuRun r(
      "wait 1\npress 40\nwait 2\npress 40\nwait 2\npress 13\nwait 2\n"
      "press 40\nwait 2\npress 40\nwait 2\npress 40\nwait 2\npress 13\nwait 2\n"
      "press 38\nwait 2\npress 13");
  EXPECT_EQ(r.Main->MenuLoop(), 0);
  // The cursor can rest on an item in state 2: it goes from 0 to 2, 5 and then 4, and neither
  // earlier Enter ends the loop.
  EXPECT_EQ(r.Main->MenuPos, 4);
  EXPECT_EQ(r.Main->Calls, "");
}

TEST(MainMenu, EscAsksAndOnlyTheYesKeyQuits) {
  // N (78) closes the question and the menu goes on, so the second Esc has to ask again before Y
  // (89) ends the loop with 1.
  TMainMenuRun r("wait 1\npress 27\nwait 2\npress 78\nwait 2\npress 27\nwait 2\npress 89");
  EXPECT_EQ(r.Main->MenuLoop(), 1);
}

TEST(MainMenu, PlayGameTurnsEachResultOfPlayIntoTheNextStep) {
  struct Case {
    std::vector<int32_t> results;
    std::string calls;
    bool held;  // a level is still held afterwards
  } cases[] = {
      {{LOOP_GAMEOVER}, "loop(first) high-scores ", false},
      {{LOOP_CAMPAIGN_DONE}, "loop(first) end-text high-scores ", false},
      {{LOOP_LEVEL_DONE}, "loop(first) free ", true},  // the recorded free keeps the map here
      {{LOOP_HELP, LOOP_HELP, LOOP_MENU}, "loop(first) help loop help loop ", true},
      {{LOOP_MENU}, "loop(first) ", true},
  };
  for (const Case& c : cases) {
    TMainMenuRun r;
    r.HoldLevel();
    r.Main->Results = c.results;
    r.Main->PlayGame();
    EXPECT_EQ(r.Main->Calls, c.calls);
    EXPECT_EQ(r.Main->LevelHeld(), c.held) << c.calls;
    EXPECT_EQ(r.Main->MenuItems[4], c.held ? "RETURN TO GAME" : "RETURN TO DEMO") << c.calls;
  }
}

TEST(SkillMenu, EachItemGivesItsSkillBitAndEscGivesZero) {
  // The skill is 1 shifted left by the row, so two downs give 4.
  for (auto [downs, skill] : {std::pair{0, 1}, {1, 2}, {2, 4}}) {
    std::string script = "wait 1\n";
    for (int i = 0; i < downs; ++i) script += "press 40\nwait 2\n";
    TMainMenuRun r(script + "press 13");
    auto& menu = *r.Main->SubMenus[SUBMENU_SKILL];
    menu.MenuPos = 0;
    EXPECT_EQ(menu.MenuLoop(), skill) << downs;
  }
  TMainMenuRun esc("wait 1\npress 27");
  EXPECT_EQ(esc.Main->SubMenus[SUBMENU_SKILL]->MenuLoop(), 0);
}
