#include "platform/display_modes.h"

namespace {

struct TSize {
  int Width, Height;
};

// Window sizes offered besides the display's own modes when they fit the desktop.
constexpr TSize kWindowSizes[] = {{640, 480},  {800, 600},   {1024, 768}, {1152, 864}, {1280, 720},
                                  {1280, 960}, {1280, 1024}, {1366, 768}, {1600, 900}, {1920, 1080}};

// Depth as a user names it: 24-bit formats with padding are "32 bits".
int UserDepth(int bits) { return bits == 24 ? 32 : bits; }

void AddMode(std::vector<TGraphicsMode>& modes, const TGraphicsMode& m) {
  for (const TGraphicsMode& o : modes)
    if (o.Width == m.Width && o.Height == m.Height && o.Depth == m.Depth && o.Hz == m.Hz) return;
  modes.push_back(m);
}

}  // namespace

std::vector<TGraphicsMode> OfferedModes(const std::vector<TGraphicsMode>& display, const TGraphicsMode& desktop) {
  int desktopHz = desktop.Hz > 0 ? desktop.Hz : 60;
  std::vector<TGraphicsMode> modes;
  for (const TGraphicsMode& m : display)
    // A display-less driver reports a mode of 0 x 0, which no window can take.
    if (m.Width > 0 && m.Height > 0)
      AddMode(modes, {m.Width, m.Height, UserDepth(m.Depth), m.Hz > 0 ? m.Hz : desktopHz});
  if (desktop.Width > 0 && desktop.Height > 0) {
    int depth = UserDepth(desktop.Depth > 0 ? desktop.Depth : 32);
    for (const TSize& s : kWindowSizes)
      if (s.Width <= desktop.Width && s.Height <= desktop.Height) AddMode(modes, {s.Width, s.Height, depth, desktopHz});
  }
  return modes;
}
