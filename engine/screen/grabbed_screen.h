#pragma once
// The frozen picture a modal loop draws behind itself: the whole back buffer
// in physical pixels, put back unscaled at (0, 0).
#include <memory>

class TImage;
class TRenderer;

std::shared_ptr<TImage> GrabBackground();
void DrawBackground(TRenderer& rend, const std::shared_ptr<TImage>& background);
