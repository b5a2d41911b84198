#include "engine/screen/grabbed_screen.h"

#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "platform/graphics.h"
#include "platform/image.h"

std::shared_ptr<TImage> GrabBackground() {
  // Unmasked: black parts of the screen must cover what is drawn over them.
  std::shared_ptr<TImage> picture = CreateImage(GraphicsWidth(), GraphicsHeight(), 1, 0);
  GrabScreenToImage(picture, 0, 0);
  return picture;
}

void DrawBackground(TRenderer& rend, const std::shared_ptr<TImage>& background) {
  // The drawing colour tints pictures: in white the grab comes back as it was.
  TSavedColor keepColor(rend);
  rend.SetColorValue(0xFFFFFF);
  rend.DrawImgUnscaled(background, 0, 0);
}
