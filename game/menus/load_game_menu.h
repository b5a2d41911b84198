#pragma once
// The six save slots, for loading and (TSaveGameMenu) for saving under a
// typed title.
#include <cstdint>
#include <string>

#include "game/menus/wrist_menu_screen.h"
#include "game/session/save_file.h"

class TMainMenu;

inline constexpr int32_t kSaveSlots = 6;

// The save's title, the file's first field (a big-endian length and as many
// bytes); "" when the file is missing, or its length field does not fit the
// bytes the file holds.
std::string ReadSaveTitle(const std::string& path);

class TLoadGameMenu : public TWristMenuScreen {
 public:
  // The slots, framed; the selected one blinks instead of an icon.
  void Draw(int32_t gray) override;
  // Returns 0.
  int32_t MenuLoop() override;
  // MenuItems = the six titles.
  void ReadSlotList();
  // Slot i's text box in virtual pixels, inside its frame: the title is
  // clipped to it and edited in it, so an old title never shows beside the
  // one being typed.
  struct TBox {
    int32_t X, Y, W, H;
  };
  TBox SlotTextBox(int32_t i) const;

  TMainMenu* Main = nullptr;
};

class TSaveGameMenu : public TLoadGameMenu {
 public:
  // Returns 0.
  int32_t MenuLoop() override;
};
