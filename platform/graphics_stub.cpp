// Placeholder bodies until the SDL implementation lands.
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/window.h"

// Defines the same functions as graphics_mode.cpp and image.cpp, so a program can link this set or
// theirs but not both; two definitions of one function clash. An empty list is also what the SDL
// version gives when video cannot start.
std::vector<TGraphicsMode> GraphicsModes() { return {}; }
// Null is the same answer the SDL version gives when a window cannot be opened, so a caller's
// failure path runs here on each call.
std::shared_ptr<TGraphics> OpenGraphics(int, int, int, int, int) { return nullptr; }
void CloseGraphics() {}
// 0 matches what the SDL version reports while no mode is open.
int GraphicsWidth() { return 0; }
int GraphicsHeight() { return 0; }
void HideMouse() {}
void ShowMouse() {}
void SetColor(int, int, int) {}
// Getters with reference parameters must still write every one of them, or the caller would read
// uninitialised variables. The setters keep nothing, so white comes back even after SetColor(10,
// 20, 30).
void GetColor(int& r, int& g, int& b) { r = g = b = 255; }
void SetAlpha(float) {}
float GetAlpha() { return 1; }
void SetBlend(int) {}
int GetBlend() { return MASKBLEND; }
void SetClsColor(int, int, int) {}
void GetClsColor(int& r, int& g, int& b) { r = g = b = 0; }
void SetViewport(int, int, int, int) {}
void GetViewport(int& x, int& y, int& w, int& h) { x = y = w = h = 0; }
void SetScale(float, float) {}
// 1 is the neutral scale: a caller that multiplies or divides by it keeps its sizes and never
// divides by 0.
void GetScale(float& x, float& y) { x = y = 1; }
void SetRotation(float) {}
float GetRotation() { return 0; }
void ClearScreen() {}
void DrawRect(float, float, float, float) {}
void DrawLine(float, float, float, float, bool) {}
void DrawOval(float, float, float, float) {}
void DrawImage(const std::shared_ptr<TImage>&, float, float, int) {}
void DrawText(const std::string&, float, float) {}
void PresentFrame(int) {}
std::shared_ptr<TPixmap> GrabScreenToPixmap(int, int, int, int) { return nullptr; }
void GrabScreenToImage(const std::shared_ptr<TImage>&, int, int, int) {}
SDL_Window* CurrentWindow() { return nullptr; }

void SetDefaultImageFlags(int) {}
// The same masked and filtered pair that image.h gives as the starting default.
int GetDefaultImageFlags() { return MASKEDIMAGE | FILTEREDIMAGE; }
std::shared_ptr<TImage> LoadImage(const std::string&, int) { return nullptr; }
std::shared_ptr<TImage> LoadImage(const std::shared_ptr<TPixmap>&, int) { return nullptr; }
std::shared_ptr<TImage> LoadAnimImage(const std::string&, int, int, int, int, int) { return nullptr; }
std::shared_ptr<TImage> LoadAnimImage(const std::shared_ptr<TPixmap>&, int, int, int, int, int) { return nullptr; }
std::shared_ptr<TImage> CreateImage(int, int, int, int) { return nullptr; }
// 0 is also the real answer for a null picture, the only kind the loaders above hand out.
int ImageWidth(const std::shared_ptr<TImage>&) { return 0; }
int ImageHeight(const std::shared_ptr<TImage>&) { return 0; }
int ImageFrames(const std::shared_ptr<TImage>&) { return 0; }
void SetImageHandle(const std::shared_ptr<TImage>&, float, float) {}
void MidHandleImage(const std::shared_ptr<TImage>&) {}
float ImageHandleX(const std::shared_ptr<TImage>&) { return 0; }
float ImageHandleY(const std::shared_ptr<TImage>&) { return 0; }
std::shared_ptr<TPixmap> LockImage(const std::shared_ptr<TImage>&, int) { return nullptr; }
void UnlockImage(const std::shared_ptr<TImage>&, int) {}

// One of the few bodies here that computes something: 3 bytes for PF_RGB888, 4 for any other
// format.
int BytesPerPixel(TPixelFormat f) { return f == PF_RGB888 ? 3 : 4; }
std::uint32_t TPixmap::ReadPixel(int, int) const { return 0; }
void TPixmap::WritePixel(int, int, std::uint32_t) {}
std::shared_ptr<TPixmap> CreatePixmap(int, int, TPixelFormat, int) { return nullptr; }
// Reads the real field, so a pixmap built directly as a TPixmap still reports its size; null gives
// 0.
int PixmapWidth(const std::shared_ptr<TPixmap>& p) { return p ? p->Width : 0; }
int PixmapHeight(const std::shared_ptr<TPixmap>& p) { return p ? p->Height : 0; }
TPixelFormat PixmapFormat(const std::shared_ptr<TPixmap>& p) { return p ? p->Format : PF_RGBA8888; }
void ClearPixmap(const std::shared_ptr<TPixmap>&, std::uint32_t) {}
void PastePixmap(const std::shared_ptr<TPixmap>&, const std::shared_ptr<TPixmap>&, int, int) {}
std::shared_ptr<TPixmap> LoadPixmap(const std::string&) { return nullptr; }
// Reports failure, so no caller takes the file as written.
bool SavePixmapPNG(const std::shared_ptr<TPixmap>&, const std::string&, int) { return false; }

std::shared_ptr<TImageFont> LoadImageFont(const std::string&, int, int) { return nullptr; }
void SetImageFont(const std::shared_ptr<TImageFont>&) {}
std::shared_ptr<TImageFont> GetImageFont() { return nullptr; }
int TextWidth(const std::string&) { return 0; }
int TextHeight(const std::string&) { return 0; }
