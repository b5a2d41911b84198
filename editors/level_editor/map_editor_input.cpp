// The level editor's input pass: painting, selecting brushes, markers,
// scrolling and the layer keys.
#include <algorithm>
#include <cstdlib>

#include "editors/level_editor/map_editor.h"
#include "editors/level_editor/properties_menu.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/input.h"
#include "platform/system.h"
#include "world/level/info.h"
#include "world/level/level_map.h"
#include "world/level/map_item_dictionary.h"

namespace {
int32_t TileW() { return std::max(GlobalConsts.TILE_WIDTH, 1); }
int32_t TileH() { return std::max(GlobalConsts.TILE_HEIGHT, 1); }

// A cell of a layer; cells outside it read as 0.
int32_t CellOf(const TLayer& layer, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= layer.size()) return 0;
  const auto& column = layer[static_cast<std::size_t>(x)];
  // Each column is checked against its own length, so the read stays inside even if columns
  // differ.
  return static_cast<std::size_t>(y) < column.size() ? column[static_cast<std::size_t>(y)] : 0;
}

// sx and sy are extents minus one, so 0 and 0 mean one cell. The empty tests protect brush[0][0]
// while no brush has been picked yet.
bool IsSingle(int32_t sx, int32_t sy, const TBrush& brush, int32_t kind) {
  return sx == 0 && sy == 0 && !brush.empty() && !brush[0].empty() && InfoKind(brush[0][0]) == kind;
}
}  // namespace

// Meaningful only with the mouse inside the field: division truncates towards zero, so a point
// slightly left of the field still yields the first visible column. With MapPosX 100, 32-pixel
// tiles and camera 10, mouse x 170 gives 2 + 10 = 12.
int32_t TMapEditor::MouseCellX() const { return (CurrentMouseX - MapPosX) / TileW() + MapCamX; }
int32_t TMapEditor::MouseCellY() const { return (CurrentMouseY - MapPosY) / TileH() + MapCamY; }

bool TMapEditor::MouseOverMap() {
  if (CurrentMouseX < MapPosX || CurrentMouseX >= MapPosX + MapFieldWidth || CurrentMouseY < MapPosY ||
      CurrentMouseY >= MapPosY + MapFieldHeight)
    return false;
  // The field can be larger than the level, so being inside its rectangle is not enough.
  return MouseCellX() < Level->MapWidth && MouseCellY() < Level->MapHeight;
}

// Needs a mode below 3, while MouseOverObj needs 3, so the two are never true together and the
// selectors may share screen space.
bool TMapEditor::MouseOverChip() {
  if (mode >= 3 || !Level->FTileSet) return false;
  if (CurrentMouseX < ChipPosX || CurrentMouseX >= ChipPosX + ChipFieldWidth || CurrentMouseY < ChipPosY ||
      CurrentMouseY >= ChipPosY + ChipFieldHeight)
    return false;
  const int32_t tile = (CurrentMouseX - ChipPosX) / TileW() + ((CurrentMouseY - ChipPosY) / TileH() + ChipCamY) * PerRow();
  // MaxTile is itself a valid tile, whereas ActorIDCount in MouseOverObj is a count and is
  // excluded.
  return tile <= Level->FTileSet->MaxTile;
}

bool TMapEditor::MouseOverObj() {
  if (mode < 3) return false;
  if (CurrentMouseX < ObjPosX || CurrentMouseX >= ObjPosX + ObjFieldWidth || CurrentMouseY < ObjPosY ||
      CurrentMouseY >= ObjPosY + ObjFieldHeight)
    return false;
  const int32_t item = (CurrentMouseX - ObjPosX) / TileW() + ((CurrentMouseY - ObjPosY) / TileH() + ObjCamY) * PerRow();
  return item < ActorIDCount;
}

