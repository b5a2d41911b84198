/*
 * Lets the user pick a slot, edit its name and save the game under that slot's index. Esc in the
 * list leaves without saving, and so does any way of closing the editor but Enter, which goes back
 * to the list.
 */
#include "engine/gui/widgets.h"
#include "engine/screen/renderer.h"
#include "game/menus/load_game_menu.h"
#include "game/menus/main_menu.h"
#include "game/menus/wrist_menu.h"
#include "game/session/game.h"
#include "platform/font.h"

int32_t TSaveGameMenu::MenuLoop() {
  ReadSlotList();
  TMenuFrame frame(*this, kSaveSlots, true);
  for (;;) {
    const int32_t key = frame.Input();
    if (key == 27) return 0;
    if (key == 112) frame.RunHelp();
    if (key == 13) {
      AnimState = 1;
      Draw(0);
      const TWristMenu& p = *Parent;
      const TBox box = SlotTextBox(MenuPos);
      std::unique_ptr<TEdit> edit =
          TEdit::Create(box.X, box.Y, box.W, box.H, static_cast<int32_t>(Rend->PaletteColor(p.WinSelTextColor)),
                        static_cast<int32_t>(Rend->PaletteColor(p.WinBackColor)), *Rend);
      edit->Text = MenuItems[static_cast<std::size_t>(MenuPos)];  // "" for an empty slot
      // Draw ended with the default font, so the menu font is selected again for the editor.
      SetImageFont(Rend->FontMENU);
      const int32_t closed = edit->EditText();
      SetImageFont(Rend->FontDEF);
      if (closed == 13) {
        Draw(1);
        Rend->Refresh();
        Draw(1);
        Main->Game->SaveGame(edit->Text, MenuPos);
        return 0;
      }
    }
    frame.End();
  }
}
