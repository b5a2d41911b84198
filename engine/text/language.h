#pragma once
// Every text, font name, key name and status-screen position of one language,
// each with its built-in English default.
#include <cstdint>
#include <string>
#include <vector>

class TLanguage {
 public:
  // Fills every field from "Data/Languages/" + name + ".ini"; a missing file or
  // key takes the built-in default.
  void LoadLanguage(const std::string& name);
  // Folder + "/" + base name + "_" + LangID + "." + extension.
  std::string GetLocalizedFileName(const std::string& path) const;

  std::string LangID;

  std::string BasicFont;
  std::string MenuFont;
  std::string MenuTitleFont;

  std::vector<std::string> KeyNames;  // 256 entries once loaded
  int32_t YesKey = 0;

  int32_t MenuArrowsX = 0, MenuArrowsY = 0;
  std::string MenuArrows;
  std::string MenuPressAnyKey;
  std::string MenuEscAbort;
  int32_t MenuEnterX = 0, MenuEnterY = 0;
  std::string MenuEnter;
  int32_t MenuEscBackX = 0, MenuEscBackY = 0;
  std::string MenuEscBack;
  int32_t MenuEscQuitX = 0, MenuEscQuitY = 0;
  std::string MenuEscQuit;

  std::string MsgLoading, MsgEnterMap, MsgDemo, MsgDied, MsgTryAgain, MsgExitToMap,
      MsgGameover, MsgPaused, MsgScreenshot, MsgDebug, MsgEmpty, MsgNotSaved, MsgNotLoaded, MsgOn, MsgOff,
      MsgGodmode, MsgCoords, MsgFramerate, MsgDrawMap, MsgDrawOver, MsgDrawObjects,
      MsgDrawGrid, MsgSlomo, MsgFreeItems, MsgRestartMap, MsgSoundPause,
      MsgSoundResume, MsgBlendMode, MsgLightblend, MsgShadeblend;

  std::string SkillEasy, SkillNormal, SkillHard;

  // Location and skill: white boxes of W x H pixels.
  int32_t StatusLocationX = 0, StatusLocationY = 0, StatusLocationW = 0, StatusLocationH = 0;
  std::string StatusLocationTitle;
  int32_t StatusLocationTitleX = 0, StatusLocationTitleY = 0;
  int32_t StatusSkillX = 0, StatusSkillY = 0, StatusSkillW = 0, StatusSkillH = 0;
  std::string StatusSkillTitle;
  int32_t StatusSkillTitleX = 0, StatusSkillTitleY = 0;
  // Counter boxes: W is a count of digits (or key slots).
  int32_t StatusScoreX = 0, StatusScoreY = 0;
  uint8_t StatusScoreW = 0;
  std::string StatusScoreTitle;
  int32_t StatusScoreTitleX = 0, StatusScoreTitleY = 0;
  int32_t StatusExtraX = 0, StatusExtraY = 0;
  uint8_t StatusExtraW = 0;
  std::string StatusExtraTitle;
  int32_t StatusExtraTitleX = 0, StatusExtraTitleY = 0;
  int32_t StatusKeysX = 0, StatusKeysY = 0;
  uint8_t StatusKeysW = 0;
  std::string StatusKeysTitle;
  int32_t StatusKeysTitleX = 0, StatusKeysTitleY = 0;
  int32_t StatusAmmoX = 0, StatusAmmoY = 0;
  uint8_t StatusAmmoW = 0;
  std::string StatusAmmoTitle;
  int32_t StatusAmmoTitleX = 0, StatusAmmoTitleY = 0;
  int32_t StatusLivesX = 0, StatusLivesY = 0;
  uint8_t StatusLivesW = 0;
  std::string StatusLivesTitle;
  int32_t StatusLivesTitleX = 0, StatusLivesTitleY = 0;
  int32_t StatusDropsX = 0, StatusDropsY = 0;
  uint8_t StatusDropsW = 0;
  std::string StatusDropsTitle;
  int32_t StatusDropsTitleX = 0, StatusDropsTitleY = 0;
  std::string StatusPressImage;  // full path
  int32_t StatusPressImageX = 0, StatusPressImageY = 0;

  std::string MainMenuTitle;
  std::vector<std::string> MainMenuItems;
  std::string MainMenuAskQuit, MainMenuKeyQuit;
  std::string NewgameMenuTitle;
  std::vector<std::string> NewgameMenuItems;
  std::string NewgameIngame, NewgameAccept;
  std::string LoadMenuTitle, SaveMenuTitle;
  std::string OptionsMenuTitle;
  std::vector<std::string> OptionsMenuItems;
  std::string GraphicsMenuTitle;
  std::vector<std::string> GraphicsMenuItems;
  std::string GraphicsMenuFailed;  // the notice when an applied mode cannot be opened
  std::string AudioMenuTitle;
  std::vector<std::string> AudioMenuItems;
  std::string ControlsMenuTitle;
  std::vector<std::string> ControlsMenuItems;
  std::string ControlsMenuNewKey;
  std::string LanguageMenuTitle, LanguageMenuRestart;
  std::string MinigamesMenuTitle;
  std::vector<std::string> MinigamesMenuItems;

  std::string VuzezuZidWin, VuzezuZidWinAll, VuzezuZidLose, VuzezuZidLoseAll;
  std::string VovuvORozesWin, VovuvORozesWinAll, VovuvORozesLose, VovuvORozesLoseAll;

  std::vector<std::string> LevelTitles;
  std::vector<std::string> LevelMessages;
  std::string WorldmapTitle, WorldmapMessage;

  // Full paths of the help pictures and texts.
  std::string HelpMenuImage;
  uint8_t HelpMenuItems = 0;
  std::string TextBottomImage;
  std::string HelpText0, HelpText1, HelpText2, HelpText3, HelpText4, HelpText5;
  std::string EndText, ScrollerText;

  std::string ErrorFileNotReadable, ErrorNoPlayer;
};


// "Data/Languages/" + name + ".ini": the file a language name stands for.
std::string LanguagePath(const std::string& name);
