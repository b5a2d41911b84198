#include "game/menus/help_menu_screen.h"

#include "engine/textview.h"
#include "game/menus/wrist_menu.h"
#include "platform/filesystem.h"
#include "platform/input.h"

THelpMenuScreen::THelpMenuScreen() = default;
THelpMenuScreen::~THelpMenuScreen() = default;

void THelpMenuScreen::Init(TWristMenu& parent) {
  Parent = &parent;
  TextView = std::make_unique<TTextView>();
  TextView->Init(*parent.Rend, *parent.ResMan, *parent.Settings, "Data/Graphics/Help/");
}

// Until the help menu's own screen exists, F1 shows the first help text.
int32_t THelpMenuScreen::MenuLoop() {
  FlushKeys();
  FlushMouse();
  ShowTextFile("Data/Text/menu.txt");
  FlushKeys();
  FlushMouse();
  return 0;
}

void THelpMenuScreen::ShowTextFile(const std::string& path) {
  if (FileSize(path) == -1) return;
  TextView->LoadFile(path);
  TextView->ShowLoop(1);
}
