/*
 * Feeds small INI files to TLanguage::LoadLanguage and compares the resulting fields: defaults
 * with no file, a partial override, odd number values, and two languages held at once. The loading
 * tests work inside a TScratchDir, so the relative paths written there are the ones the loader
 * opens. Level titles and messages also draw on game.ini, so that file and LoadGlobalConsts come
 * before LoadLanguage. ReplaceInString is tested alone, without a folder or a language.
 */
#include <gtest/gtest.h>

#include "engine/startup/config.h"
#include "engine/text/language.h"
#include "platform/text.h"
#include "tests/support/scratch_dir.h"

TEST(Language, WithoutAFileEveryFieldHasItsEnglishDefault) {
  TScratchDir dir(true);
  TLanguage lang;
  lang.LoadLanguage("");
  EXPECT_EQ(lang.MainMenuItems,
            (std::vector<std::string>{"NEW GAME", "LOAD GAME", "SAVE GAME", "CONFIGURE", "RETURN TO DEMO",
                                      "END GAME", "VUZEZU ZID & CO", "QUIT", "RETURN TO GAME"}));
  EXPECT_EQ(lang.YesKey, 89);
  EXPECT_EQ(lang.StatusLivesTitle, "ZOLTS");
  EXPECT_EQ(lang.StatusLivesW, 2);
  EXPECT_EQ(lang.StatusLocationH, 20);
  EXPECT_EQ(lang.StatusKeysTitleX, 16);
  EXPECT_EQ(lang.HelpText4, "Data/Text/about_vantor.txt");
  EXPECT_EQ(lang.ScrollerText, "Data/Text/ScrollerText.txt");
  EXPECT_EQ(lang.HelpMenuImage, "Data/Graphics/helpmenu_items.png");
  EXPECT_EQ(lang.TextBottomImage, "Data/Graphics/Help/help_border_bottom.png");
  EXPECT_EQ(lang.StatusPressImage, "Data/Graphics/status_presskey.png");
  EXPECT_EQ(lang.HelpMenuItems, 6);
  EXPECT_EQ(lang.BasicFont, "incbin::incbin/font.ttf");
  EXPECT_EQ(lang.MenuTitleFont, "incbin::incbin/MenuTitle.ttf");
  EXPECT_EQ(lang.MsgEnterMap, "Zolt enters \"%1\"");
  EXPECT_EQ(lang.ControlsMenuNewKey, "Press new \"%1\" key");
  EXPECT_EQ(lang.GraphicsMenuFailed, "The new graphics mode could not be started; the previous one is used again.");
  EXPECT_EQ(lang.MinigamesMenuItems, (std::vector<std::string>{"VUZEZU ZID", "VORID 'O' DERUR"}));
  EXPECT_EQ(lang.ErrorFileNotReadable, "%FILENAME% could not be read.");
  EXPECT_EQ(lang.MenuEscQuitX, 51);
  // Must hold before the lookups below index the table. A code without a name of its own reads
  // KEY_ plus its number.
  ASSERT_EQ(lang.KeyNames.size(), 256u);
  EXPECT_EQ(lang.KeyNames[0], "KEY_0");
  EXPECT_EQ(lang.KeyNames[13], "Enter");
  EXPECT_TRUE(lang.LevelTitles.empty());
}

