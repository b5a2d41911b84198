#pragma once
// Full-screen grid pickers of the tile-set editor: a grid of tile-sized cells
// under a caption, a help line below, moved through with the arrow and page
// keys. Enter picks the selected item, Esc cancels. Subclasses say what a
// cell shows.
#include <cstdint>
#include <memory>
#include <string>

class TImage;
class TRenderer;
class TTileSet;

class TAbstractTileSelector {
 public:
  virtual ~TAbstractTileSelector() = default;

  // Draws item n with its top-left corner at (x, y).
  virtual void DrawTile(int32_t n, float x, float y) = 0;
  // Lays the grid out on the renderer's virtual screen: centred, whole cells,
  // 10 pixels below the top and 10 above the help line's strip.
  virtual void Init(TRenderer& renderer);
  virtual void DrawScreen();
  // The modal loop, started with item start selected: the chosen item on
  // Enter, -1 on Esc.
  virtual int32_t SelTile(int32_t start);

  TRenderer* Rend = nullptr;
  int32_t TileBG = 0;
  int32_t TileCount = 0;  // items 0 to TileCount - 1
  int32_t TileNum = 0;    // the selected item
  int32_t PosX = 0, PosY = 0;
  int32_t Width = 0, Height = 0;
  int32_t OffY = 0;  // first row shown
  uint8_t TilesPerRow = 0;
  uint8_t RowsPerScreen = 0;
  std::string Caption;
  std::string Status;

 protected:
  // Keys of a subclass, tested after the movement keys and before Enter and
  // Esc; true when one fired.
  virtual bool MoreKeys() { return false; }
  bool ValidItem(int32_t n) const { return n >= 0 && n < TileCount; }

 private:
  // One row or item back or on, clamped to the list; the view follows by a row.
  void StepBack(int32_t by);
  void StepOn(int32_t by);
};

// The frames of a picture.
class TImageSelector : public TAbstractTileSelector {
 public:
  void DrawTile(int32_t n, float x, float y) override;

  std::shared_ptr<TImage> Image;
};

// The tiles of a tile set, by their first image, with their collision icon
// over them while DrawGrid is on; "nil" for a number without a drawable tile.
class TTileSelector : public TAbstractTileSelector {
 public:
  void DrawTile(int32_t n, float x, float y) override;

  const TTileSet* TileSet = nullptr;
  std::shared_ptr<TImage> ColPic;
  bool DrawGrid = false;
};
