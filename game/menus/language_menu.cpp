/*
 * Lists the language files and switches to the chosen one. Item 0 stands for the default language
 * and is stored as an empty name; MarkLanguage falls back to that position. The list and the mark
 * are rebuilt on each visit, so added or removed files show up.
 */
#include "game/menus/language_menu.h"

#include "engine/gui/folder_listing.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "game/menus/wrist_menu.h"
#include "platform/filesystem.h"
#include "platform/input.h"
#include "platform/text.h"

void TLanguageMenu::GetLanguages() {
  MenuItems = {kDefaultLanguageItem};
  for (const std::string& file : ListDirectory("Data/Languages/", {"ini"}, 1)) MenuItems.push_back(StripAll(file));
}

void TLanguageMenu::MarkLanguage() {
  MenuStates.assign(MenuItems.size(), kItemNotChosen);
  const std::string current = UpperString(Parent->Settings->LanguageFile);
  std::size_t marked = 0;
  // Case is ignored; with no match, entry 0 stays marked.
  for (std::size_t i = 0; i < MenuItems.size(); ++i)
    if (UpperString(MenuItems[i]) == current) marked = i;
  MenuStates[marked] = kItemNormal;
}

void TLanguageMenu::Choose(int32_t item) {
  TSettings& s = *Parent->Settings;
  const std::string name = item == 0 ? std::string() : MenuItems[item];
  s.LanguageFile = name;
  s.LoadLanguage(name);
  MarkLanguage();
  // Taken after LoadLanguage, so the fonts and the notice are those of the new language.
  const TLanguage& lang = *s.Language;
  Rend->LoadBasicFont(lang.BasicFont);
  Rend->LoadMenuFont(lang.MenuFont);
  Rend->LoadMenuTitleFont(lang.MenuTitleFont);
  AskKey(lang.LanguageMenuRestart, {});
}

int32_t TLanguageMenu::MenuLoop() {
  GetLanguages();
  MarkLanguage();
  const int32_t n = static_cast<int32_t>(MenuItems.size());
  // The list may have shrunk since the last visit.
  if (MenuPos >= n) MenuPos = 0;
  TMenuFrame frame(*this, n);
  return frame.RunChoices([this](int32_t item) { Choose(item); });
}
