#pragma once
// The hero-shaped figures (the hero, its double and the clone): a little
// skeleton posed by the angles of the pose table and dressed in a style.
#include <map>
#include <string>
#include <vector>

#include "tools/art/canvas.h"

namespace art {

struct FigureStyle {
  int Helmet = 14, HelmetShade = 6, Skin = 15, SkinShade = 7, Shirt = 12, ShirtShade = 4;
  int Pants = 9, PantsShade = 1, Shoes = 6, Eye = 0, Stripe = 4;
};

// Angles are in degrees. Legs and arms: 0 hangs down, 90 points forward (or
// outward in the front and back views), 180 points up, negative backward (inward).
struct Pose {
  std::string View = "side";  // side (facing right), front, back
  double HipX = 0, HipY = 0;  // offset of the hip from its standing place
  double Lean = 0;            // torso leaning forward
  std::string Head = "fwd";   // fwd, up, down
  std::string Eyes = "open";  // open, shut, x
  double LegF[2] = {8, 0}, LegB[2] = {-6, 0};
  double ArmF[2] = {-5, 10}, ArmB[2] = {5, 15};
  std::string Prop = "none";  // gun, pogo, pogo-squash, book, book-half, book-open, book-turn
  int Fade = 0;               // 0 to 4: the figure dissolves (walking into a door)
};

// A pose table: "frame N key=value ..." lines, plus "style NAME key=a,b ..." lines.
struct PoseTable {
  std::map<int, Pose> Frames;
  std::map<std::string, FigureStyle> Styles;
  std::string Error;
  bool Load(const std::string& path);
};

// Draws the figure into a 48 x 48 cell, feet on the bottom row around column 23.
Canvas DrawFigure(const Pose& p, const FigureStyle& st);

}  // namespace art
