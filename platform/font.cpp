// TrueType fonts through FreeType. Each font renders its 8-bit character set
// at load into one glyph picture; text is drawn from that picture.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/gfx_state.h"
#include "platform/image.h"
#include "platform/image_data.h"
#include "platform/stream.h"

class TImageFont {
 public:
  struct TGlyph {
    SDL_Rect Source{0, 0, 0, 0};  // in the glyph picture; empty for blanks
    int Left = 0;                 // from the pen position to the bitmap
    int Top = 0;                  // from the baseline up to the bitmap
    int Advance = 0;
  };
  int Ascender = 0;
  int Height = 0;
  std::array<TGlyph, 256> Glyphs;
  std::shared_ptr<TImage> Picture;
};

namespace {

constexpr int kPictureWidth = 1024;
// A font file can ask for glyphs of any size: larger ones are left without a
// picture (they keep their advance), and the glyph picture stops growing
// here (16 MB), whatever the file and size.
constexpr int kMaxGlyphSide = 512;
constexpr int kMaxPictureHeight = 4096;

struct TFreeTypeLibrary {
  FT_Library Library = nullptr;
  TFreeTypeLibrary() {
    if (FT_Init_FreeType(&Library) != 0) Library = nullptr;
  }
  ~TFreeTypeLibrary() {
    if (Library) FT_Done_FreeType(Library);
  }
};

FT_Library FreeType() {
  static TFreeTypeLibrary lib;
  return lib.Library;
}

struct TFaceDeleter {
  void operator()(FT_Face f) const { FT_Done_Face(f); }
};
using TFace = std::unique_ptr<std::remove_pointer_t<FT_Face>, TFaceDeleter>;

// The character a Latin-1 byte stands for; 0 for control codes. Byte 153 is
// the trademark sign, which Latin-1 lacks, as on Windows.
FT_ULong CodePoint(unsigned char c) {
  if (c == 153) return 0x2122;
  if (c < 32 || (c >= 127 && c < 160)) return 0;
  return c;
}

// One character at the face's current size: its pixels (coverage 0..255),
// where they sit and the advance.
struct TRendered {
  int Width = 0, Height = 0;
  int Left = 0;  // from the pen position to the bitmap
  int Top = 0;   // from the baseline up to the bitmap
  int Advance = 0;
  std::vector<std::uint8_t> Coverage;
  std::uint8_t At(int x, int y) const { return Coverage[static_cast<std::size_t>(y) * Width + x]; }
};

// False when the face lacks the character. A glyph too large for the glyph
// picture keeps its advance and gets no pixels; it is measured before
// rendering, so it costs no bitmap at all.
//
// Unsmoothed glyphs are one-bit: grey edges would break up under the mask
// mode's alpha test. They follow the font's own hints for one-bit rendering,
// which keep small dots and thin strokes that light or automatic hinting drop
// at the sizes of text rows.
bool RenderChar(FT_Face face, FT_ULong cp, int style, TRendered& out) {
  const bool mono = (style & SMOOTHFONT) == 0;
  if (FT_Load_Char(face, cp, mono ? FT_LOAD_TARGET_MONO : FT_LOAD_DEFAULT) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  out = TRendered{};
  out.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (slot->metrics.width > (kMaxGlyphSide << 6) || slot->metrics.height > (kMaxGlyphSide << 6)) return true;
  if (FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return true;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.width > kMaxGlyphSide || bm.rows > kMaxGlyphSide) return true;
  out.Width = static_cast<int>(bm.width);
  out.Height = static_cast<int>(bm.rows);
  out.Left = slot->bitmap_left;
  out.Top = slot->bitmap_top;
  out.Coverage.resize(static_cast<std::size_t>(out.Width) * out.Height);
  for (int y = 0; y < out.Height; ++y) {
    const unsigned char* row = bm.buffer + y * bm.pitch;
    for (int x = 0; x < out.Width; ++x)
      out.Coverage[static_cast<std::size_t>(y) * out.Width + x] =
          bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
  }
  return true;
}

// Rows of ink of the whole character set at the face's current size, from the
// baseline up (Top) and down (Bottom, negative below it).
struct TInk {
  int Top = 0, Bottom = 0;
};

TInk InkOf(FT_Face face, int style) {
  TInk ink;
  TRendered g;
  for (int c = 0; c < 256; ++c) {
    FT_ULong cp = CodePoint(static_cast<unsigned char>(c));
    if (cp == 0 || !RenderChar(face, cp, style, g) || g.Height == 0) continue;
    ink.Top = std::max(ink.Top, g.Top);
    ink.Bottom = std::min(ink.Bottom, g.Top - g.Height);
  }
  return ink;
}

// Renders every character at the face's current size, then packs the bitmaps
// in rows of one glyph picture.
std::shared_ptr<TImageFont> BuildFont(FT_Face face, int style, int ascender, int height) {
  auto font = std::make_shared<TImageFont>();
  font->Ascender = ascender;
  font->Height = height;
  std::array<TRendered, 256> bitmaps;
  int penX = 0, penY = 0, rowHeight = 0;
  for (int c = 0; c < 256; ++c) {
    FT_ULong cp = CodePoint(static_cast<unsigned char>(c));
    TRendered& r = bitmaps[c];
    if (cp == 0 || !RenderChar(face, cp, style, r)) continue;
    TImageFont::TGlyph& g = font->Glyphs[c];
    g.Advance = r.Advance;
    if (r.Width == 0 || r.Height == 0) continue;
    if (penX + r.Width + 1 > kPictureWidth) {
      penX = 0;
      penY += rowHeight + 1;
      rowHeight = 0;
    }
    if (penY + r.Height > kMaxPictureHeight) continue;  // no room left: no picture
    g.Left = r.Left;
    g.Top = r.Top;
    g.Source = {penX, penY, r.Width, r.Height};
    penX += r.Width + 1;
    rowHeight = std::max(rowHeight, r.Height);
  }
  int flags = (style & SMOOTHFONT) ? FILTEREDIMAGE : 0;
  font->Picture = NewImage(kPictureWidth, std::max(1, penY + rowHeight), 1, flags);
  TPixmap& strip = font->Picture->Strip;
  for (int c = 0; c < 256; ++c) {
    const SDL_Rect& s = font->Glyphs[c].Source;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        std::uint8_t* p = strip.PixelPtr(s.x + x, s.y + y);
        p[0] = p[1] = p[2] = 255;
        p[3] = bitmaps[c].At(x, y);
      }
  }
  return font;
}

// The face of a font file; FreeType reads the bytes in place, so they must
// outlive it.
TFace OpenFace(const std::string& url, std::vector<std::uint8_t>& data) {
  if (!FreeType() || !LoadFileBytes(url, data) || data.empty()) return nullptr;
  FT_Face raw = nullptr;
  if (FT_New_Memory_Face(FreeType(), data.data(), static_cast<FT_Long>(data.size()), 0, &raw) != 0) return nullptr;
  return TFace(raw);
}

}  // namespace

