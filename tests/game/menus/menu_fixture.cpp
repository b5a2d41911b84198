/*
 * Sets up what a menu test needs in a scratch folder: small one-colour pictures or a copy of the
 * sample episode, then the screen, the services and the wrist menu. The files come first because
 * the menu is created from picture paths in that folder, and the menu comes last because it is
 * built from the other services.
 */
#include "tests/game/menus/menu_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/startup/config.h"
#include "platform/pixmap.h"
#include "tests/support/renderer_screen.h"

void WriteMenuPictures(const TScratchDir& dir) {
  WriteSolidPng(dir.File("Data/Graphics/menu.png"), 320, 240, kMenuBackground);
  WriteSolidPng(dir.File("Data/Graphics/menu_graygrid.png"), 159, 101, kGrayGrid);
  auto icons = CreatePixmap(48, 8);
  // Cell c covers x from 8c to 8c + 7 and is opaque; cell 2 fills 16 to 23 with 0x300000.
  for (int c = 0; c < 6; ++c)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) icons->WritePixel(c * 8 + x, y, 0xFF000000 | kIconColors[c]);
  SavePixmapPNG(icons, dir.File("Data/Graphics/menu_icons.png"));
  for (const char* side : {"top", "left", "right", "bottom", "bottom2"})
    WriteSolidPng(dir.File("Data/Graphics/Help/help_border_" + std::string(side) + ".png"), 8, 8, 0x808080);
}

void CopySampleData(const TScratchDir& dir) {
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  // ASSERT_NE returns from this void function, so a null never reaches the path constructor.
  ASSERT_NE(bin, nullptr);
  std::filesystem::copy(std::filesystem::path(bin) / "Data", dir.Path / "Data",
                        std::filesystem::copy_options::recursive);
}

TMenuServices::TMenuServices(const std::string& script, bool sample) {
  if (sample)
    CopySampleData(Dir);
  else
    WriteMenuPictures(Dir);
  Rend = OpenRendererScreen(script);
  ResMan = TRessourceManager::Create();
  Snd = TNoiseMaker::Create();
  Settings.LoadLanguage("");
  const TGlobalConsts& c = GlobalConsts;
  Menu = TWristMenu::Create(c.MENU_POSX, c.MENU_POSY, c.MENU_WIDTH, c.MENU_HEIGHT, "Data/Graphics/menu.png",
                            "Data/Graphics/menu_graygrid.png", "Data/Graphics/menu_icons.png", *Rend, *ResMan,
                            Settings, *Snd);
  Menu->SetColors(c.MENU_BACKCOLOR, c.MENU_TEXTCOLOR1, c.MENU_TEXTCOLOR2);
}
