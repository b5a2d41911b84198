#pragma once
// The frame list of one tile as a grid of sheet cells: numpad + appends a
// copy of the first frame, numpad - drops the last, Space picks the selected
// frame's image in the image picker. A list keeps 1 to 256 frames, as many as
// a tile-set record holds.
#include <cstdint>
#include <vector>

#include "editors/tile_editor/tile_selector.h"

class TAnimEditor : public TAbstractTileSelector {
 public:
  void DrawTile(int32_t n, float x, float y) override;
  // Edits a copy of frames: the edited list on Enter, frames unchanged on Esc.
  // TileSet and ImgSel must be set.
  std::vector<int32_t> EditAnims(const std::vector<int32_t>& frames);

  TImageSelector* ImgSel = nullptr;
  const TTileSet* TileSet = nullptr;
  std::vector<int32_t> Indizes;

 protected:
  bool MoreKeys() override;
};
