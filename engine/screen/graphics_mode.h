#pragma once
// Opening the graphics mode the user asked for, with a question offering the
// closest supported mode when the display does not list it.
#include <memory>
#include <vector>

#include "platform/graphics.h"

// True when a listed mode matches all four values; a requested 0 matches any.
bool ModeOffered(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& requested);
// The listed mode that is in no value farther from the request than the
// others (equal distances: the later one). The list must not be empty.
TGraphicsMode SuggestGraphicsMode(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& requested);

// Opens the mode when offered; otherwise asks whether to take the suggestion
// (Yes), the request anyway (No) or quit (Cancel: "USER ABORT", exit code 0).
// With no listed modes at all the request is opened as unsupported.
std::shared_ptr<TGraphics> SetGraphicsChecked(int width, int height, int depth, int hz, int flags);
// The same, choosing among the modes given instead of the display's list.
std::shared_ptr<TGraphics> SetGraphicsChecked(const std::vector<TGraphicsMode>& modes, int width, int height,
                                              int depth, int hz, int flags);
// Logs and prints the mode, waits 500 ms and opens it (a window for depth 0).
// When it cannot be opened the program shows a notice and ends with exit
// code 1, so the result is never null.
std::shared_ptr<TGraphics> StartGraphicsMode(int width, int height, int depth, int hz, int flags);

// The same three without the halt: null (after "ERROR" in the log) when the
// mode cannot be opened, so a caller can go back to the mode it had.
std::shared_ptr<TGraphics> TrySetGraphicsChecked(int width, int height, int depth, int hz, int flags);
std::shared_ptr<TGraphics> TrySetGraphicsChecked(const std::vector<TGraphicsMode>& modes, int width, int height,
                                                 int depth, int hz, int flags);
std::shared_ptr<TGraphics> TryStartGraphicsMode(int width, int height, int depth, int hz, int flags);
// The notice, "PROGRAM HALTED" in the log and the end with exit code 1.
[[noreturn]] void HaltGraphicsMode(int width, int height, int depth, int hz);
