#pragma once
// Graphics mode, drawing state, primitives, frame presentation and screen grabs.
// Positions are physical pixels; the scale stretches extents only (sizes of
// rectangles, ovals, pictures and glyphs), never positions.
#include <memory>
#include <string>
#include <vector>

class TImage;
class TPixmap;

struct TGraphicsMode {
  int Width = 0;
  int Height = 0;
  int Depth = 0;  // bits per pixel
  int Hz = 0;
};

// The display modes, in the display's order; usable before any window opens.
std::vector<TGraphicsMode> GraphicsModes();

// The graphics object of an open mode (what OpenGraphics returns).
class TGraphics {
 public:
  int Width = 0;
  int Height = 0;
  int Depth = 0;  // 0 = window
  int Hz = 0;
  int Flags = 0;
};

// Opens a window (depth 0) or a full-screen mode at the refresh rate; an open mode
// is closed first. Pictures, fonts and drawing state stay valid. Null on failure.
std::shared_ptr<TGraphics> OpenGraphics(int width, int height, int depth = 0, int hz = 60, int flags = 0);
// Closes the window; pictures and fonts stay usable for the next OpenGraphics.
void CloseGraphics();
// Size of the open mode, 0 when none is open.
int GraphicsWidth();
int GraphicsHeight();
// The open mode as OpenGraphics opened it (its rate as used); all 0 when none is.
TGraphics OpenGraphicsMode();

void HideMouse();
void ShowMouse();

// Blend modes. Mask is an alpha test at 0.5 (pixels and the drawing alpha) that
// draws what passes opaque; it is the normal state.
constexpr int MASKBLEND = 1;
constexpr int SOLIDBLEND = 2;
constexpr int ALPHABLEND = 3;
constexpr int LIGHTBLEND = 4;  // additive
constexpr int SHADEBLEND = 5;  // multiplicative

// Drawing colour 0..255 per channel; also tints pictures and text.
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
// Clamped to 0..1; NaN counts as 0.
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetClsColor(int r, int g, int b);
void GetClsColor(int& r, int& g, int& b);
// Clip rectangle in physical pixels; drawing positions are not shifted.
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
void SetScale(float scaleX, float scaleY);
void GetScale(float& scaleX, float& scaleY);
// Degrees, clockwise on screen; turns pictures around their handle (shapes and
// text are drawn upright).
void SetRotation(float degrees);
float GetRotation();

// Clears the whole back buffer to the clear colour, ignoring the viewport.
void ClearScreen();
void DrawRect(float x, float y, float width, float height);
void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel = true);
// Filled ellipse inside the rectangle.
void DrawOval(float x, float y, float width, float height);
// Draws one frame of a picture with its handle at (x, y); a null picture or a
// frame out of range draws nothing.
void DrawImage(const std::shared_ptr<TImage>& image, float x, float y, int frame = 0);
// Latin-1 text in the current image font, its top-left corner at (x, y).
void DrawText(const std::string& text, float x, float y);

// Shows the back buffer; it keeps its content. sync -1 paces to the mode's rate,
// 0 returns at once.
void PresentFrame(int sync = -1);
// False only in a headless run, for the frame being drawn now, when nothing
// will look at it: no script snap at its end and no screenshot key waiting.
// Loops that run many frames may then skip painting it.
bool FrameIsWatched();

// Copies of a back-buffer rectangle; parts outside the buffer read as black.
std::shared_ptr<TPixmap> GrabScreenToPixmap(int x, int y, int width, int height);
// Fills the frame of the picture from the back buffer, its top-left corner at (x, y).
void GrabScreenToImage(const std::shared_ptr<TImage>& image, int x, int y, int frame = 0);
