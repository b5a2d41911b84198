// The level editor's picture export and the pre-loading of its tile sheet.
#include <algorithm>
#include <cstdint>
#include <new>

#include "editors/level_editor/map_editor.h"
#include "editors/preload_pics.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "world/level/level_map.h"

namespace {
// Pixel buffers index their rows with 32-bit offsets.
constexpr int64_t kMaxPictureBytes = INT32_MAX;
}  // namespace

void TMapEditor::PreloadPics() {
  // The leading :: is required: without it the name finds this method, which takes no arguments.
  if (Level->FTileSet) ::PreloadPics(*Rend, *Level->FTileSet);
}

void TMapEditor::SaveLevelPNG() {
  const std::string path = FileRequester("Save As PNG...", "Portable Network Graphics:PNG", true, "");
  if (path.empty()) return;
  // Null when the level is too small or the picture could not be made; then no file is written.
  const std::shared_ptr<TPixmap> picture = LevelToPixmap();
  DrawProgressWindow(*Rend, "Saving PNG...", 192);
  PresentFrame();
  Rend->SetColorValue(0xFFFFFF);
  if (picture) SavePixmapPNG(picture, path, 9);
}

// Draws each cell in the top left corner of the screen, grabs it and pastes it into the picture,
// so the screen's contents are lost.
std::shared_ptr<TPixmap> TMapEditor::LevelToPixmap() {
  const int32_t tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const int32_t w = Level->MapWidth, h = Level->MapHeight;
  // Two border cells on each side leave w - 4 columns, so 5 is the smallest size with anything to
  // show.
  if (w < 5 || h < 5 || tw <= 0 || th <= 0) return nullptr;
  // Computed in 64 bits: 4096 x 4096 cells of 32 pixels would need about 68.6 billion bytes, far
  // beyond a 32-bit value.
  const int64_t pw = int64_t{w - 4} * tw, ph = int64_t{h - 4} * th;
  if (pw * ph * 4 > kMaxPictureBytes) {
    ShowNotice("The level picture (" + std::to_string(pw) + " x " + std::to_string(ph) +
               " pixels) is too large to be made.");
    return nullptr;
  }
  // From here on each way out has to call CalcScales and restore the blend mode. Scale 1 makes a
  // tile cover exactly the tw x th pixels that are grabbed.
  const int blend = GetBlend();
  SetScale(1, 1);
  std::shared_ptr<TPixmap> picture;
  const TTileSet* tiles = Level->FTileSet.get();
  for (int32_t y = 2; y <= h - 3; ++y) {
    for (int32_t x = 2; x <= w - 3; ++x) {
      ClearScreen();
      const std::size_t cx = static_cast<std::size_t>(x), cy = static_cast<std::size_t>(y);
      if (tiles) {
        Rend->DrawImg(tiles->TilePic, 0, 0, tiles->GetImageIndex(Level->BackgroundMap[cx][cy]));
        Rend->DrawImg(tiles->TilePic, 0, 0, tiles->GetImageIndex(Level->LevelMap[cx][cy]));
        Rend->DrawImg(tiles->TilePic, 0, 0, tiles->GetImageIndex(Level->LevelOverMap[cx][cy]));
      }
      DrawMapItem(Level->InfoLayer[cx][cy], 0, 0);
      const std::shared_ptr<TPixmap> cell = GrabScreenToPixmap(0, 0, tw, th);
      // Made only now because its pixel format is taken from the first grabbed cell. A thrown
      // bad_alloc and a null result end in the same notice.
      if (!picture) {
        try {
          picture = CreatePixmap(static_cast<int>(pw), static_cast<int>(ph), PixmapFormat(cell), 4);
        } catch (const std::bad_alloc&) {
          picture = nullptr;
        }
        if (!picture) {
          ShowNotice("The level picture (" + std::to_string(pw) + " x " + std::to_string(ph) +
                     " pixels) could not be made.");
          Rend->CalcScales();
          SetBlend(blend);
          return nullptr;
        }
        ClearPixmap(picture, 0xFF000000u);
      }
      // The border is taken off the position: cell (2, 2) lands at (0, 0) and cell (5, 3) at (3 *
      // tw, th).
      PastePixmap(picture, cell, (x - 2) * tw, (y - 2) * th);
    }
    // Drawn after a finished row, over the screen that the next cell clears. The last rows pass
    // the full width, hence the limit: with h = 64, y = 61 gives 195 and is cut to 192.
    DrawProgressWindow(*Rend, "Converting to PNG...",
                       static_cast<int32_t>(std::min<int64_t>(192, int64_t{192} * y / (h - 4))));
    PresentFrame();
    Rend->SetColorValue(0xFFFFFF);
  }
  Rend->CalcScales();
  SetBlend(blend);
  return picture;
}
