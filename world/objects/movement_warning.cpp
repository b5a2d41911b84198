/*
 * Turns a movement that went too far into readable text. ReportBadMovement sends the lines from
 * MovementWarningLines to the log and a short notice to the console.
 */
#include "world/objects/movement_warning.h"

#include <cstdio>

#include "engine/startup/log.h"
#include "engine/startup/number_text.h"

std::vector<std::string> MovementWarningLines(const TMovementWarning& w) {
  const std::string routine = w.Air ? "AirMove()" : "GroundMove()";
  std::string start = "Starting at (" + FormatFloatText(w.StartX) + ", " + FormatFloatText(w.StartY) + ")";
  if (w.Air)
    start += " with a speed vector of (" + FormatFloatText(w.StartVelX) + ", " + FormatFloatText(w.StartVelY) + ")";
  else
    start += " with a speed value of " + FormatFloatText(w.StartVelX);
  return {
      "",
      "WARNING: bad movement in " + routine + " detected.",
      start,
      "Ending at (" + FormatFloatText(w.EndX) + ", " + FormatFloatText(w.EndY) + ")",
      "Map was \"" + w.MapTitle + "\", TileSet was \"" + w.TileSet + "\"",
      "Actor's ClassID was " + std::to_string(w.ClassID),
      "",
  };
}

void ReportBadMovement(const TMovementWarning& w) {
  for (const std::string& line : MovementWarningLines(w)) LogWriteLine(line);
  std::fputs("WARNING: BAD MOVEMENT!\n", stdout);
  // Flushed so the notice does not wait in the output buffer while the game runs on.
  std::fflush(stdout);
}
