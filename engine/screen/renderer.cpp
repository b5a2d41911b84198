/*
 * Maps virtual coordinates to the open graphics mode and loads the fonts and cursor the renderer
 * starts with. Create registers the embedded data, loads from it, fixes the virtual size and then
 * has CalcScales derive ScaleX and ScaleY, which the drawing, mouse and clip methods all share.
 * The scales hold for the mode that was open when CalcScales last ran. Colours pass through as
 * packed integers, and palette indices are turned into those first.
 */
#include "engine/screen/renderer.h"

#include <cmath>

#include "engine/startup/config.h"
#include "platform/embedded_data.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "resources/embedded.h"

namespace {

const char* const kBasicFont = "incbin::incbin/font.ttf";
const char* const kMenuFont = "incbin::incbin/menufont.ttf";
const char* const kMenuTitleFont = "incbin::incbin/MenuTitle.ttf";
// Text is laid out in rows of 10 pixels (list rows, fields, slots, menu
// lines): each font is sized so that all of its ink stays inside one.
constexpr int kFontSize = 10;
constexpr int kFontStyle = 1;  // unfiltered glyphs

std::shared_ptr<TImageFont> LoadFont(const std::string& url) {
  return LoadImageFontInLine(url, kFontSize, kFontStyle);
}

// The fallback is loaded only when the first load gives a null pointer, so an embedded font is not
// opened without need.
std::shared_ptr<TImageFont> LoadFontOr(const std::string& url, const char* fallback) {
  std::shared_ptr<TImageFont> font = LoadFont(url);
  return font ? font : LoadFont(fallback);
}

// Registered before the program's own code runs; Create registers again for
// programs whose linker dropped this initialiser (the first registration wins).
const bool kRegistered = (RegisterRendererData(), true);

}  // namespace

void RegisterRendererData() {
  for (const char* name :
       {"incbin/cursor.png", "incbin/font.ttf", "incbin/menufont.ttf", "incbin/MenuTitle.ttf"})
    if (const TEmbeddedFile* f = FindEmbeddedFile(name)) RegisterEmbeddedData(name, f->Data, f->Size);
}

std::unique_ptr<TRenderer> TRenderer::Create(float w, float h) {
  (void)kRegistered;
  // Has to come before the loads below, which look the data up by its registered name.
  RegisterRendererData();
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<TRenderer> r(new TRenderer);
  r->FontDEF = LoadFont(kBasicFont);
  r->FontMENU = LoadFont(kMenuFont);
  r->FontMENUTITLE = LoadFont(kMenuTitleFont);
  r->Width = w >= 0 ? w : GlobalConsts.GR_WIDTH;
  r->Height = h >= 0 ? h : GlobalConsts.GR_HEIGHT;
  SetDefaultImageFlags(0);
  // Divides by Width and Height, so both must be set by now.
  r->CalcScales();
  r->MousePic = LoadImage("incbin::incbin/cursor.png", -1);
  // Makes the basic font current; the Load...Font methods replace only the member, so a new font
  // shows once it is made current.
  SetImageFont(r->FontDEF);
  return r;
}

void TRenderer::LoadBasicFont(const std::string& url) { FontDEF = LoadFontOr(url, kBasicFont); }
void TRenderer::LoadMenuFont(const std::string& url) { FontMENU = LoadFontOr(url, kMenuFont); }
void TRenderer::LoadMenuTitleFont(const std::string& url) {
  FontMENUTITLE = LoadFontOr(url, kMenuTitleFont);
}

// A 640 x 480 mode with a 320 x 240 virtual screen gives 2 for both scales.
void TRenderer::CalcScales() {
  ScaleX = static_cast<float>(GraphicsWidth()) / Width;
  ScaleY = static_cast<float>(GraphicsHeight()) / Height;
  SetScale(ScaleX, ScaleY);
}

void TRenderer::SetMouse(uint8_t flag) { DrawMouse = flag; }

void TRenderer::DrawImg(const std::shared_ptr<TImage>& p, float x, float y, int frame) {
  DrawImage(p, x * ScaleX, y * ScaleY, frame);
}

