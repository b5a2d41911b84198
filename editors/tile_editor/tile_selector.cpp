/*
 * Shows a scrolling grid of items and lets the user pick one by keyboard. SelTile runs the loop:
 * it draws the screen, reads one key, moves TileNum and adjusts OffY, the first visible row, so
 * that the selection stays in view. Derived classes supply the picture of a cell through DrawTile
 * and may add keys through MoreKeys. Init has to run before SelTile, as it sets the renderer and
 * the grid's measures.
 */
#include "editors/tile_editor/tile_selector.h"

#include <algorithm>

#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "world/level/tile_set.h"

namespace {
constexpr int32_t kCollisionTypes = 23;
}

void TAbstractTileSelector::Init(TRenderer& renderer) {
  const int32_t tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  Rend = &renderer;
  PosY = 10;
  Width = 288;
  Height = static_cast<int32_t>(renderer.Height - 20);
  // Only whole tiles fit the grid: 288 pixels hold 18 tiles of 16, while tiles of 20 reduce the
  // width to 280 for 14. The position is worked out afterwards so that the reduced grid is
  // centred.
  Width -= Width % tw;
  Height -= Height % th;
  PosX = static_cast<int32_t>((renderer.Width - static_cast<float>(Width)) / 2);
  TilesPerRow = static_cast<uint8_t>(Width / tw);
  RowsPerScreen = static_cast<uint8_t>(Height / th);
  TileBG = 0xFCA470;
}

void TAbstractTileSelector::DrawScreen() {
  const float tw = static_cast<float>(GlobalConsts.TILE_WIDTH), th = static_cast<float>(GlobalConsts.TILE_HEIGHT);
  Rend->SetClsColor16(15);
  ClearScreen();
  Rend->SetColor16(0);
  Rend->DrawTxtCentered(Caption, 0);
  const float statusY = static_cast<float>(PosY + Height);
  Rend->DrawTxtRect(Status, 0, statusY, Rend->Width, Rend->Height - statusY, 1, 1);
  // Drawn one pixel larger all round and then covered by the background, which leaves a thin
  // frame.
  Rend->DrawRec(static_cast<float>(PosX - 1), static_cast<float>(PosY - 1), static_cast<float>(Width + 2),
                static_cast<float>(Height + 2));
  Rend->SetColorValue(TileBG);
  Rend->DrawRec(static_cast<float>(PosX), static_cast<float>(PosY), static_cast<float>(Width),
                static_cast<float>(Height));
  Rend->SetColorValue(0xFFFFFF);
  // Without a valid selection, as in an empty list, only the empty grid is shown.
  if (!ValidItem(TileNum)) return;
  for (int32_t r = 0; r < RowsPerScreen; ++r)
    for (int32_t c = 0; c < TilesPerRow; ++c) {
      // Turns a cell on the screen into an item number: with 18 per row and OffY 2, column 4 of
      // row 1 is 4 + 3 * 18 = 58.
      const int32_t n = c + (r + OffY) * TilesPerRow;
      const float x = static_cast<float>(PosX) + static_cast<float>(c) * tw;
      const float y = static_cast<float>(PosY) + static_cast<float>(r) * th;
      // Also called for cells past the last item, so each DrawTile has to check the number itself.
      DrawTile(n, x, y);
      if (n != TileNum) continue;
      // The four edges come after the tile so that the outline lies on top of it.
      Rend->DrawRec(x, y, tw, 1);
      Rend->DrawRec(x, y + th - 1, tw, 1);
      Rend->DrawRec(x, y, 1, th);
      Rend->DrawRec(x + tw - 1, y, 1, th);
    }
}

// One row of scrolling is enough because callers step by a single item or a single row; a larger
// step would need the loops that the page keys use.
void TAbstractTileSelector::StepBack(int32_t by) {
  TileNum = std::max(0, TileNum - by);
  if (TileNum < OffY * TilesPerRow) --OffY;
}

void TAbstractTileSelector::StepOn(int32_t by) {
  // Down from the last row but one may stop at the last item instead of the cell straight below.
  TileNum = std::min(TileCount - 1, TileNum + by);
  if (TileNum >= (OffY + RowsPerScreen) * TilesPerRow) ++OffY;
}

int32_t TAbstractTileSelector::SelTile(int32_t start) {
  const int32_t perRow = std::max<int32_t>(TilesPerRow, 1);
  // One row less than the screen, so a row stays visible across a page jump: 18 per row and 13
  // rows give 216.
  const int32_t page = perRow * (RowsPerScreen - 1);
  // The row of the start item becomes the top one.
  OffY = start / perRow;
  TileNum = start;
  // MoreKeys is asked after the movement keys but before Enter and Esc. When it returns true the
  // key counts as used, and the empty branch simply leads to the next redraw.
  for (;;) {
    DrawScreen();
    if (KeyHitRepeat(KEY_UP)) {
      StepBack(perRow);
    } else if (KeyHitRepeat(KEY_LEFT)) {
      StepBack(1);
    } else if (KeyHitRepeat(KEY_PAGEUP)) {
      // A page can cross several rows, so OffY is moved until the selection is visible again.
      TileNum = std::max(0, TileNum - page);
      while (TileNum < OffY * perRow) --OffY;
    } else if (KeyHitRepeat(KEY_DOWN)) {
      StepOn(perRow);
    } else if (KeyHitRepeat(KEY_RIGHT)) {
      StepOn(1);
    } else if (KeyHitRepeat(KEY_PAGEDOWN)) {
      TileNum = std::min(TileCount - 1, TileNum + page);
      while (TileNum >= (OffY + RowsPerScreen) * perRow) ++OffY;
    } else if (MoreKeys()) {
    } else if (KeyHit(KEY_ENTER)) {
      return TileNum;
    } else if (KeyHit(KEY_ESCAPE)) {
      return -1;
    }
    Rend->Refresh();
  }
}

void TImageSelector::DrawTile(int32_t n, float x, float y) {
  if (ValidItem(n) && Image) Rend->DrawImg(Image, x, y, n);
}

void TTileSelector::DrawTile(int32_t n, float x, float y) {
  if (!ValidItem(n) || !TileSet || !TileSet->TilePic) return;
  const TTile* tile = TileSet->GetTile(n);
  // Stands for the tile by its first frame. An empty slot, a tile without frames or a first frame
  // outside the sheet gets "nil" instead, and can still be selected.
  if (tile && !tile->ImageIndex.empty() && tile->ImageIndex[0] >= 0 && tile->ImageIndex[0] < TileSet->TileCells) {
    Rend->DrawImg(TileSet->TilePic, x, y, tile->ImageIndex[0]);
    const int32_t collision = TileSet->GetCollisionInfo(n);
    // The icon is laid over the tile picture, and types without an icon are left out.
    if (DrawGrid && collision < kCollisionTypes) Rend->DrawImg(ColPic, x, y, collision);
  } else {
    Rend->DrawTxt("nil", x, y);
  }
}
