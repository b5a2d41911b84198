#pragma once
// The tile-set editor: makes a tile set from a sheet picture, opens a ".til"
// or tile-set INI file or imports a chip-set file, edits the set's and every
// tile's properties on one screen and saves the set as a ".til" file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editors/tile_editor/anim_editor.h"
#include "editors/tile_editor/tile_selector.h"
#include "engine/gui/widgets.h"
#include "world/level/tile_set.h"

class TImage;
class TRenderer;

class TTileEditor {
 public:
  // The edit screen's lines, in the order the cursor walks them. While the
  // current slot is empty only the lines up to LINE_ID are reachable.
  enum TEditLine : int32_t {
    LINE_IMAGEFILE,
    LINE_MAXTILE,
    LINE_EDGETILE,
    LINE_CURRENT,
    LINE_ID,
    LINE_COLLISION,
    LINE_INFRONT,
    LINE_TILETYPE,
    LINE_GROUP,
    LINE_TOGGLE,
    LINE_DELAY,
    LINE_IMAGES,
    LINE_COUNT,
  };

  // Opens its 640 x 480 window (not the user's graphics settings) with the
  // virtual screen of game.ini scaled to it.
  static std::unique_ptr<TTileEditor> Create();
  ~TTileEditor();

  // Start from a sheet picture: one empty slot, or one tile per sheet cell.
  // False when cancelled.
  bool NewTileSet();
  // The sheet's frames drawn once behind a progress bar.
  void PreloadPics();
  // A ".til" file or a tile-set INI file (after which the first save asks
  // for a name). False when cancelled or of another kind.
  bool OpenTileSet();
  // Writes the set, asking for a name when saveAs is set or none is known;
  // false when no name was given.
  bool Save(bool saveAs);
  // The set's and the current tile's values into the edit fields.
  void UpdateEdits();
  // The edit screen, until a quit item of its menu.
  void EditLoop();
  // A chip-set file (".tnx": one collision type per 16 x 16 cell of the PNG
  // picture of the same name, column by column) as a set of one tile per
  // cell, numbered row by row. False when cancelled or unreadable.
  bool ImportChipSet();
  // The start menu, until "Quit" or Esc.
  void MainLoop();

  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TTileSet> TileSet;
  TTilePtr CurrentTile;  // null while the current slot is empty
  std::unique_ptr<TImageSelector> ColSel;
  std::unique_ptr<TImageSelector> ImgSel;
  std::unique_ptr<TTileSelector> TileSel;
  std::unique_ptr<TAnimEditor> AnimEdit;
  std::vector<std::unique_ptr<TEdit>> Edits;  // ID, collision, in front, type, group, toggle partner, delay
  std::unique_ptr<TEdit> EditMaxTile, EditEdgeTile, EditImageFile;
  std::string Dir = "Data/Tileset/";
  std::string FileName;  // empty: the next save asks for a name
  int32_t TileBG = 0;
  std::shared_ptr<TImage> ColPic;  // the collision icons, loaded once
  int32_t CurrentNum = 0;          // the number of the tile shown
  int32_t Cursor = 0;              // a TEditLine

 private:
  TTileEditor() = default;
  void ShowWorking(const std::string& text);
  void SetUpEditScreen();
  void DrawEditScreen();
  void ShowTile(int32_t n);
  void EnterOnCursor();
  // The Esc menu; true when the edit screen is to be left.
  bool QuitMenu();
  void SetMaxTile();
  void SetTileID();
  // Slot n exists afterwards: an empty set grows to hold it.
  void MakeRoomFor(int32_t n);
};
