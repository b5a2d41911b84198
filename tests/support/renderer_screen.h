#pragma once
// Tests of modal engine loops: a headless 640 x 480 window with a renderer over
// the 320 x 240 virtual screen (scale 2), its input fed by the script.
#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/screen_probe.h"

class TPixmap;
class TRenderer;

std::unique_ptr<TRenderer> OpenRendererScreen(const std::string& script = "");

// The smallest box around the pixels of that colour within rows y0..y1.
TBox BoxOfInRows(uint32_t rgb, int y0, int y1);

// The smallest box around the pixels of a picture (a snap read back) that are
// of that colour, or with notOf of any other colour.
TBox BoxOfIn(const std::shared_ptr<TPixmap>& picture, uint32_t rgb, bool notOf = false);

// The same within the area's rows and columns only (inclusive).
TBox BoxOfInArea(const std::shared_ptr<TPixmap>& picture, uint32_t rgb, const TBox& area);
// Whether every pixel of the area (inclusive) is of that colour.
bool AllOfInArea(const std::shared_ptr<TPixmap>& picture, uint32_t rgb, const TBox& area);

// Writes a PNG of one colour (0xRRGGBB, opaque).
void WriteSolidPng(const std::string& path, int width, int height, uint32_t rgb);
