// The level picture: background, tile layers, objects around the
// foreground, tint, HUD or demo picture.
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "game/session/game.h"
#include "game/session/view_cells.h"
#include "platform/graphics.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/objects/object_list.h"
#include "world/objects/physics_object.h"

namespace {

// The last frame of ColPics, which Create loads as 23 frames, 0 to 22.
constexpr int kMaxCollisionIcon = 22;

}  // namespace

// The order of the calls is the depth of the picture. The camera is fixed first because the layers
// below read it. The high-score table comes before the objects, so they pass in front of it, and
// the foreground lies between the two object passes. The HUD and the demo picture come after the
// tint and keep their own colours.
void TGame::DrawLevel(bool hud) {
  if (!Map || !Cam) return;
  if (Cam->Active != 0) FixCamera();
  DrawParallaxBackground();
  if (drawback) DrawBackgroundLayer();
  if (drawunder) DrawMainLayer();
  if (GameType == GAMETYPE_HIGHSCORES) DrawHighScores();
  if (drawobjects) DrawActors(false, drawgrid);
  if (drawover || drawgrid) DrawForegroundLayer(drawgrid);
  if (drawobjects) DrawActors(true, drawgrid);
  // Adding black or multiplying by white changes no pixel: only a real tint
  // pays for the full-screen blend.
  const bool noTint = BlendMode == LIGHTBLEND ? (SRed | SGreen | SBlue) == 0
                                              : BlendMode == SHADEBLEND && (SRed & SGreen & SBlue) == 255;
  // The AND of the three parts is 255 just when each is 255: a shade of 255, 255, 254 gives 254
  // and is drawn. A BlendMode that is neither light nor shade also gets the rectangle.
  if (!noTint) {
    SetBlend(BlendMode);
    SetColor(SRed, SGreen, SBlue);
    Rend->DrawRec(0, 0, GlobalConsts.GR_WIDTH, GlobalConsts.GR_HEIGHT);
  }
  // Runs with or without a tint, so that the HUD and the next drawing start from white and the
  // mask blend.
  SetColor(255, 255, 255);
  SetBlend(MASKBLEND);
  if (GameType == GAMETYPE_PLAY && hud) DrawHUD(7, 4);
  if (GameType == GAMETYPE_DEMO) Rend->DrawImg(DemoPic, static_cast<float>(DemoX), static_cast<float>(DemoY), 0);
}

void TGame::DrawParallaxBackground() {
  if (!BGImage || !Map || !Cam) return;
  const float ox = static_cast<float>(ParallaxOffset(Map->ScrollX, Cam->X, GlobalConsts.TILE_WIDTH));
  const float oy = static_cast<float>(ParallaxOffset(Map->ScrollY, Cam->Y, GlobalConsts.TILE_HEIGHT));
  Rend->TileImg(BGImage, ox, oy);
}

// Calls draw(cx, cy, screenX, screenY) for every cell of the view.
template <class F>
static void ForVisibleCells(const TLevelMap& map, const TCamera& cam, F&& draw) {
  const int32_t tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const TViewAxis cols = ViewAxis(GlobalConsts.GR_WIDTH, tw, cam.X);
  const TViewAxis rows = ViewAxis(GlobalConsts.GR_HEIGHT, th, cam.Y);
  for (int32_t i = 0; i < cols.Count; ++i) {
    const int32_t cx = cols.First + i;
    // The view may reach past the map's edge. Cells outside are skipped here and in the row loop,
    // so the callbacks can index the map arrays without a check of their own.
    if (cx >= map.MapWidth || cx < 0) continue;
    // Shift is the part of the first column hidden left of the screen: with tiles 16 wide and a
    // shift of 5, column 0 starts at -5 and column 2 at 27.
    const float sx = static_cast<float>(i * tw - cols.Shift);
    for (int32_t j = 0; j < rows.Count; ++j) {
      const int32_t cy = rows.First + j;
      if (cy >= map.MapHeight || cy < 0) continue;
      draw(cx, cy, sx, static_cast<float>(j * th - rows.Shift));
    }
  }
}

void TGame::DrawBackgroundLayer() {
  if (!Map || !Cam || !Map->FTileSet || !Map->FTileSet->TilePic) return;
  const TTileSet& set = *Map->FTileSet;
  ForVisibleCells(*Map, *Cam, [&](int32_t cx, int32_t cy, float sx, float sy) {
    const int32_t v = Map->BackgroundMap[cx][cy];
    if (v != 0) Rend->DrawImg(set.TilePic, sx, sy, set.GetImageIndex(v));
  });
}

