/*
 * Builds the wrist window and holds what its screens share: geometry, colours, pictures and
 * services, which they reach through Parent. The services are plain pointers owned elsewhere and
 * must outlive the menu.
 */
#include "game/menus/wrist_menu.h"

#include "engine/media/resources.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "game/menus/help_menu_screen.h"
#include "game/menus/wrist_menu_screen.h"

std::unique_ptr<TWristMenu> TWristMenu::Create(int32_t x, int32_t y, int32_t w, int32_t h,
                                               const std::string& background, const std::string& grayGrid,
                                               const std::string& icons, TRenderer& rend, TRessourceManager& resMan,
                                               TSettings& settings, TNoiseMaker& snd) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<TWristMenu> m(new TWristMenu());
  m->WinX = x;
  m->WinY = y;
  m->WinW = w;
  m->WinH = h;
  m->Rend = &rend;
  m->ResMan = &resMan;
  m->Settings = &settings;
  m->Snd = &snd;
  m->HelpMenu = std::make_unique<THelpMenuScreen>();
  m->HelpMenu->Init(*m);
  m->Background = resMan.GetImage(background);
  m->GrayGrid = resMan.GetImage(grayGrid);
  m->StatusIcons = resMan.GetAnimImage(icons, 8, 8, 0, 6);
  return m;
}

// Defined here, where the screen classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
TWristMenu::~TWristMenu() = default;

void TWristMenu::SetColors(int32_t backColor, int32_t textColor, int32_t selTextColor) {
  WinBackColor = backColor;
  WinTextColor = textColor;
  WinSelTextColor = selTextColor;
}

int32_t TWristMenu::MenuLoop() { return MainScreen ? MainScreen->MenuLoop() : 0; }

void TWristMenu::DrawBackground() {
  // Screens read the colour right after this call as the one to restore later.
  TSavedColor keep(*Rend);
  Rend->SetColorValue(0xFFFFFF);
  Rend->DrawImg(Background, 0, 0);
  Rend->SetColor16(4);
  // Whatever font is current: every menu drawing selects the basic one at its end.
  Rend->DrawTxtRight(kVersionText, 320, 230);
}
