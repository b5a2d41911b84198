/*
 * Lists the save slots by title and loads the chosen one. ReadSlotList fills MenuItems from the
 * files when the menu opens, with the slot number as index, so MenuPos serves directly for
 * SaveSlotPath and LoadGame. Main must be set before MenuLoop, which loads and plays the level
 * through it.
 */
#include "game/menus/load_game_menu.h"

#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/settings.h"
#include "game/menus/main_menu.h"
#include "game/menus/wrist_menu.h"
#include "game/session/game.h"
#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/stream.h"
#include "world/level/length_string.h"

namespace {
float F(int32_t v) { return static_cast<float>(v); }
}  // namespace

std::string ReadSaveTitle(const std::string& path) {
  if (GetFileType(path) != 1) return "";
  TStreamPtr file = BigEndianStream(ReadFile(path));
  if (!file) return "";
  // A damaged or foreign file: a length that does not fit is no title.
  std::string title;
  if (!ReadLengthString(file, title)) title.clear();
  file->Close();
  return title;
}

void TLoadGameMenu::ReadSlotList() {
  MenuItems.assign(kSaveSlots, "");
  for (int32_t s = 0; s < kSaveSlots; ++s) MenuItems[static_cast<std::size_t>(s)] = ReadSaveTitle(SaveSlotPath(s));
}

// Slots are 11 pixels apart and the box is 8 high: slot 2 starts at WinY + 15 + 22 = WinY + 37.
TLoadGameMenu::TBox TLoadGameMenu::SlotTextBox(int32_t i) const {
  const TWristMenu& p = *Parent;
  return {p.WinX + 7, p.WinY + 15 + 11 * i, p.WinW - 14, 8};
}

void TLoadGameMenu::Draw(int32_t gray) {
  Parent->DrawBackground();
  const int64_t saved = Rend->GetColorValue();
  SetImageFont(Rend->FontMENU);
  const TWristMenu& p = *Parent;
  const TLanguage& lang = *p.Settings->Language;
  for (int32_t i = 0; i < static_cast<int32_t>(MenuItems.size()); ++i) {
    const bool selected = i == MenuPos;
    const float y = F(p.WinY + 15 + 11 * i);
    // Only the frame blinks with AnimState; the selected title keeps its colour.
    Rend->SetColor16(selected && AnimState == 1 ? p.WinSelTextColor : p.WinTextColor);
    Rend->DrawRec(F(p.WinX + 5), y - 1, F(p.WinW - 10), 10);
    // Filling one pixel further in on each side leaves the first rectangle visible as a frame.
    Rend->SetColor16(p.WinBackColor);
    Rend->DrawRec(F(p.WinX + 6), y, F(p.WinW - 12), 8);
    Rend->SetColor16(selected ? p.WinSelTextColor : p.WinTextColor);
    const TBox box = SlotTextBox(i);
    // Scoped to one pass of the loop, so the clipping ends before the next slot's frame is drawn.
    TSavedViewport keepViewport;
    Rend->SetViewPrt(F(box.X), F(box.Y), F(box.W), F(box.H));
    const std::string& title = MenuItems[static_cast<std::size_t>(i)];
    if (title.empty())
      Rend->DrawTxt(lang.MsgEmpty, F(p.WinX + (p.WinW - TextWidth(lang.MsgEmpty)) / 2), y);
    else
      Rend->DrawTxt(title, F(box.X), y);
  }
  DrawHints(false);
  DrawFrameAndTitle();
  SetImageFont(Rend->FontDEF);
  Rend->SetColorValue(saved);
  if (gray != 0) {
    Rend->SetColor16(p.WinBackColor);
    Rend->DrawImg(p.GrayGrid, F(p.WinX), F(p.WinY));
    Rend->SetColorValue(saved);
  }
}

int32_t TLoadGameMenu::MenuLoop() {
  ReadSlotList();
  TMenuFrame frame(*this, kSaveSlots, true);
  for (;;) {
    const int32_t key = frame.Input();
    if (key == 27) return 0;
    if (key == 112) frame.RunHelp();
    // Enter goes by the file, not by the title, and does nothing on a slot without one.
    if (key == 13 && GetFileType(SaveSlotPath(MenuPos)) == 1) {
      // The greyed menu stays on screen while the game loads.
      Draw(1);
      Rend->Refresh();
      Draw(1);
      Main->Game->LoadGame(MenuPos);
      // Play starts only if a level is held after the load; the menu closes either way.
      if (Main->LevelHeld()) Main->PlayGame();
      return 0;
    }
    frame.End();
  }
}
