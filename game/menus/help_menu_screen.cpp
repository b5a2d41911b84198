/*
 * Runs a full-screen help menu and shows text files in a viewer. MenuLoop redraws the screen each
 * frame, handles at most one key and hands the selected entry's file to ShowTextFile, which runs
 * the viewer's own loop. Init must come first, as it stores Parent and creates TextView.
 */
#include "game/menus/help_menu_screen.h"

#include "engine/media/resources.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "engine/text/textview.h"
#include "game/menus/wrist_menu.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/input.h"

// Both are defined here because destroying the unique_ptr needs the full TTextView, which the
// header only declares.
THelpMenuScreen::THelpMenuScreen() = default;
THelpMenuScreen::~THelpMenuScreen() = default;

void THelpMenuScreen::Init(TWristMenu& parent) {
  Parent = &parent;
  TextView = std::make_unique<TTextView>();
  TextView->Init(*parent.Rend, *parent.ResMan, *parent.Settings, "Data/Graphics/Help/");
}

std::string THelpMenuScreen::EntryFile(int32_t entry) const {
  const TLanguage& lang = *Parent->Settings->Language;
  const std::string* files[] = {&lang.HelpText0, &lang.HelpText1, &lang.HelpText2,
                                &lang.HelpText3, &lang.HelpText4, &lang.HelpText5};
  return entry >= 0 && entry < 6 ? *files[entry] : std::string();
}

int32_t THelpMenuScreen::MenuLoop() {
  // Input left over from the caller must not act on this menu.
  FlushKeys();
  FlushMouse();
  TRenderer& rend = *Parent->Rend;
  TRessourceManager& res = *Parent->ResMan;
  const TLanguage& lang = *Parent->Settings->Language;
  const auto items = res.GetImage(lang.HelpMenuImage);
  const auto cursorPic = res.GetImage("Data/Graphics/helpmenu_cursor.png");
  const auto top = res.GetImage("Data/Graphics/Help/help_border_top.png");
  const auto left = res.GetImage("Data/Graphics/Help/help_border_left.png");
  const auto right = res.GetImage("Data/Graphics/Help/help_border_right.png");
  const auto bottom = res.GetImage("Data/Graphics/Help/help_border_bottom2.png");
  // The language guarantees at least one entry; a zero would divide below.
  const int32_t n = lang.HelpMenuItems > 0 ? lang.HelpMenuItems : 1;
  // The object outlives a visit, so the cursor is put back to the top.
  Cursor = 0;
  for (;;) {
    rend.SetClsColor16(4);
    ClearScreen();
    rend.DrawImg(top, 0, 0);
    rend.DrawImg(left, 0, 8);
    rend.DrawImg(right, 312, 8);
    rend.DrawImg(bottom, 8, 232);
    rend.DrawImg(items, 96, 16);
    rend.DrawImg(cursorPic, 48, static_cast<float>(56 + 24 * Cursor));
    if (KeyHitRepeat(KEY_UP, 20, 4)) {
      // Adding n keeps the remainder from going negative: with n = 6, up from 0 gives 5, not -1.
      Cursor = (n + Cursor - 1) % n;
    } else if (KeyHitRepeat(KEY_DOWN, 20, 4)) {
      Cursor = (n + Cursor + 1) % n;
    } else if (KeyHit(KEY_F1)) {
      ShowTextFile("help");
    } else if (KeyHit(KEY_ENTER)) {
      // The language may count more entries than the six EntryFile knows; Enter does nothing on
      // the rest.
      if (Cursor < 6) ShowTextFile(EntryFile(Cursor));
    } else if (KeyHit(KEY_ESCAPE)) {
      break;
    }
    rend.Refresh();
  }
  FlushKeys();
  FlushMouse();
  return 0;
}

void THelpMenuScreen::ShowTextFile(const std::string& path) {
  if (FileSize(path) == -1) return;
  TextView->LoadFile(path);
  TextView->ShowLoop(1);
}
