#pragma once
// Writes canvases as PNG files: 8-bit RGBA through the palette (with the
// platform's PNG writer), or 1-bit white-on-transparent for the embedded intro
// shapes, which the platform does not write.
#include <string>

#include "tools/art/canvas.h"

namespace art {

// The 16 colours every picture is drawn in (the default palette of Data/game.ini).
extern const unsigned kPalette[16];

bool SaveRGBA(const Canvas& c, const std::string& path);
// Every opaque pixel becomes white, every other one transparent.
bool SaveOneBit(const Canvas& c, const std::string& path);

}  // namespace art
