#pragma once
// The level editor's modal dialog for a level's size, title, tile set,
// background with its scrolling, and music. It knows nothing of levels: it
// offers the names found in the content folders, and its controls keep what
// was entered between openings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/widgets.h"

class TRenderer;

class TPropertiesMenu {
 public:
  virtual ~TPropertiesMenu() = default;

  // "[kein Hintergrund]" and the pictures of "Data/Graphics/Backgrounds/".
  virtual std::vector<std::string> GetBackgroundList();
  // The ".til" files of "Data/Tileset/" by name.
  virtual std::vector<std::string> GetTilesetList();
  // "[keine Musik]" and every file of "Data/Music/".
  virtual std::vector<std::string> GetMusicList();
  // Builds the controls and reads the lists, once.
  virtual void Init(TRenderer& renderer);
  virtual void Draw();
  // 1 when confirmed with "OK", 0 when cancelled ("Abbrechen" or Esc).
  virtual int32_t MenuLoop();

  int32_t TextColor = 0x000000;
  int32_t BackColor = 0xFCFCFC;
  int32_t X = 0, Y = 0;
  int32_t MenuPos = 0;  // focused control, 0 to 9
  TRenderer* Rend = nullptr;
  std::unique_ptr<TEdit> EditMapWidth, EditMapHeight, EditMapTitle;
  std::unique_ptr<TComboBox> ComboMapTileSet, ComboMapBackground, ComboMapBackgroundScrollX,
      ComboMapBackgroundScrollY, ComboMapMusic;
  std::unique_ptr<TButton> ButtonOK, ButtonCancel;
};

// The number at the start of a size text (0 for none); INT64_MAX for one
// too long to be a size.
int64_t SizeFromText(const std::string& text);
// A width or height the level file can hold: 1 to 4096.
bool LevelSizeValid(const std::string& text);

// Selects item index of a list and scrolls it into view; nothing for an index
// outside the list.
void SelectListItem(TListBox& box, int32_t index);
