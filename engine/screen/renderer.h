#pragma once
// Drawing on the virtual screen (GR_WIDTH x GR_HEIGHT by default), scaled to the
// open graphics mode, and the end of every frame (Refresh).
//
// The layer's scale stretches extents only, so every position is multiplied by
// ScaleX/ScaleY here. Operations that change the colour or the clip rectangle
// put them back before returning.
#include <cstdint>
#include <memory>
#include <string>

class TImage;
class TImageFont;

class TRenderer {
 public:
  // Needs an open graphics mode. A negative w or h takes GR_WIDTH or GR_HEIGHT.
  static std::unique_ptr<TRenderer> Create(float w, float h);

  // Replace a font; a file that cannot be loaded gives the embedded one.
  // The current font is left alone.
  void LoadBasicFont(const std::string& url);
  void LoadMenuFont(const std::string& url);
  void LoadMenuTitleFont(const std::string& url);
  // Scales from the open mode's size; also sets the layer's scale.
  void CalcScales();
  void SetMouse(uint8_t flag);

  void DrawImg(const std::shared_ptr<TImage>& p, float x, float y, int frame = 0);
  // Covers the whole virtual screen with copies, one of them at (x, y).
  void TileImg(const std::shared_ptr<TImage>& p, float x, float y, int frame = 0);
  // At physical (x, y), at scale 1: puts back a full-screen grab.
  void DrawImgUnscaled(const std::shared_ptr<TImage>& p, float x, float y, int frame = 0);
  void DrawDot(float x, float y);
  void DrawLin(float x1, float y1, float x2, float y2, bool drawLastPixel = true);
  void DrawRec(float x, float y, float w, float h);
  void DrawOvl(float x, float y, float w, float h);

  // Text in the current font and colour.
  void DrawTxt(const std::string& text, float x, float y);
  // With a one-pixel black outline.
  void DrawTxtOut(const std::string& text, float x, float y);
  void DrawTxtCentered(const std::string& text, float y);
  // Word-wrapped in the box; halign/valign 0 left/top, 1 centre, 2 right/bottom.
  void DrawTxtRect(const std::string& text, float x, float y, float w, float h, uint8_t halign,
                   uint8_t valign);
  // Ends at x.
  void DrawTxtRight(const std::string& text, float x, float y);

  // Bevelled window around the interior (x, y, w, h); the frame is 7 pixels wide.
  void DrawWindow(float x, float y, float w, float h);
  // With a title bar above the interior.
  void DrawTitledWindow(const std::string& title, float x, float y, float w, float h);
  void DrawWindowLineH(float x, float y, float w);
  // One-line message box centred on the virtual screen.
  void DrawMsg(const std::string& text);
  void DrawMsgEx(const std::string& text, float x, float y, float padX, float padY);
  // DrawMsg, end the frame, and wait for any key when wait is non-zero.
  void ShowMsg(const std::string& text, int32_t wait);

  // Full-screen transitions over a grab of the back buffer, each frame ended
  // with Refresh. They leave alpha 1 and mask blending behind.
  void CrossFade(const std::shared_ptr<TImage>& picture);
  void FadeOut(float frames);
  void FadeIn(float frames);

  // 0 or less: no limiting.
  void SetFrameLimit(int32_t fps);
  // Mouse position in virtual pixels.
  int32_t GetMouseX() const;
  int32_t GetMouseY() const;
  // Presents the frame, saves a screenshot on F12, sleeps for the rest of the
  // frame-limit period, counts frames per second. True when a screenshot was written.
  bool Refresh();
  // "ScreenShots/screen_<ms>.png" of the whole back buffer ("screen_<ms>_N.png"
  // when that name is taken); makes the folder; false when not written.
  bool SaveScreenshot();

  // Colours as 0xRRGGBB (bits above 23 ignored) or as palette indices.
  void SetColorValue(int64_t rgb);
  int64_t GetColorValue() const;
  void SetClsColorValue(int64_t rgb);
  int64_t GetClsColorValue() const;
  // ColorTable entry; black past the table.
  int64_t PaletteColor(int32_t index) const;
  void SetColor16(int32_t index);
  void SetClsColor16(int32_t index);
  // Clip rectangle in virtual pixels.
  void SetViewPrt(float x, float y, float w, float h);

  float Width = 0;
  float Height = 0;
  float ScaleX = 0;
  float ScaleY = 0;
  int32_t LastDraw = 0;
  int32_t FrameLimit = 0;
  int32_t FrameRate = 0;
  int32_t LastUpdate = 0;
  int32_t Frames = 0;
  int32_t DrawMouse = 0;
  std::shared_ptr<TImage> MousePic;
  int32_t DrawMode = 0;
  int32_t epilleptic = 0;
  std::shared_ptr<TImageFont> FontDEF;
  std::shared_ptr<TImageFont> FontMENU;
  std::shared_ptr<TImageFont> FontMENUTITLE;

 private:
  TRenderer() = default;
};

// Registers the embedded cursor and fonts under their "incbin/" names.
void RegisterRendererData();