// SelectX1 and SelectY1 of -1 mean that no drag is running. The first pass with button 2 down sets
// them, later passes move SelectX2 and SelectY2, and the first pass after release turns the
// rectangle into the brush.
bool TMapEditor::UpdateInput() {
  bool redraw = false;
  CurrentMouseX = Rend->GetMouseX();
  CurrentMouseY = Rend->GetMouseY();
  DrawSelectFrame = false;

  // Runs in each pass while the button is held, so dragging paints continuously.
  if (MouseDown(1) && MouseOverMap()) {
    PlaceTiles();
    redraw = true;
  }

  if (MouseDown(2)) {
    DrawSelectFrame = true;
    redraw = true;
    const bool overObj = MouseOverObj();
    if (overObj || MouseOverChip()) {
      const int32_t posX = overObj ? ObjPosX : ChipPosX, posY = overObj ? ObjPosY : ChipPosY;
      SelectX2 = (CurrentMouseX - posX) / TileW();
      SelectY2 = (CurrentMouseY - posY) / TileH() + (overObj ? ObjCamY : ChipCamY);
      // SelectField records where the drag began, so that entering another field can be noticed.
      if (SelectX1 == -1 && SelectY1 == -1) {
        SelectX1 = SelectX2;
        SelectY1 = SelectY2;
        SelectField = mode == 3 ? 3 : 2;
      }
      // A drag that began elsewhere only follows the mouse here.
      if ((mode < 3 && SelectField != 2) || (mode == 3 && SelectField != 3)) {
        // The start moves along with the end, so letting go here picks just the one cell under the
        // mouse.
        SelectX1 = SelectX2;
        SelectY1 = SelectY2;
        DrawSelectFrame = false;
      }
    } else if (MouseOverMap()) {
      if (SelectX1 == -1 && SelectY1 == -1) {
        SelectField = 1;
        SelectX1 = MouseCellX();
        SelectY1 = MouseCellY();
        // With a single target marker as brush, the click aims the marker at this cell instead of
        // selecting. Shift moves the aim to the corner of the tile group, first left along the
        // row, then up: in a group over columns 10 to 12 and rows 5 to 6, a click on (12, 6) gives
        // (10, 5).
        if (mode == 3 && IsSingle(SArrayX, SArrayY, SelectArray, INFO_TARGET)) {
          const uint8_t group = Level->GetTileGroup(SelectX1, SelectY1);
          if ((KeyDown(KEY_LSHIFT) || KeyDown(KEY_RSHIFT)) && group != 0) {
            while (Level->GetTileGroup(SelectX1 - 1, SelectY1) == group) --SelectX1;
            while (Level->GetTileGroup(SelectX1, SelectY1 - 1) == group) --SelectY1;
          }
          SelectArray[0][0] = MakeTargetInfo(SelectX1, SelectY1);
          // Ends the drag at once, so the release does not replace the marker. While the button
          // stays down, the next pass aims again.
          SelectX1 = SelectY1 = -1;
          DrawSelectFrame = false;
        }
      }
      SelectX2 = MouseCellX();
      SelectY2 = MouseCellY();
      // A drag from a selector is dropped on entering the map; if the button is still held, the
      // next pass starts a new one here.
      if (SelectField != 1) {
        SelectX1 = SelectY1 = -1;
        DrawSelectFrame = false;
      }
    }
  } else if (SelectX1 != -1 && SelectY1 != -1) {
    // Extents are stored minus one: columns 4 to 7 give SArrayX 3 and an array of 4 columns. The
    // corners are put in order only afterwards, since the loops below count up from SelectX1 and
    // SelectY1.
    SArrayX = std::abs(SelectX2 - SelectX1);
    SArrayY = std::abs(SelectY2 - SelectY1);
    SelectX1 = std::min(SelectX1, SelectX2);
    SelectY1 = std::min(SelectY1, SelectY2);
    SelectArray = TBrush(static_cast<std::size_t>(SArrayX) + 1, std::vector<int32_t>(static_cast<std::size_t>(SArrayY) + 1, 0));
    // The field under the mouse at release decides how the cells are read. Released outside all
    // three, the brush keeps the dragged size but holds only zeros.
    const bool overChip = MouseOverChip();
    const bool overObj = !overChip && MouseOverObj();
    const bool overMap = !overChip && !overObj && MouseOverMap();
    const TLayer& layer = CurrentLayer();
    for (int32_t i = 0; i <= SArrayX; ++i)
      for (int32_t j = 0; j <= SArrayY; ++j) {
        int32_t& v = SelectArray[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        // Matches the numbering of the selectors, as SelectY1 already includes the camera row:
        // with 8 per row, column 3 of row 3 is 27.
        const int32_t number = (SelectX1 + i) + PerRow() * (SelectY1 + j);
        if (overChip) {
          v = number;
        } else if (overObj) {
          const int32_t raw = MapItems->GetRawData(number);
          v = InfoKind(raw) != 0 ? raw : number;  // marker templates give their value
        } else if (overMap) {
          v = CellOf(layer, SelectX1 + i, SelectY1 + j);
        }
      }
    SelectX1 = SelectY1 = -1;
    redraw = true;
  }

  const bool up = KeyHitRepeat(KEY_NUMADD, 20, 4), down = KeyHitRepeat(KEY_NUMSUBTRACT, 20, 4);
  if ((up || down) && mode == 3 && IsSingle(SArrayX, SArrayY, SelectArray, INFO_LEVELLINK)) {
    int32_t& v = SelectArray[0][0];
    int32_t n = LinkLevel(v);
    // The level number wraps within 12 bits: 0xFFF goes up to 0, and 0 goes down to 0xFFF. Only
    // bits 12 to 23 of the marker are replaced, the rest is kept.
    if (up) n = (n + 1) & 0xFFF;
    if (down) n = (n - 1) & 0xFFF;
    v = static_cast<int32_t>((static_cast<uint32_t>(v) & ~0xFFF000u) | static_cast<uint32_t>(n) << 12);
    redraw = true;
  }

  const int32_t camX = MapCamX, camY = MapCamY;
  // Stops when the last column is in view: 64 columns in a field of 20 end at camera 44. A level
  // narrower than the field never scrolls this way.
  if (KeyDown(KEY_RIGHT) && MapCamX < Level->MapWidth - MapFieldWidth / TileW()) ++MapCamX;
  if (KeyDown(KEY_DOWN) && MapCamY < Level->MapHeight - MapFieldHeight / TileH()) ++MapCamY;
  if (KeyDown(KEY_LEFT) && MapCamX > 0) --MapCamX;
  if (KeyDown(KEY_UP) && MapCamY > 0) --MapCamY;
  if (camX != MapCamX || camY != MapCamY) redraw = true;

  const int32_t perRow = std::max<int32_t>(PerRow(), 1);
  if (KeyDown(KEY_PAGEDOWN)) {
    if (mode < 3) {
      const int32_t maxTile = Level->FTileSet ? Level->FTileSet->MaxTile : 0;
      // Steps first and takes the step back if it went too far: MaxTile 99 with 8 per row makes 13
      // rows, so a field of 10 rows stops at camera 3.
      if (++ChipCamY + ChipFieldHeight / TileH() > maxTile / perRow + 1) --ChipCamY;
    } else if (++ObjCamY + ObjFieldHeight / TileH() > ActorIDCount / perRow + 1) {
      --ObjCamY;
    }
    redraw = true;
  }
  if (KeyDown(KEY_PAGEUP)) {
    int32_t& cam = mode < 3 ? ChipCamY : ObjCamY;
    if (cam > 0) --cam;
    redraw = true;
  }

  if (KeyHit(KEY_Z)) {
    DrawGrid = !DrawGrid;
    redraw = true;
  }
  if (KeyHit('T')) {
    // Cycles 0.5, 1, 0 and back to 0.5; the margins avoid comparing floats for equality.
    if (Transparancy < 0.01f) Transparancy = 0.5f;
    else if (Transparancy < 0.51f) Transparancy = 1.0f;
    else Transparancy = 0.0f;
    redraw = true;
  }

  for (int32_t key = KEY_F(2); key <= KEY_F(5); ++key) {
    if (!KeyHit(key)) continue;
    const int32_t newMode = key - KEY_F(2);
    // The three tile layers share one brush and the info layer has its own, because tile numbers
    // and info values cannot stand in for each other. Switching among F2 to F4 therefore keeps the
    // brush.
    if (newMode < 3 && mode == 3) {
      ObjSelectArray = SelectArray, OSArrayX = SArrayX, OSArrayY = SArrayY;
      SelectArray = TileSelectArray, SArrayX = TSArrayX, SArrayY = TSArrayY;
    } else if (newMode == 3 && mode < 3) {
      TileSelectArray = SelectArray, TSArrayX = SArrayX, TSArrayY = SArrayY;
      SelectArray = ObjSelectArray, SArrayX = OSArrayX, SArrayY = OSArrayY;
    }
    mode = newMode;
    return true;
  }

  if (KeyHit(KEY_F(9))) {
    if (PropertiesMenu->MenuLoop() != 0) {
      // MenuLoop confirms only sizes from 1 to 4096, so the casts lose nothing. A cancelled dialog
      // still asks for a redraw, having drawn over the editor's screen.
      ResizeMap(static_cast<int32_t>(SizeFromText(PropertiesMenu->EditMapWidth->Text)),
                static_cast<int32_t>(SizeFromText(PropertiesMenu->EditMapHeight->Text)));
      Properties2Level();
    }
    return true;
  }
  return redraw;
}

void TMapEditor::PlaceTiles() {
  const int32_t cx = MouseCellX(), cy = MouseCellY();
  // The whole brush must fit; nothing is placed in part, and the check also keeps the writes below
  // inside the layer. Zero cells of the brush overwrite the level like any others.
  if (!MouseOverMap() || cx + SArrayX >= Level->MapWidth || cy + SArrayY >= Level->MapHeight) {
    Beep();
    return;
  }
  TLayer& layer = CurrentLayer();
  for (int32_t i = 0; i <= SArrayX; ++i)
    for (int32_t j = 0; j <= SArrayY; ++j)
      layer[static_cast<std::size_t>(cx + i)][static_cast<std::size_t>(cy + j)] =
          SelectArray[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

void TMapEditor::Beep() {
  ShowNotice("Level-Grenzen einhalten!");
  // Drops the mouse input gathered around the notice, so that the same press does not lead
  // straight to another one.
  FlushMouse();
}
