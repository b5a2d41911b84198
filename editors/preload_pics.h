#pragma once
// The progress window of the editors' loading and export screens, and the
// pre-loading of a tile sheet that both editors run when their edit screen
// opens. Frames are presented directly: no frame limiter, no screenshot key.
#include <cstdint>
#include <string>

class TRenderer;
class TTileSet;

// Clears the screen and draws a 200 x 40 window centred on the virtual screen
// with the caption and a bar filled bar pixels wide (0 to 192). Leaves palette
// colour 9 set; the caller presents.
void DrawProgressWindow(TRenderer& rend, const std::string& caption, int32_t bar);

// Draws every frame of the tile sheet once, just outside the visible screen,
// with "Pre-Loading Images..." and its bar: two empty-bar frames, then one
// frame per step of at most 255 sheet frames. Leaves the colour white.
void PreloadPics(TRenderer& rend, const TTileSet& tiles);
