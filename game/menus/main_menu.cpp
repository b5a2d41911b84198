/*
 * Drives the game from its main menu: starting, loading, saving, resuming and ending it, plus the
 * submenus. MenuLoop dispatches on the selected item, and PlayGame runs the level until a result
 * decides what is freed. Whether Game holds a Map is the shared state: LevelHeld reads it and
 * SetItems turns it into item texts and states, so SetItems has to run after a level comes or
 * goes.
 */
#include "game/menus/main_menu.h"

#include "engine/gui/filtered_file_dialogs.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "game/menus/help_menu_screen.h"
#include "game/menus/load_game_menu.h"
#include "game/menus/mini_games_menu.h"
#include "game/menus/options_menu.h"
#include "game/menus/skill_menu.h"
#include "game/menus/wrist_menu.h"
#include "game/session/game.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {
constexpr std::size_t kItems = 8;
// Positions in MenuItems and MenuStates, so they follow the order of the language's MainMenuItems.
enum : int32_t {
  ITEM_NEW = 0,
  ITEM_LOAD = 1,
  ITEM_SAVE = 2,
  ITEM_CONFIGURE = 3,
  ITEM_RETURN = 4,
  ITEM_END = 5,
  ITEM_MINIGAMES = 6,
  ITEM_QUIT = 7,
};
}  // namespace

TMainMenu::TMainMenu() = default;
TMainMenu::~TMainMenu() = default;

void TMainMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  Game = TGame::Create(parent.Settings, parent.Rend, parent.ResMan, parent.Snd);
  IsQuitting = 1;
  SetItems();
  const TLanguage& lang = *parent.Settings->Language;
  // The SUBMENU_ constants index SubMenus, so the order of these calls must match them.
  auto add = [&](std::unique_ptr<TWristMenuScreen> screen, const std::string& screenTitle) {
    screen->Init(parent, screenTitle);
    SubMenus.push_back(std::move(screen));
  };
  add(std::make_unique<TMiniGamesMenu>(), lang.MinigamesMenuTitle);
  add(std::make_unique<TOptionsMenu>(), lang.OptionsMenuTitle);
  auto load = std::make_unique<TLoadGameMenu>();
  // Set before the call to add, since the move leaves load empty.
  load->Main = this;
  add(std::move(load), lang.LoadMenuTitle);
  auto save = std::make_unique<TSaveGameMenu>();
  save->Main = this;
  add(std::move(save), lang.SaveMenuTitle);
  add(std::make_unique<TSkillMenu>(), lang.NewgameMenuTitle);
  // The cast holds only while the skill menu sits at SUBMENU_SKILL.
  static_cast<TSkillMenu&>(*SubMenus[SUBMENU_SKILL]).Game = Game.get();
}

bool TMainMenu::LevelHeld() const { return Game && Game->Map != nullptr; }

void TMainMenu::SetItems() {
  const std::vector<std::string>& texts = Parent->Settings->Language->MainMenuItems;
  MenuItems.assign(kItems, "");
  // A language with fewer texts leaves the remaining items blank.
  for (std::size_t i = 0; i < kItems && i < texts.size(); ++i) MenuItems[i] = texts[i];
  const bool held = LevelHeld();
  // A ninth text, at index 8, replaces the Return item while a level is held.
  if (held && texts.size() > kItems) MenuItems[ITEM_RETURN] = texts[kItems];
  // Reassigned only on a size change, so the states of the other items are kept.
  if (MenuStates.size() != MenuItems.size()) MenuStates.assign(MenuItems.size(), kItemNormal);
  MenuStates[ITEM_SAVE] = MenuStates[ITEM_END] = held ? kItemNormal : kItemDisabled;
}

bool TMainMenu::AskQuit() {
  const TLanguage& lang = *Parent->Settings->Language;
  // Any key but the language's YesKey counts as no.
  return AskKey(lang.MainMenuAskQuit, {lang.MainMenuKeyQuit, UpperText(lang.MenuEscBack)}) == lang.YesKey;
}

int32_t TMainMenu::RunLevelLoop(bool first) { return Game->LevelLoop(first); }
void TMainMenu::ShowHelp() { Parent->HelpMenu->MenuLoop(); }
void TMainMenu::ShowEndText() { Parent->HelpMenu->ShowTextFile(Parent->Settings->Language->EndText); }