void TRenderer::TileImg(const std::shared_ptr<TImage>& p, float x, float y, int frame) {
  const int w = ImageWidth(p), h = ImageHeight(p);
  if (w <= 0 || h <= 0) return;  // nothing to tile, and no division by zero
  // fmod keeps the sign of x, so x0 lies between -w and w and the loops start one copy early to
  // close the gap. With w 32 and x 40, x0 is 8 and the first column is drawn at -24.
  const int x0 = static_cast<int>(std::fmod(x, static_cast<float>(w)));
  const int y0 = static_cast<int>(std::fmod(y, static_cast<float>(h)));
  const int rows = static_cast<int>(Height / static_cast<float>(h) + 1);
  const int cols = static_cast<int>(Width / static_cast<float>(w) + 1);
  for (int i = -1; i <= rows; ++i)
    for (int j = -1; j <= cols; ++j)
      DrawImg(p, static_cast<float>(x0 + w * j), static_cast<float>(y0 + h * i), frame);
}

void TRenderer::DrawImgUnscaled(const std::shared_ptr<TImage>& p, float x, float y, int frame) {
  SetScale(1, 1);
  DrawImage(p, x, y, frame);
  // Puts back the renderer's own scale, not whatever the layer had before the call.
  SetScale(ScaleX, ScaleY);
}

void TRenderer::DrawDot(float x, float y) { DrawRec(x, y, 1, 1); }

// At scale 2, virtual pixel 10 covers physical 20 and 21, and the line runs through 21.
void TRenderer::DrawLin(float x1, float y1, float x2, float y2, bool drawLastPixel) {
  // The right-hand (lower) pixel of each scaled-up virtual pixel.
  auto mx = [this](float c) { return (c + 1) * ScaleX - 1; };
  auto my = [this](float c) { return (c + 1) * ScaleY - 1; };
  DrawLine(mx(x1), my(y1), mx(x2), my(y2), drawLastPixel);
}

// Only the position is multiplied: w and h are stretched by the layer's scale, and multiplying
// them here would scale them twice.
void TRenderer::DrawRec(float x, float y, float w, float h) { DrawRect(x * ScaleX, y * ScaleY, w, h); }
void TRenderer::DrawOvl(float x, float y, float w, float h) { DrawOval(x * ScaleX, y * ScaleY, w, h); }

void TRenderer::SetFrameLimit(int32_t fps) { FrameLimit = fps; }

int32_t TRenderer::GetMouseX() const { return static_cast<int32_t>(static_cast<float>(MouseX()) / ScaleX); }
int32_t TRenderer::GetMouseY() const { return static_cast<int32_t>(static_cast<float>(MouseY()) / ScaleY); }

// 0x54FC54 is split into red 84, green 252 and blue 84; GetColorValue packs them back the same
// way.
void TRenderer::SetColorValue(int64_t rgb) {
  SetColor(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255), static_cast<int>(rgb & 255));
}

int64_t TRenderer::GetColorValue() const {
  int r = 0, g = 0, b = 0;
  GetColor(r, g, b);
  return (int64_t{r} << 16) | (g << 8) | b;
}

void TRenderer::SetClsColorValue(int64_t rgb) {
  SetClsColor(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255),
              static_cast<int>(rgb & 255));
}

int64_t TRenderer::GetClsColorValue() const {
  int r = 0, g = 0, b = 0;
  GetClsColor(r, g, b);
  return (int64_t{r} << 16) | (g << 8) | b;
}

int64_t TRenderer::PaletteColor(int32_t index) const {
  const auto& table = GlobalConsts.ColorTable;
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[index] : 0;
}

void TRenderer::SetColor16(int32_t index) { SetColorValue(PaletteColor(index)); }
void TRenderer::SetClsColor16(int32_t index) { SetClsColorValue(PaletteColor(index)); }

// Unlike in DrawRec, the extents are multiplied here as well, because the viewport is set in
// physical pixels.
void TRenderer::SetViewPrt(float x, float y, float w, float h) {
  SetViewport(static_cast<int>(x * ScaleX), static_cast<int>(y * ScaleY), static_cast<int>(w * ScaleX),
              static_cast<int>(h * ScaleY));
}
