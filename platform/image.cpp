// Loading, creating and locking pictures.
#include <algorithm>

#include "platform/gfx_state.h"
#include "platform/image.h"
#include "platform/image_data.h"

namespace {

// Strips are laid out in rows no wider than this, so large strips fit a texture.
constexpr int kMaxStripWidth = 4096;

// Copies whole 4-byte pixels one row at a time, because the two pixmaps may have different
// pitches. Nothing is clipped here: both must hold 4 bytes per pixel, and the rectangle must lie
// inside each of them.
void CopyRect(const TPixmap& from, int fx, int fy, TPixmap& to, int tx, int ty, int w, int h) {
  for (int row = 0; row < h; ++row)
    std::copy_n(from.PixelPtr(fx, fy + row), w * 4, to.PixelPtr(tx, ty + row));
}

// The pixmap as RGBA with rows of exactly width * 4 bytes.
TPixmap AsRgba(const TPixmap& p) {
  TPixmap out;
  out.Width = p.Width;
  out.Height = p.Height;
  out.Pitch = p.Width * 4;
  out.Format = PF_RGBA8888;
  out.Pixels.resize(static_cast<std::size_t>(out.Pitch) * p.Height);
  // Even a picture already in this format is copied, since its rows may be padded and the caller
  // gets a pixmap of its own.
  if (p.Format == PF_RGBA8888) {
    CopyRect(p, 0, 0, out, 0, 0, p.Width, p.Height);
    return out;
  }
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) out.WritePixel(x, y, p.ReadPixel(x, y));
  return out;
}

// Cells are numbered from 0, left to right and then down. The chosen ones become frames 0 to count
// - 1 of a new picture, whose own layout may differ from the source's.
std::shared_ptr<TImage> CutStrip(const TPixmap& source, int cellWidth, int cellHeight, int first, int count,
                                 int flags) {
  if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) return nullptr;
  int perRow = source.Width / cellWidth;
  // A cell wider than the source gives perRow 0 and is refused. Otherwise only whole cells count:
  // a 100x64 source with 32x32 cells has 3 * 2 = 6, so first 4 with count 2 passes and first 5
  // with count 2 fails. The sum is made in long long so that it cannot overflow an int.
  if (perRow == 0 || static_cast<long long>(first) + count > static_cast<long long>(perRow) * (source.Height / cellHeight))
    return nullptr;
  TPixmap rgba = AsRgba(source);
  auto image = NewImage(cellWidth, cellHeight, count, flags);
  for (int f = 0; f < count; ++f) {
    int cell = first + f;
    SDL_Rect to = image->FrameRect(f);
    CopyRect(rgba, cell % perRow * cellWidth, cell / perRow * cellHeight, image->Strip, to.x, to.y, cellWidth,
             cellHeight);
  }
  // Tests the picture's flags, not the parameter, which may still be -1. Only the strip is
  // changed; the caller's pixmap keeps its alpha.
  if (image->Flags & MASKEDIMAGE) MaskBlack(image->Strip, {0, 0, image->Strip.Width, image->Strip.Height});
  return image;
}

}  // namespace

int ImageFlags(int flags) { return flags == -1 ? Gfx().DefaultImageFlags : flags; }

// -1 is stored as 0, because ImageFlags would otherwise hand back -1 itself, which has every flag
// bit set.
void SetDefaultImageFlags(int flags) { Gfx().DefaultImageFlags = flags == -1 ? 0 : flags; }
int GetDefaultImageFlags() { return Gfx().DefaultImageFlags; }

// Sizes and frame count must be positive, as CutStrip and CreateImage check first: cellWidth is a
// divisor below.
std::shared_ptr<TImage> NewImage(int cellWidth, int cellHeight, int frames, int flags) {
  auto image = std::make_shared<TImage>();
  image->CellWidth = cellWidth;
  image->CellHeight = cellHeight;
  image->Frames = frames;
  image->Flags = ImageFlags(flags);
  // 50 frames 100 wide give 4096 / 100 = 40 columns and (50 + 39) / 40 = 2 rows. A cell wider than
  // the limit still gets one column, so that strip exceeds it.
  image->Columns = std::clamp(kMaxStripWidth / cellWidth, 1, frames);
  int rows = (frames + image->Columns - 1) / image->Columns;
  image->Strip.Width = image->Columns * cellWidth;
  image->Strip.Height = rows * cellHeight;
  image->Strip.Pitch = image->Strip.Width * 4;
  image->Strip.Format = PF_RGBA8888;
  image->Strip.Pixels.assign(static_cast<std::size_t>(image->Strip.Pitch) * image->Strip.Height, 0);
  return image;
}

