#pragma once
// The language files of "Data/Languages/": choosing one loads it with its
// fonts and tells, in the new language, that a restart finishes the change.
#include <cstdint>
#include <string>

#include "game/menus/wrist_menu_screen.h"

class TLanguageMenu : public TWristMenuScreen {
 public:
  int32_t MenuLoop() override;

  // "English (Default)", then each language file's name.
  void GetLanguages();
  // The current language's entry 0, every other 1.
  void MarkLanguage();
  // Enter on item k: the language, its fonts and the restart notice.
  void Choose(int32_t item);
};

inline constexpr const char* kDefaultLanguageItem = "English (Default)";
