// Drawing the level editor's map field, selectors, brush preview and the
// info layer's actors and markers.
#include <algorithm>
#include <cstdlib>

#include "editors/level_editor/map_editor.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "world/level/info.h"
#include "world/level/level_map.h"
#include "world/level/map_item_dictionary.h"

namespace {
// Laid under every field before its cells, so it shows wherever no cell is drawn.
constexpr int64_t kFieldColor = 0xFCA470;
// Collision ids 0 to 22 have a frame in ColPic; the drawing code leaves cells with a higher id
// unmarked.
constexpr int32_t kCollisionIcons = 23;

// Clamped to 1 because both sizes are used as divisors when counting the cells of a field.
int32_t TileW() { return std::max(GlobalConsts.TILE_WIDTH, 1); }
int32_t TileH() { return std::max(GlobalConsts.TILE_HEIGHT, 1); }
float F(int32_t v) { return static_cast<float>(v); }
}  // namespace

// Paints the visible cells back to front: background, main, foreground, info, then the collision
// icon. The layer being edited is drawn opaque and the others with Transparancy, so the alpha is
// set again before each image.
void TMapEditor::DrawMap() {
  Rend->SetColorValue(kFieldColor);
  Rend->DrawRec(F(MapPosX), F(MapPosY), F(MapFieldWidth), F(MapFieldHeight));
  Rend->SetColorValue(0xFFFFFF);
  const TTileSet* tiles = Level->FTileSet.get();
  auto alpha = [this](int32_t layer) { return layer == mode ? 1.0f : Transparancy; };
  // The division rounds down, so only whole cells are drawn: a field 330 pixels wide with 32-pixel
  // tiles gets 10 columns and keeps 10 pixels of plain fill.
  for (int32_t col = 0; col < MapFieldWidth / TileW(); ++col)
    for (int32_t row = 0; row < MapFieldHeight / TileH(); ++row) {
      const int32_t lx = col + MapCamX, ly = row + MapCamY;
      // Must come before the layers are indexed, since a level smaller than the field has no cells
      // here.
      if (!Level->InLevel(lx, ly)) continue;
      const std::size_t x = static_cast<std::size_t>(lx), y = static_cast<std::size_t>(ly);
      const float px = F(MapPosX + col * TileW()), py = F(MapPosY + row * TileH());
      if (tiles) {
        SetAlpha(alpha(0));
        Rend->DrawImg(tiles->TilePic, px, py, tiles->GetImageIndex(Level->BackgroundMap[x][y]));
        SetAlpha(alpha(1));
        Rend->DrawImg(tiles->TilePic, px, py, tiles->GetImageIndex(Level->LevelMap[x][y]));
        SetAlpha(alpha(2));
        Rend->DrawImg(tiles->TilePic, px, py, tiles->GetImageIndex(Level->LevelOverMap[x][y]));
      }
      SetAlpha(alpha(3));
      DrawMapItem(Level->InfoLayer[x][y], MapPosX + col * TileW(), MapPosY + row * TileH());
      if (DrawGrid) {
        const int32_t c = Level->GetCollisionID(lx, ly);
        // The icon takes the alpha of the main layer and so fades together with it.
        SetAlpha(alpha(1));
        if (c >= 0 && c < kCollisionIcons) Rend->DrawImg(ColPic, px, py, c);
      }
    }
  // Puts full opacity back, or whatever is drawn next would inherit the info layer's alpha.
  SetAlpha(1.0f);
}

void TMapEditor::DrawTileSelector() {
  Rend->SetColorValue(kFieldColor);
  Rend->DrawRec(F(ChipPosX), F(ChipPosY), F(ChipFieldWidth), F(ChipFieldHeight));
  Rend->SetColorValue(0xFFFFFF);
  const TTileSet* tiles = Level->FTileSet.get();
  // ChipCamY counts rows, not pixels: with 8 tiles per row and a camera of 3, the first tile shown
  // is 24. MouseOverChip and UpdateInput number the cells the same way, so the three must change
  // together.
  int32_t tile = ChipCamY * PerRow();
  for (int32_t row = 0; row < ChipFieldHeight / TileH(); ++row)
    for (int32_t col = 0; col < PerRow(); ++col, ++tile) {
      if (!tiles) continue;
      const float px = F(ChipPosX + col * TileW()), py = F(ChipPosY + row * TileH());
      Rend->DrawImg(tiles->TilePic, px, py, tiles->GetImageIndex(tile));
      const int32_t c = tiles->GetCollisionInfo(tile);
      if (DrawGrid && c < kCollisionIcons) Rend->DrawImg(ColPic, px, py, c);
    }
  // A one-pixel separator just right of the field, outside its own width.
  Rend->DrawRec(F(ChipPosX + ChipFieldWidth), F(ChipPosY), 1, F(ChipFieldHeight));
}

void TMapEditor::DrawObjectSelector() {
  Rend->SetColorValue(kFieldColor);
  Rend->DrawRec(F(ObjPosX), F(ObjPosY), F(ObjFieldWidth), F(ObjFieldHeight));
  Rend->SetColorValue(0xFFFFFF);
  // The running item number is handed to DrawMapItem as if it were an info value.
  int32_t item = ObjCamY * PerRow();
  for (int32_t row = 0; row < ObjFieldHeight / TileH(); ++row)
    for (int32_t col = 0; col < PerRow(); ++col, ++item)
      DrawMapItem(item, ObjPosX + col * TileW(), ObjPosY + row * TileH());
  Rend->DrawRec(F(ObjPosX + ObjFieldWidth), F(ObjPosY), 1, F(ObjFieldHeight));
}

