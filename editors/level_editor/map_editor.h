#pragma once
// The level editor: one level's four layers edited with tile and actor
// brushes in its own window (scale 1, window pixels), the level-properties
// dialog, saving, and the export of the whole level as one picture.
#include <cstdint>
#include <memory>
#include <string>

#include "world/level/level.h"

class TImage;
class TMapItemDictionary;
class TPixmap;
class TPropertiesMenu;
class TRenderer;
class TLevelMap;

// A brush: values indexed [x][y].
using TBrush = TLayer;

class TMapEditor {
 public:
  // Opens the editor's window (EDIT_MAPEDIT_WINWIDTH x EDIT_MAPEDIT_WINHEIGHT)
  // and loads what it draws with; "log.txt" starts afresh as the last step.
  static std::unique_ptr<TMapEditor> Create();
  virtual ~TMapEditor();

  // Level to dialog and dialog to level.
  virtual void Level2Properties();
  virtual void Properties2Level();
  // Asks for a level file and loads it; false when the dialog is cancelled.
  virtual bool LoadLevel();
  // The start menu until "Quit"; returns 0.
  virtual int32_t MainLoop();
  // Asks for a name when saveAs or none is known; false when that is cancelled.
  virtual bool SaveLevel(bool saveAs);
  // Bits of the layers to write: all four, or with EDIT_OPTIMIZEMAPS only
  // those holding a non-zero cell.
  virtual uint8_t LayersUsed();
  virtual void InitEditor();
  // Edits the level until a quit item of the Esc menu is chosen.
  virtual void EditLoop();
  // The last `digits` characters of the 8-digit upper-case hexadecimal form.
  virtual std::string HexEx(int32_t value, int32_t digits);
  // A level from the properties dialog, its main layer ringed with EdgeTile;
  // false when the dialog is cancelled.
  virtual bool NewLevel();
  virtual bool MouseOverMap();
  virtual bool MouseOverChip();
  virtual bool MouseOverObj();
  // One pass of input; true when the screen is to be redrawn.
  virtual bool UpdateInput();
  // New size for every layer, keeping the overlapping cells.
  virtual void ResizeMap(int32_t width, int32_t height);
  virtual void DrawMap();
  virtual void DrawTileSelector();
  virtual void DrawObjectSelector();
  // Stamps the brush at the mouse cell, or beeps when it does not fit.
  virtual void PlaceTiles();
  virtual void DrawPreview();
  // One info value as one cell: an actor picture or a marker box.
  virtual void DrawMapItem(int32_t value, int32_t x, int32_t y);
  virtual void DrawHexDigits(int32_t value, int32_t x, int32_t y, uint8_t digits);
  virtual void Beep();
  virtual void PreloadPics();
  // Asks for a file name and writes the level's picture there.
  virtual void SaveLevelPNG();
  // The level without its two-cell border, one cell at a time through the
  // screen; null for a level of fewer than 5 columns or rows, or when the
  // picture cannot be made.
  virtual std::shared_ptr<TPixmap> LevelToPixmap();

  // The layer of mode (0 background, 1 main, 2 foreground, 3 info).
  TLayer& CurrentLayer();
  // The level cell under the mouse in the map field.
  int32_t MouseCellX() const;
  int32_t MouseCellY() const;
  // Cells per selector row.
  uint8_t PerRow() const;

  int32_t WinWidth = 800;
  int32_t WinHeight = 600;
  int32_t MapCamX = 0, MapCamY = 0;
  int32_t MapFieldWidth = 0, MapFieldHeight = 0;
  int32_t MapPosX = 0, MapPosY = 0;
  int32_t ChipCamY = 0;
  int32_t ChipFieldWidth = 0, ChipFieldHeight = 0;
  int32_t ChipPosX = 0, ChipPosY = 0;
  int32_t ObjCamY = 0;
  int32_t ObjFieldWidth = 0, ObjFieldHeight = 0;
  int32_t ObjPosX = 0, ObjPosY = 0;
  int32_t StatusPosY = 0;
  uint8_t StatusHeight = 0;
  std::unique_ptr<TLevelMap> Level;
  std::shared_ptr<TImage> ColPic;
  std::shared_ptr<TImage> Actors;
  std::shared_ptr<TImage> HexDigits;
  int32_t SelectX1 = 0, SelectX2 = 0, SelectY1 = 0, SelectY2 = 0;
  TBrush SelectArray;
  int32_t SArrayX = 0, SArrayY = 0;
  TBrush TileSelectArray;
  int32_t TSArrayX = 0, TSArrayY = 0;
  TBrush ObjSelectArray;
  int32_t OSArrayX = 0, OSArrayY = 0;
  uint8_t SelectField = 0;  // 1 map field, 2 tile selector, 3 object selector
  int32_t mode = 0;         // current layer
  int32_t ActorIDCount = 0;
  std::string Name;  // the level file; "" until opened or saved under a name
  std::string url;   // the last answer of the open dialog
  bool DrawGrid = true;
  bool DrawSelectFrame = false;
  float Transparancy = 0.5f;
  int32_t CurrentMouseX = 0, CurrentMouseY = 0;
  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TPropertiesMenu> PropertiesMenu;
  std::unique_ptr<TMapItemDictionary> MapItems;

 protected:
  TMapEditor();
};

// Registers "incbin/hexdigits.png", the 16 digit glyphs of 5 x 8.
void RegisterMapEditorData();
