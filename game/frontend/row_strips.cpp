/*
 * Cuts a tall picture into parts whose animation frames are one row high, and finds the part and
 * frame again when a row is drawn.
 */
#include "game/frontend/row_strips.h"

#include <algorithm>

#include "engine/screen/renderer.h"
#include "platform/image.h"
#include "platform/pixmap.h"

TRowStrips::TRowStrips(const std::shared_ptr<TPixmap>& picture) : Rows(PixmapHeight(picture)) {
  const int32_t w = PixmapWidth(picture);
  for (int32_t first = 0; first < Rows; first += kRowsPerPart) {
    const int32_t count = std::min(kRowsPerPart, Rows - first);
    std::shared_ptr<TPixmap> part = CreatePixmap(w, count, PixmapFormat(picture), 4);
    // The negative offset moves row first to the top of the part.
    PastePixmap(part, picture, 0, -first);
    std::shared_ptr<TImage> strip = LoadAnimImage(part, w, 1, 0, count, MASKEDIMAGE);
    MidHandleImage(strip);
    Parts.push_back(strip);
  }
}

// Row 5000 is frame 904 of part 2; rows outside the picture draw nothing.
void TRowStrips::Draw(TRenderer& r, float x, float y, int32_t row) const {
  if (row < 0 || row >= Rows) return;
  r.DrawImg(Parts[static_cast<std::size_t>(row / kRowsPerPart)], x, y, row % kRowsPerPart);
}
