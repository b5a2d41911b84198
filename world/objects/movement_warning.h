#pragma once
// The report of a move that went further than its speed allows.
#include <string>
#include <vector>

struct TMovementWarning {
  bool Air = false;  // AirMove, else GroundMove
  float StartX = 0, StartY = 0;
  float StartVelX = 0, StartVelY = 0;
  float EndX = 0, EndY = 0;
  std::string MapTitle, TileSet;
  int ClassID = 0;
};

// The seven log lines, the first and last empty.
std::vector<std::string> MovementWarningLines(const TMovementWarning& w);
// Writes them to the log and "WARNING: BAD MOVEMENT!" to standard output.
void ReportBadMovement(const TMovementWarning& w);