// The game is freed last, so it still exists while the high scores are shown.
void TMainMenu::EndWithHighScores() {
  Game->FreeLevel();
  Game->ShowHighScores(true);
  Game->FreeGame();
}

void TMainMenu::EndGame() { Game->FreeGame(); }

void TMainMenu::PlayGame() {
  Rend->FadeOut(20);
  for (bool first = true;; first = false) {
    const int32_t r = RunLevelLoop(first);
    if (r == LOOP_HELP) {
      ShowHelp();
      // The next pass has first = false, which tells LevelLoop that the level goes on after the
      // help.
      continue;
    }
    if (r == LOOP_GAMEOVER) {
      EndWithHighScores();
    } else if (r == LOOP_CAMPAIGN_DONE) {
      ShowEndText();
      EndWithHighScores();
    } else if (r == LOOP_LEVEL_DONE) {
      EndGame();
    }
    break;  // anything else: the level stays held
  }
  // The level may have ended, so texts and states are renewed before the menu fades in.
  SetItems();
  Draw(0);
  Rend->FadeIn(20);
}

void TMainMenu::StartNewGame() {
  const int32_t skill = SubMenus[SUBMENU_SKILL]->MenuLoop();
  if (skill == 0) return;
  const uint8_t code = static_cast<uint8_t>(skill);
  // A world map takes precedence; without one, a negative LVL_MAXLVL asks for a file and any other
  // value calls NewGame with 0.
  if (!GlobalConsts.LVL_WORLDMAP.empty()) {
    if (Game->NewGame(-1, code)) PlayGame();
  } else if (GlobalConsts.LVL_MAXLVL < 0) {
    // No level list: any level file, wherever it lies. Only ".map" files are
    // offered, as only those are played again from a save or a demo.
    const std::string path = OpenFileDialogFiltered("Data/Levels", *Rend, 1, {"map"});
    // Cancelling returns before FreeGame, so a held level survives it.
    if (path.empty()) return;
    Game->FreeGame();
    Game->GameType = GAMETYPE_PLAY;
    if (Game->LoadLevel(path, true, false, true, code, "")) {
      Game->StartDemoRecording();
      PlayGame();
    }
  } else if (Game->NewGame(0, code)) {
    PlayGame();
  }
}

int32_t TMainMenu::MenuLoop() {
  TMenuFrame frame(*this, static_cast<int32_t>(kItems));
  for (;;) {
    const int32_t key = frame.Input();
    if (key == 13) {
      switch (MenuPos) {
        case ITEM_NEW: StartNewGame(); break;
        case ITEM_LOAD: SubMenus[SUBMENU_LOAD]->MenuLoop(); break;
        case ITEM_SAVE:
          if (LevelHeld()) SubMenus[SUBMENU_SAVE]->MenuLoop();
          break;
        case ITEM_CONFIGURE: SubMenus[SUBMENU_OPTIONS]->MenuLoop(); break;
        case ITEM_RETURN:
          // Without a level, Return leaves the menu with 0; with one, it resumes play.
          if (!LevelHeld()) {
            FlushMouse();
            FlushKeys();
            return 0;
          }
          PlayGame();
          break;
        case ITEM_END:
          if (LevelHeld()) {
            EndWithHighScores();
            // PlayGame does this itself at its end; here the level ended outside it.
            SetItems();
          }
          break;
        case ITEM_MINIGAMES: SubMenus[SUBMENU_MINIGAMES]->MenuLoop(); break;
        case ITEM_QUIT:
          if (AskQuit()) {
            // Redrawn without the question, so the fade starts from the plain menu.
            Draw(0);
            Rend->FadeOut(20);
            FlushMouse();
            FlushKeysRepeat();
            return 1;
          }
          break;
        default: break;
      }
    } else if (key == 27) {
      if (AskQuit()) {
        FlushMouse();
        FlushKeysRepeat();
        return 1;
      }
    } else if (key == 112) {
      FlushKeysRepeat();
      frame.RunHelp();
    }
    frame.End();
  }
}
