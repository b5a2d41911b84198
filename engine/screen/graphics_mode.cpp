/*
 * Checks a requested graphics mode against a list, asks the user when it is not there, and opens
 * the mode that results. The checked entry points all pass through CheckedMode and differ in the
 * list they supply and in the start function they hand it. That function decides what a failure
 * means: StartGraphicsMode ends the program, TryStartGraphicsMode returns null. Both open the mode
 * through TryStartGraphicsMode, which also writes the log.
 */
#include "engine/screen/graphics_mode.h"

#include <cstdlib>
#include <string>

#include "engine/startup/log.h"
#include "platform/system.h"

namespace {

// The wildcard works one way only: a 0 in the request fits anything, a 0 in the list fits only a
// requested 0.
bool Matches(int requested, int listed) { return requested == 0 || requested == listed; }

std::string ModeText(int width, int height, int depth, int hz) {
  return std::to_string(width) + "," + std::to_string(height) + "," + std::to_string(depth) + "," +
         std::to_string(hz);
}

using TStartMode = std::shared_ptr<TGraphics> (*)(int, int, int, int, int);
// Declared ahead because the public functions above its body call it.
std::shared_ptr<TGraphics> CheckedMode(const std::vector<TGraphicsMode>& modes, int width, int height, int depth,
                                       int hz, int flags, TStartMode start);
}  // namespace

// All four values must fit the same entry: 800x600 with depth and rate 0 matches a listed 800x600,
// 32 bits, 60 Hz. An empty list matches nothing.
bool ModeOffered(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& requested) {
  for (const TGraphicsMode& m : modes)
    if (Matches(requested.Width, m.Width) && Matches(requested.Height, m.Height) &&
        Matches(requested.Depth, m.Depth) && Matches(requested.Hz, m.Hz))
      return true;
  return false;
}

TGraphicsMode SuggestGraphicsMode(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& requested) {
  // Widened to long long so that the subtraction cannot overflow an int.
  auto distance = [](int a, int b) { return std::abs(static_cast<long long>(a) - b); };
  TGraphicsMode best = modes.front();
  // A mode replaces the best so far only if it is no worse in all four values. For a request of
  // 1000x700 and a best of 800x600, 1024x768 wins with distances 24 and 68 against 200 and 100.
  // 1280x720 would not, being 280 off in width although closer in height. The order of the list
  // can therefore affect the result.
  for (const TGraphicsMode& m : modes)
    if (distance(requested.Width, m.Width) <= distance(requested.Width, best.Width) &&
        distance(requested.Height, m.Height) <= distance(requested.Height, best.Height) &&
        distance(requested.Depth, m.Depth) <= distance(requested.Depth, best.Depth) &&
        distance(requested.Hz, m.Hz) <= distance(requested.Hz, best.Hz))
      best = m;
  return best;
}

std::shared_ptr<TGraphics> SetGraphicsChecked(int width, int height, int depth, int hz, int flags) {
  return SetGraphicsChecked(GraphicsModes(), width, height, depth, hz, flags);
}

std::shared_ptr<TGraphics> SetGraphicsChecked(const std::vector<TGraphicsMode>& modes, int width, int height,
                                              int depth, int hz, int flags) {
  return CheckedMode(modes, width, height, depth, hz, flags, StartGraphicsMode);
}

std::shared_ptr<TGraphics> TrySetGraphicsChecked(int width, int height, int depth, int hz, int flags) {
  return TrySetGraphicsChecked(GraphicsModes(), width, height, depth, hz, flags);
}

std::shared_ptr<TGraphics> TrySetGraphicsChecked(const std::vector<TGraphicsMode>& modes, int width, int height,
                                                 int depth, int hz, int flags) {
  return CheckedMode(modes, width, height, depth, hz, flags, TryStartGraphicsMode);
}

namespace {
std::shared_ptr<TGraphics> CheckedMode(const std::vector<TGraphicsMode>& modes, int width, int height, int depth,
                                       int hz, int flags, TStartMode start) {
  TGraphicsMode requested{width, height, depth, hz};
  // An empty list has to be caught here, because SuggestGraphicsMode reads the first entry.
  if (ModeOffered(modes, requested) || modes.empty()) return start(width, height, depth, hz, flags);
  TGraphicsMode s = SuggestGraphicsMode(modes, requested);
  TAnswer answer = AskYesNoCancel(
      "The graphics mode you selected is not fully supported by your system \n"
      "and could cause the game to crash.\n"
      "\n"
      "Would you like to switch to this supported mode: \n" +
      std::to_string(s.Width) + "x" + std::to_string(s.Height) + ", " + std::to_string(s.Depth) + " bits, " +
      std::to_string(s.Hz) + " Hz\n"
      "\n"
      "Pressing Abort will quit the game.");
  if (answer == ANSWER_YES) return start(s.Width, s.Height, s.Depth, s.Hz, flags);
  // No keeps the request exactly as given, including any zeros.
  if (answer == ANSWER_NO) return start(width, height, depth, hz, flags);
  LogWriteLine("USER ABORT");
  // No return follows, so this relies on EndProgram not coming back.
  EndProgram(0);
}
}  // namespace

std::shared_ptr<TGraphics> StartGraphicsMode(int width, int height, int depth, int hz, int flags) {
  std::shared_ptr<TGraphics> graphics = TryStartGraphicsMode(width, height, depth, hz, flags);
  if (!graphics) HaltGraphicsMode(width, height, depth, hz);
  return graphics;
}

std::shared_ptr<TGraphics> TryStartGraphicsMode(int width, int height, int depth, int hz, int flags) {
  // This looks at the display's own list, even when the caller chose from another one. It only
  // selects the wording; the mode is tried either way.
  bool offered = ModeOffered(GraphicsModes(), TGraphicsMode{width, height, depth, hz});
  std::string line = std::string(offered ? "Starting Graphics-Mode: (" : "Starting UNSUPPORTED Graphics-Mode: (") +
                     ModeText(width, height, depth, hz) + ") ... ";
  Print(line);
  // The log line stays open here and is finished with OK or ERROR once the attempt is over.
  LogWrite(line);
  DelayMillisecs(500);
  std::shared_ptr<TGraphics> graphics = OpenGraphics(width, height, depth, hz, flags);
  LogWriteLine(graphics ? "OK" : "ERROR");
  return graphics;
}

[[noreturn]] void HaltGraphicsMode(int width, int height, int depth, int hz) {
  ShowNotice("The graphics mode (" + ModeText(width, height, depth, hz) + ") could not be started.", true);
  LogWriteLine("PROGRAM HALTED");
  EndProgram(1);
}