std::shared_ptr<TImageFont> LoadImageFont(const std::string& url, int pixelSize, int style) {
  std::vector<std::uint8_t> data;
  if (pixelSize <= 0) return nullptr;
  TFace face = OpenFace(url, data);
  if (!face || FT_Set_Pixel_Sizes(face.get(), 0, pixelSize) != 0) return nullptr;
  const FT_Size_Metrics& m = face->size->metrics;
  const int ascender = static_cast<int>((m.ascender + 63) >> 6);
  return BuildFont(face.get(), style, ascender, ascender - static_cast<int>(m.descender >> 6));
}

std::shared_ptr<TImageFont> LoadImageFontInLine(const std::string& url, int lineHeight, int style) {
  std::vector<std::uint8_t> data;
  if (lineHeight <= 0) return nullptr;
  TFace face = OpenFace(url, data);
  if (!face) return nullptr;
  // Most faces' ink is a fifth taller than their pixel size, so the search
  // starts at the line height and rarely takes more than three steps.
  for (int size = lineHeight; size >= 1; --size) {
    if (FT_Set_Pixel_Sizes(face.get(), 0, size) != 0) continue;
    const TInk ink = InkOf(face.get(), style);
    if (ink.Top - ink.Bottom > lineHeight) continue;
    // The tallest ink starts at the line's top and spare rows stay below the
    // tails: text sits where it is put, and boxes that are a little lower than
    // a line still hold the letters.
    return BuildFont(face.get(), style, ink.Top, lineHeight);
  }
  return nullptr;
}

void SetImageFont(const std::shared_ptr<TImageFont>& font) { Gfx().Font = font; }
std::shared_ptr<TImageFont> GetImageFont() { return Gfx().Font; }

int TextWidth(const std::string& text) {
  const TImageFont* font = Gfx().Font.get();
  if (!font) return 0;
  int w = 0;
  for (unsigned char c : text) w += font->Glyphs[c].Advance;
  return w;
}

int TextHeight(const std::string&) { return Gfx().Font ? Gfx().Font->Height : 0; }

void DrawText(const std::string& text, float x, float y) {
  TImageFont* font = Gfx().Font.get();
  if (!font) return;
  float sx = Gfx().ScaleX, sy = Gfx().ScaleY;
  int pen = 0;
  for (unsigned char c : text) {
    const TImageFont::TGlyph& g = font->Glyphs[c];
    if (g.Source.w > 0)
      DrawImageRect(*font->Picture, g.Source, x + (pen + g.Left) * sx, y + (font->Ascender - g.Top) * sy,
                    g.Source.w * sx, g.Source.h * sy, 0.0f, 0.0f, 0.0f);
    pen += g.Advance;
  }
}
