#pragma once
// Pictures: one strip of equally sized frames, drawn with DrawImage (graphics.h).
// Each picture keeps a CPU copy, so it survives closing and re-opening the mode.
#include <memory>
#include <string>

class TImage;
class TPixmap;

// Picture flags; -1 in a loader means the default flags.
constexpr int MASKEDIMAGE = 1;    // black (0, 0, 0) is transparent
constexpr int FILTEREDIMAGE = 2;  // smooth scaling; otherwise nearest neighbour

// The flags that -1 stands for; masked and filtered at start.
void SetDefaultImageFlags(int flags);
int GetDefaultImageFlags();

// A PNG file (or "incbin::" name) or a pixel buffer as a one-frame picture.
std::shared_ptr<TImage> LoadImage(const std::string& url, int flags = -1);
std::shared_ptr<TImage> LoadImage(const std::shared_ptr<TPixmap>& pixmap, int flags = -1);
// count cells of cellWidth x cellHeight, from cell first on, cut row by row.
// Null when the file is missing or too small for the cells.
std::shared_ptr<TImage> LoadAnimImage(const std::string& url, int cellWidth, int cellHeight, int first, int count,
                                      int flags = -1);
std::shared_ptr<TImage> LoadAnimImage(const std::shared_ptr<TPixmap>& pixmap, int cellWidth, int cellHeight,
                                      int first, int count, int flags = -1);
// A transparent picture of frames frames.
std::shared_ptr<TImage> CreateImage(int width, int height, int frames = 1, int flags = -1);

// Cell size and frame count; 0 for a null picture.
int ImageWidth(const std::shared_ptr<TImage>& image);
int ImageHeight(const std::shared_ptr<TImage>& image);
int ImageFrames(const std::shared_ptr<TImage>& image);

// The point of the picture placed at the drawing position (top-left at first).
void SetImageHandle(const std::shared_ptr<TImage>& image, float x, float y);
void MidHandleImage(const std::shared_ptr<TImage>& image);
float ImageHandleX(const std::shared_ptr<TImage>& image);
float ImageHandleY(const std::shared_ptr<TImage>& image);

// The frame's pixels as 8-bit R, G, B, A bytes; changes show after UnlockImage.
// Null for a null picture or a frame out of range.
std::shared_ptr<TPixmap> LockImage(const std::shared_ptr<TImage>& image, int frame = 0);
void UnlockImage(const std::shared_ptr<TImage>& image, int frame = 0);