// Kinds other than actor, target and level link draw nothing, so empty info cells leave the tiles
// below visible.
void TMapEditor::DrawMapItem(int32_t value, int32_t x, int32_t y) {
  const int32_t kind = InfoKind(value);
  if (kind == INFO_ACTOR) {
    // DrawImg draws nothing for a frame the picture does not have.
    Rend->DrawImg(Actors, F(x), F(y), MapItems->GetImageIndex(value));
    return;
  }
  if (kind != INFO_TARGET && kind != INFO_LEVELLINK) return;
  Rend->SetColor16(kind == INFO_TARGET ? 15 : 14);
  Rend->DrawRec(F(x), F(y), F(TileW()), F(TileH()));
  Rend->SetColor16(0);
  // Low 12 bits on the upper line, the next 12 on the lower: 0x00C01F shows 01F above 00C. In a
  // link the lower line is the level number that UpdateInput changes.
  DrawHexDigits(value & 0xFFF, x + 1, y, 3);
  DrawHexDigits((value >> 12) & 0xFFF, x + 1, y + static_cast<int32_t>(0.5 * TileH()), 3);
  // Callers set white once before their loops, so it has to be restored before the next image.
  Rend->SetColorValue(0xFFFFFF);
}

void TMapEditor::DrawHexDigits(int32_t value, int32_t x, int32_t y, uint8_t digits) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int32_t i = 0; i < digits; ++i) {
    // Digits are taken from the lowest upwards and placed from the right, 5 pixels apart: 0x01F
    // with 3 digits puts F at x + 10, 1 at x + 5 and 0 at x. From the ninth digit on the shift
    // would reach the width of the type, hence the plain 0.
    const int32_t digit = i < 8 ? static_cast<int32_t>((v >> (4 * i)) & 15) : 0;
    Rend->DrawImg(HexDigits, F(x + (digits - 1 - i) * 5), F(y), digit);
  }
}

// Shows either the frame of a selection being dragged or, with no drag, the brush at the mouse
// cell. UpdateInput sets DrawSelectFrame anew in each pass to choose between them.
void TMapEditor::DrawPreview() {
  if (DrawSelectFrame) {
    int32_t fx = ChipPosX, fy = ChipPosY, fw = ChipFieldWidth, fh = ChipFieldHeight, camX = 0, camY = ChipCamY;
    if (MouseOverObj()) {
      fx = ObjPosX, fy = ObjPosY, fw = ObjFieldWidth, fh = ObjFieldHeight, camY = ObjCamY;
    } else if (MouseOverMap()) {
      fx = MapPosX, fy = MapPosY, fw = MapFieldWidth, fh = MapFieldHeight, camX = MapCamX, camY = MapCamY;
    }
    Rend->SetViewPrt(F(fx), F(fy), F(fw), F(fh));
    // Selection corners include the camera offset, so it is subtracted to get cells of the field.
    // A drag may run up or left, hence the minimum: corners 7 and 4 with a camera of 2 give left 2
    // and width 4.
    const int32_t left = std::min(SelectX1, SelectX2) - camX, top = std::min(SelectY1, SelectY2) - camY;
    const int32_t w = std::abs(SelectX1 - SelectX2) + 1, h = std::abs(SelectY1 - SelectY2) + 1;
    const int32_t x0 = fx + left * TileW(), y0 = fy + top * TileH();
    Rend->DrawRec(F(x0), F(y0), 1, F(h * TileH()));
    Rend->DrawRec(F(x0), F(y0), F(w * TileW()), 1);
    Rend->DrawRec(F(x0 + w * TileW() - 1), F(y0), 1, F(h * TileH()));
    Rend->DrawRec(F(x0), F(y0 + h * TileH() - 1), F(w * TileW()), 1);
    // The whole window must be the viewport again before anything outside this field is drawn.
    Rend->SetViewPrt(0, 0, F(WinWidth), F(WinHeight));
    return;
  }
  const int32_t cx = MouseCellX(), cy = MouseCellY();
  // SArrayX is the brush width minus one, so cx + SArrayX is the last column covered: in a level
  // 64 wide, a brush of 3 columns fits at 61 but not at 62.
  if (!MouseOverMap() || cx + SArrayX >= Level->MapWidth || cy + SArrayY >= Level->MapHeight ||
      CurrentMouseX <= MapPosX || CurrentMouseY <= MapPosY)
    return;
  Rend->SetColor16(0);
  Rend->DrawTxt("X=" + std::to_string(cx) + "; Y=" + std::to_string(cy), 0, F(StatusPosY));
  Rend->SetColorValue(0xFFFFFF);
  SetAlpha(1.0f);
  const int32_t sx = MapPosX + (cx - MapCamX) * TileW(), sy = MapPosY + (cy - MapCamY) * TileH();
  const TTileSet* tiles = Level->FTileSet.get();
  for (int32_t i = 0; i <= SArrayX; ++i)
    for (int32_t j = 0; j <= SArrayY; ++j) {
      const int32_t v = SelectArray[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      const int32_t px = sx + i * TileW(), py = sy + j * TileH();
      // The same array holds info values in mode 3 and tile numbers in the other modes.
      if (mode == 3) DrawMapItem(v, px, py);
      else if (tiles) Rend->DrawImg(tiles->TilePic, F(px), F(py), tiles->GetImageIndex(v));
    }
}