TEST(Language, AFileOverridesSomeKeysAndKeepsTheRest) {
  TScratchDir dir(true);
  dir.Write("Data/game.ini", "[levels]\nmax level = 2\ntitle1 = Cave\nmessage0 = Go!\nworldmap title = World\n");
  LoadGlobalConsts();
  // Several entries probe a rule: YESKEY shows that key names ignore case, keys[0] is skipped so
  // code 0 keeps KEY_0, item2 fills index 1 because items count from 1, and item10 lies past the
  // nine menu items. The bytes FC and F6 must come through unconverted.
  dir.Write("Data/Languages/deutsch.ini",
            "[File Info]\nlanguage = de\n"
            "[keys]\nkeys[13] = Eingabe\nYESKEY = 74\nkeys[0] = never read\n"
            "[Main Menu]\nitem2 =\nitem10 = ignored\ntitle = Hauptmen\xFC\n"
            "[levels]\ntitle_level_1 = H\xF6hle\n"
            "[text files]\nhelp_menu_items = 0\nhelp_file_0 = hilfe\n"
            "[status window]\nlives_w = 258\nscore_title =\n"
            "[messages]\npaused = PAUSE\n"
            "[fonts]\nbasic = Data/Fonts/missing.ttf\n");
  TLanguage lang;
  lang.LoadLanguage("deutsch");
  EXPECT_EQ(lang.LangID, "de");
  EXPECT_EQ(lang.KeyNames[13], "Eingabe");
  EXPECT_EQ(lang.KeyNames[14], "KEY_14");
  EXPECT_EQ(lang.KeyNames[0], "KEY_0");
  EXPECT_EQ(lang.YesKey, 74);
  ASSERT_EQ(lang.MainMenuItems.size(), 9u);
  EXPECT_EQ(lang.MainMenuItems[0], "NEW GAME");
  EXPECT_EQ(lang.MainMenuItems[1], "");  // present and empty: empty, not the default
  EXPECT_EQ(lang.MainMenuTitle, "Hauptmen\xFC");
  // max level = 2 gives slots 0 to 2. In slot 1 the language file's title_level_1 wins over title1
  // = Cave from game.ini; slots named in neither file are empty.
  EXPECT_EQ(lang.LevelTitles, (std::vector<std::string>{"", "H\xF6hle", ""}));
  EXPECT_EQ(lang.LevelMessages, (std::vector<std::string>{"Go!", "", ""}));
  EXPECT_EQ(lang.WorldmapTitle, "World");
  // The file's count of 0 is raised to 1.
  EXPECT_EQ(lang.HelpMenuItems, 1);
  // The file gives a bare name; the folder and extension are added around it.
  EXPECT_EQ(lang.HelpText0, "Data/Text/hilfe.txt");
  EXPECT_EQ(lang.StatusLivesW, 2);  // the low 8 bits
  EXPECT_EQ(lang.StatusScoreTitle, "");
  EXPECT_EQ(lang.MsgPaused, "PAUSE");
  EXPECT_EQ(lang.MsgDemo, "DEMO");
  EXPECT_EQ(lang.BasicFont, "Data/Fonts/missing.ttf");  // checked only when the renderer loads it
  // The id from [File Info] goes in before the extension, although no such file exists in this
  // folder.
  EXPECT_EQ(lang.GetLocalizedFileName("Data/Text/help.txt"), "Data/Text/help_de.txt");
}

// An empty text value stays empty, but an empty number counts as missing.
TEST(Language, EmptyNumberValuesTakeTheirDefault) {
  TScratchDir dir(true);
  dir.Write("Data/Languages/x.ini", "[text files]\nhelp_menu_items =\n[keys]\nyeskey =\n[menus]\narrows_x = abc\n");
  TLanguage lang;
  lang.LoadLanguage("x");
  EXPECT_EQ(lang.HelpMenuItems, 6);
  EXPECT_EQ(lang.YesKey, 89);
  EXPECT_EQ(lang.MenuArrowsX, 0);  // not a number: 0, not the default
}

// Both objects stay alive and the first is read only after the second load, so texts kept in
// shared storage would show up as Cargando.
TEST(Language, ALoadedLanguageKeepsItsTextsWhenAnotherIsLoaded) {
  TScratchDir dir(true);
  dir.Write("Data/Languages/a.ini", "[messages]\nloading = Laden\n");
  dir.Write("Data/Languages/b.ini", "[messages]\nloading = Cargando\n");
  auto first = std::make_unique<TLanguage>();
  first->LoadLanguage("a");
  auto second = std::make_unique<TLanguage>();
  second->LoadLanguage("b");
  EXPECT_EQ(first->MsgLoading, "Laden");
  EXPECT_EQ(second->MsgLoading, "Cargando");
}

TEST(Language, PlaceholdersAreReplacedAsPlainText) {
  EXPECT_EQ(ReplaceInString("Zolt enters \"%1\"", "%1", "%s%n%d"), "Zolt enters \"%s%n%d\"");
  EXPECT_EQ(ReplaceInString("%1 and %1", "%1", "x"), "x and x");
  // The inserted name contains the placeholder itself: replaced text must not be searched again.
  EXPECT_EQ(ReplaceInString("%FILENAME% could not be read.", "%FILENAME%", "a%FILENAME%.txt"),
            "a%FILENAME%.txt could not be read.");
  EXPECT_EQ(ReplaceInString("none", "%1", "x"), "none");
}