SDL_Rect TImage::FrameRect(int frame) const {
  return {frame % Columns * CellWidth, frame / Columns * CellHeight, CellWidth, CellHeight};
}

// Expects 4-byte RGBA and an area inside the pixmap. Only exact black turns transparent; a colour
// such as 1, 0, 0 keeps its alpha.
void MaskBlack(TPixmap& pixmap, const SDL_Rect& area) {
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint8_t* p = pixmap.PixelPtr(area.x, y);
    for (int x = 0; x < area.w; ++x, p += 4)
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[3] = 0;
  }
}

std::shared_ptr<TImage> LoadImage(const std::string& url, int flags) { return LoadImage(LoadPixmap(url), flags); }

std::shared_ptr<TImage> LoadImage(const std::shared_ptr<TPixmap>& pixmap, int flags) {
  if (!pixmap) return nullptr;
  return CutStrip(*pixmap, pixmap->Width, pixmap->Height, 0, 1, flags);
}

std::shared_ptr<TImage> LoadAnimImage(const std::string& url, int cellWidth, int cellHeight, int first, int count,
                                      int flags) {
  return LoadAnimImage(LoadPixmap(url), cellWidth, cellHeight, first, count, flags);
}

std::shared_ptr<TImage> LoadAnimImage(const std::shared_ptr<TPixmap>& pixmap, int cellWidth, int cellHeight,
                                      int first, int count, int flags) {
  if (!pixmap) return nullptr;
  return CutStrip(*pixmap, cellWidth, cellHeight, first, count, flags);
}

std::shared_ptr<TImage> CreateImage(int width, int height, int frames, int flags) {
  if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
  return NewImage(width, height, frames, flags);
}

int ImageWidth(const std::shared_ptr<TImage>& image) { return image ? image->CellWidth : 0; }
int ImageHeight(const std::shared_ptr<TImage>& image) { return image ? image->CellHeight : 0; }
int ImageFrames(const std::shared_ptr<TImage>& image) { return image ? image->Frames : 0; }

void SetImageHandle(const std::shared_ptr<TImage>& image, float x, float y) {
  if (!image) return;
  image->HandleX = x;
  image->HandleY = y;
}

void MidHandleImage(const std::shared_ptr<TImage>& image) {
  if (image) SetImageHandle(image, image->CellWidth / 2.0f, image->CellHeight / 2.0f);
}

float ImageHandleX(const std::shared_ptr<TImage>& image) { return image ? image->HandleX : 0.0f; }
float ImageHandleY(const std::shared_ptr<TImage>& image) { return image ? image->HandleY : 0.0f; }

// Locking a frame again before it is unlocked returns the same pixmap, with the edits made so far.
// They reach the strip only through UnlockImage.
std::shared_ptr<TPixmap> LockImage(const std::shared_ptr<TImage>& image, int frame) {
  if (!image || frame < 0 || frame >= image->Frames) return nullptr;
  auto& locked = image->Locked[frame];
  if (!locked) {
    locked = CreatePixmap(image->CellWidth, image->CellHeight, PF_RGBA8888, 4);
    SDL_Rect r = image->FrameRect(frame);
    CopyRect(image->Strip, r.x, r.y, *locked, 0, 0, r.w, r.h);
  }
  return locked;
}

void UnlockImage(const std::shared_ptr<TImage>& image, int frame) {
  if (!image) return;
  auto it = image->Locked.find(frame);
  if (it == image->Locked.end()) return;
  SDL_Rect r = image->FrameRect(frame);
  // The alpha is stored as the caller left it; black is not masked again here.
  CopyRect(*it->second, 0, 0, image->Strip, r.x, r.y, r.w, r.h);
  image->Locked.erase(it);
  image->Changed();
}