void TGame::DrawMainLayer() {
  if (!Map || !Cam || !Map->FTileSet || !Map->FTileSet->TilePic) return;
  const TTileSet& set = *Map->FTileSet;
  ForVisibleCells(*Map, *Cam, [&](int32_t cx, int32_t cy, float sx, float sy) {
    const int32_t v = Map->LevelMap[cx][cy];
    if (v != 0) Rend->DrawImg(set.TilePic, sx, sy, set.GetImageIndex(v));
  });
}

// Unlike the two layers below, this one goes on without a tile picture: it then shows the
// collision icons, as it does with the grid on.
void TGame::DrawForegroundLayer(bool grid) {
  if (!Map || !Cam || !Map->FTileSet) return;
  const TTileSet& set = *Map->FTileSet;
  const bool sheet = set.TilePic != nullptr;
  ForVisibleCells(*Map, *Cam, [&](int32_t cx, int32_t cy, float sx, float sy) {
    const int32_t main = Map->LevelMap[cx][cy];
    // A foreground tile was already painted by DrawMainLayer; painting it again here puts it over
    // the objects of the first pass.
    if (sheet && set.IsForeground(main)) Rend->DrawImg(set.TilePic, sx, sy, set.GetImageIndex(main));
    const int32_t over = Map->LevelOverMap[cx][cy];
    if (over != 0 && sheet) Rend->DrawImg(set.TilePic, sx, sy, set.GetImageIndex(over));
    if (grid || !sheet) {
      const int32_t c = Map->GetCollisionID(cx, cy);
      if (c >= 1 && c <= kMaxCollisionIcon) Rend->DrawImg(ColPics, sx, sy, c);
    }
  });
}

void TGame::DrawActors(bool front, bool grid) { WalkActors(front, grid, true); }

// Repeats the camera step and both object passes of DrawLevel, under the same conditions. A change
// to those steps there must be made here too, or a game with undrawn frames would run differently
// from one with drawn frames.
void TGame::KeepLevelState() {
  if (!Map || !Cam) return;
  if (Cam->Active != 0) FixCamera();
  if (!drawobjects) return;
  WalkActors(false, drawgrid, false);
  WalkActors(true, drawgrid, false);
}

// The first pass takes every object that has a picture, the front pass just those marked
// IsForeGround, which are thus painted a second time above the foreground tiles. With the grid on,
// both passes show boxes instead of pictures.
void TGame::WalkActors(bool front, bool grid, bool paint) {
  if (!ActorList || !Cam) return;
  const int32_t camX = Cam->X, camY = Cam->Y;
  ActorList->ForEach([&](const std::shared_ptr<TLevelObject>& o) {
    auto* v = dynamic_cast<TVisibleObject*>(o.get());
    if (!v) return;
    if (v->Pic && !grid && (!front || v->IsForeGround)) {
      const auto& pic = v->WasHurt() && v->WhitePic ? v->WhitePic : v->Pic;
      // The three queries stay ahead of the paint test because they may change the object; moving
      // them behind it would make unpainted frames differ.
      const int frame = v->GetImageIndex();
      // The position is the bottom middle of the picture: with PicW 32 and PicH 24 it starts 15
      // pixels left of the position and 23 above, so its last row lies on the position.
      const float x = static_cast<float>(v->GetPosX() - camX - (v->PicW / 2 - 1));
      const float y = static_cast<float>(v->GetPosY() - camY - (v->PicH - 1));
      if (paint) Rend->DrawImg(pic, x, y, frame);
    } else if (grid) {
      auto* p = dynamic_cast<TPhysicsObject*>(v);
      if (!p) return;
      const int32_t px = p->GetPosX() - camX, py = p->GetPosY() - camY;
      if (!paint) return;
      // BlockX is half the box's width and BlockY its full height: 8 and 16 cover px - 7 to px + 8
      // and py - 15 to py.
      Rend->DrawRec(static_cast<float>(px - (p->BlockX - 1)), static_cast<float>(py - (p->BlockY - 1)),
                    static_cast<float>(2 * p->BlockX), static_cast<float>(p->BlockY));
      Rend->SetColor16(0);
      Rend->DrawRec(static_cast<float>(px), static_cast<float>(py), 1, 1);
      // The position dot changed the colour; without this the next object's box would be drawn in
      // it.
      SetColor(255, 255, 255);
    }
  });
}
