#pragma once
// What the user chooses: graphics mode, frame limit, volumes, key bindings,
// HUD; from the command line also the mode and start options. Read from
// "zolt.ini", then the command line, then the language is loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/language.h"

class TSettings {
 public:
  // "zolt.ini", then ParseParameters(args) (the arguments after the
  // program's name), then LoadLanguage(LanguageFile).
  void LoadSettings(const std::vector<std::string>& args);
  // A new language object from "Data/Languages/" + name + ".ini"; leaves
  // LanguageFile alone.
  void LoadLanguage(const std::string& name);
  // Writes the settings into "zolt.ini", keeping whatever else the file
  // holds. False, with one log line and the old file kept, when it cannot be
  // written.
  bool SaveSettings() const;
  // Applies the command line; the help, the mode list and an unknown switch
  // end the program.
  void ParseParameters(const std::vector<std::string>& args);

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Bits = 0;      // 0 asks for a window
  int32_t Hz = 0;
  int32_t Windowed = 0;  // non-zero: the game opens a window whatever Bits says
  int32_t MaxFrames = 0; // 0 or less: no frame limit
  float MusicVol = 0;
  float SoundVol = 0;
  int32_t UpKey = 0, DownKey = 0, LeftKey = 0, RightKey = 0;
  int32_t JumpKey = 0, PogoKey = 0, FireKey = 0, StatusKey = 0;
  uint8_t HudEnabled = 0;
  int32_t xmasmode = 0;
  int32_t Mode = 0;  // 0 game, 1 level editor, 2 tile-set editor, 3 text viewer
  int32_t skipintro = 0;
  std::string textfile;
  std::string levelname;  // the test-level option; stored only
  std::string LanguageFile;  // empty: built-in English
  std::unique_ptr<TLanguage> Language;
};

// The user settings file beside the executable.
inline constexpr const char* kSettingsFile = "zolt.ini";
