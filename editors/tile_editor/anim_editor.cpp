/*
 * Edits one tile's frame list in the grid and key loop inherited from the tile picker. The work
 * happens on the copy in Indizes, which the added keys change.
 */
#include "editors/tile_editor/anim_editor.h"

#include <algorithm>

#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "platform/input.h"
#include "world/level/tile_set.h"

namespace {
constexpr std::size_t kMaxFrames = 256;
}

void TAnimEditor::DrawTile(int32_t n, float x, float y) {
  if (!ValidItem(n) || !TileSet || !TileSet->TilePic) return;
  const int32_t frame = Indizes[static_cast<std::size_t>(n)];
  if (frame >= 0 && frame < TileSet->TileCells) Rend->DrawImg(TileSet->TilePic, x, y, frame);
}

std::vector<int32_t> TAnimEditor::EditAnims(const std::vector<int32_t>& frames) {
  Indizes = frames;
  TileCount = static_cast<int32_t>(Indizes.size());
  return SelTile(0) == -1 ? frames : Indizes;
}

bool TAnimEditor::MoreKeys() {
  if (KeyHitRepeat(KEY_NUMADD)) {
    // A list that came in empty grows from image 0.
    if (Indizes.size() < kMaxFrames) Indizes.push_back(Indizes.empty() ? 0 : Indizes.front());
  } else if (KeyHitRepeat(KEY_NUMSUBTRACT)) {
    if (Indizes.size() > 1) {
      Indizes.pop_back();
      // Dropping the last frame while it is selected moves the selection to the new last one: with
      // three frames, 2 becomes 1.
      TileNum = std::min(TileNum, static_cast<int32_t>(Indizes.size()) - 1);
    }
  } else if (KeyHit(KEY_SPACE)) {
    if (ValidItem(TileNum) && ImgSel) {
      // Runs the image picker's own loop inside this one, opened on the frame's present image; -1
      // keeps that image.
      const int32_t image = ImgSel->SelTile(Indizes[static_cast<std::size_t>(TileNum)]);
      if (image != -1) Indizes[static_cast<std::size_t>(TileNum)] = image;
    }
  } else {
    return false;
  }
  // The base class limits its cursor steps by TileCount, so it has to follow each change of the
  // list's length.
  TileCount = static_cast<int32_t>(Indizes.size());
  return true;
}
