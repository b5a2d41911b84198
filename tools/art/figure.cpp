/*
 * Reads a text table of poses and colour styles, and paints one pose in one style as a 48 x 48
 * picture. The table is loaded first; the caller then hands a pose and a style from it to the
 * drawing, which keeps nothing between calls. Drawing starts at the hip, finds shoulder, head,
 * hands and feet from angles and fixed lengths, and paints from back to front, so the order of the
 * calls decides what covers what. Fading comes last, over the finished figure.
 */
#include "tools/art/figure.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Where the hip stands in the cell. A straight leg of 6 + 5.5 puts the ankle at 34 + 11.5 = 45.5,
// which leaves the last rows for the shoe and its outline; longer legs or a lower hip would push
// the feet out of the cell.
constexpr int kAnchorX = 23, kHipY = 34;

// Unit vector for a pose angle, with y growing downward: 0 gives (0, 1), 90 gives (1, 0) and 180
// gives (0, -1). A sideSign of -1 mirrors it to the left.
Pt Dir(double deg, double sideSign) {
  double a = deg * kPi / 180.0;
  return {std::sin(a) * sideSign, std::cos(a)};
}

Pt Add(Pt a, Pt d, double len) { return {a.X + d.X * len, a.Y + d.Y * len}; }

// A number that is missing keeps its old value, so a frame that gives one angle of a limb inherits
// the other.
void ParsePair(const std::string& v, double out[2]) { std::sscanf(v.c_str(), "%lf,%lf", &out[0], &out[1]); }

// A single number serves as both colour and shade: "12" gives 12 and 12.
void ParsePairInt(const std::string& v, int& a, int& b) {
  int n = std::sscanf(v.c_str(), "%d,%d", &a, &b);
  if (n == 1) b = a;
}

// Head with helmet: the helmet covers the top and the back, its visor points
// the way the figure looks.
void DrawHead(Canvas& c, Pt h, const Pose& p, const FigureStyle& st) {
  const double r = 6.5;
  bool front = p.View == "front", back = p.View == "back";
  double lookY = p.Head == "up" ? -2.0 : p.Head == "down" ? 1.5 : 0.0;
  double edgeY = h.Y + lookY - 0.5;  // lower edge of the helmet over the face
  if (!front && !back) {
    // Visor first, so that the head's rim closes it.
    double vy = edgeY + (p.Head == "up" ? -1.5 : p.Head == "down" ? 1.0 : 0.0);
    c.StrokeOutlined(h.X + 3, edgeY, h.X + 8.5, vy, 0.9, st.HelmetShade);
  }
  c.DiscOutlined(h.X, h.Y, r, st.Skin);
  for (int y = static_cast<int>(h.Y) - 8; y <= static_cast<int>(h.Y) + 8; ++y)
    for (int x = static_cast<int>(h.X) - 8; x <= static_cast<int>(h.X) + 8; ++x) {
      double dx = x + 0.5 - h.X, dy = y + 0.5 - h.Y;
      if (dx * dx + dy * dy > r * r) continue;
      // The helmet covers all of the head seen from behind, and otherwise everything above the
      // edge. From the side it also covers the back of the head, from dx -1.5 when looking ahead
      // and from -0.5 when looking up; from the front it adds a strip at either side that ends 2
      // below the centre.
      bool helmet = back || y + 0.5 < edgeY || (!front && dx < -1.5 - lookY * 0.5) ||
                    (front && std::fabs(dx) > 5.0 && dy < 2);
      if (helmet) c.Set(x, y, st.Helmet);
      if (helmet && !back && std::fabs(y + 0.5 - edgeY) < 1.0 && (front || dx > -2))
        c.Set(x, y, st.HelmetShade);
    }
  // Stripe over the top, and a shine.
  if (front || back)
    c.Stroke(h.X, h.Y - 6, h.X, edgeY - 1.5, 0.7, st.Stripe);
  else
    c.Stroke(h.X - 6, h.Y + 0.5, h.X + 1.5, h.Y - 6, 0.7, st.Stripe);
  c.Set(static_cast<int>(h.X) - 3, static_cast<int>(h.Y) - 4, 15);
  if (back) return;
  // Eyes, mouth and nose hang from the helmet's edge, so they move with it when the head looks up
  // or down.
  int ey = static_cast<int>(std::floor(edgeY + 1.5));
  auto eye = [&](int x) {
    if (p.Eyes == "x") {
      c.Set(x - 1, ey - 1, st.Eye);
      c.Set(x + 1, ey - 1, st.Eye);
      c.Set(x, ey, st.Eye);
      c.Set(x - 1, ey + 1, st.Eye);
      c.Set(x + 1, ey + 1, st.Eye);
    } else if (p.Eyes == "shut") {
      c.Set(x - 1, ey + 1, st.Eye);
      c.Set(x, ey + 1, st.Eye);
    } else {
      c.Set(x, ey, st.Eye);
      c.Set(x, ey + 1, st.Eye);
    }
  };
  int hx = static_cast<int>(std::floor(h.X));
  int my = ey + 3;
  if (front) {
    eye(hx - 2);
    eye(hx + 2);
    if (p.Eyes == "x")
      c.Rect(hx - 1, my, 3, 2, st.Eye);
    else if (my < h.Y + r - 0.5)
      c.Rect(hx - 1, my, 3, 1, st.SkinShade);
  } else {
    eye(hx + 3);
    // The nose lies outside the head's disc, whose outline is already drawn, so it sets its own
    // outline pixels on three sides.
    c.Set(hx + 7, ey + 2, st.Skin);  // nose
    c.Set(hx + 7, ey + 1, 0);
    c.Set(hx + 8, ey + 2, 0);
    c.Set(hx + 7, ey + 3, 0);
    if (my < h.Y + r - 0.5) c.Rect(hx + 3, my, 3, 1, p.Eyes == "x" ? st.Eye : st.SkinShade);
  }
}

void DrawGun(Canvas& c, Pt hand, Pt d) {
  Pt tip = Add(hand, d, 5.5);
  c.StrokeOutlined(hand.X, hand.Y, tip.X, tip.Y, 1.1, 8);
  c.Set(static_cast<int>(std::floor(tip.X)), static_cast<int>(std::floor(tip.Y)), 11);
}

void DrawPogo(Canvas& c, Pt hip, double shoulderY, bool squash) {
  double x = hip.X + 4;
  // The handle follows the shoulder, but the spring and tip keep fixed rows, so the stick stays on
  // the ground while the body moves. Squashing lowers the spring's top from 39 to 41, which leaves
  // three coils instead of four.
  double top = shoulderY + 2, springTop = squash ? 41 : 39, footY = squash ? 39 : 37;
  c.StrokeOutlined(x, top, x, springTop, 0.8, 7);
  c.StrokeOutlined(x - 3, top, x + 3, top, 0.8, 4);      // handle bar
  c.StrokeOutlined(x - 3, footY, x + 2, footY, 0.7, 8);  // foot pegs
  for (double y = springTop; y < 45; y += 1.5) c.Stroke(x - 1.5, y, x + 1.5, y + 0.7, 0.5, 8);
  c.StrokeOutlined(x, 45, x, 46.5, 0.8, 0);
}

void DrawBook(Canvas& c, Pt at, const std::string& kind) {
  int x = static_cast<int>(at.X), y = static_cast<int>(at.Y);
  if (kind == "book") {
    c.Rect(x - 4, y - 4, 8, 9, 0);
    c.Rect(x - 3, y - 3, 6, 7, 4);
    c.Rect(x - 3, y - 3, 1, 7, 12);
    return;
  }
  // Any kind other than "book" and "book-half" is drawn fully open; "book-turn" leaves the right
  // page without lines and adds a raised leaf.
  int half = kind == "book-half" ? 5 : 7;
  c.Rect(x - half - 1, y - 4, 2 * half + 2, 9, 0);
  c.Rect(x - half, y - 3, 2 * half, 7, 15);
  c.Rect(x, y - 3, 1, 7, 7);
  for (int r = y - 2; r <= y + 2; r += 2) {
    c.Rect(x - half + 1, r, half - 2, 1, 8);
    if (kind != "book-turn") c.Rect(x + 2, r, half - 2, 1, 8);
  }
  if (kind == "book-turn") c.Rect(x + 1, y - 6, 3, 7, 15);
}

void DrawLimb(Canvas& c, Pt from, const double ang[2], double side, double l1, double l2, double r, int c1,
              int c2, bool rim, Pt* end, Pt* lastDir) {
  // Both angles are measured from straight down, not from each other: turning the upper part moves
  // the lower one along but does not tilt it. The end point and the lower part's direction are
  // handed back for hand, foot or gun.
  Pt d1 = Dir(ang[0], side), d2 = Dir(ang[1], side);
  Pt mid = Add(from, d1, l1), e = Add(mid, d2, l2);
  // Both rim strokes come before the colours, otherwise the lower part's rim would cut across the
  // joint. Without a rim the caller outlines the limb later.
  if (rim) {
    c.Stroke(from.X, from.Y, mid.X, mid.Y, r + 1, 0);
    c.Stroke(mid.X, mid.Y, e.X, e.Y, r + 1, 0);
  }
  c.Stroke(from.X, from.Y, mid.X, mid.Y, r, c1);
  c.Stroke(mid.X, mid.Y, e.X, e.Y, r * 0.9, c2);
  *end = e;
  *lastDir = d2;
}

void DrawFoot(Canvas& c, Pt ankle, double toe, int col) {
  c.Ellipse(ankle.X + toe * 1.3, ankle.Y - 0.2, 2.7, 1.4, col);
}

}  // namespace

// Stops at the first bad line with Error set; entries read before it stay in the table.
bool PoseTable::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Error = "cannot read " + path;
    return false;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream ls(line);
    std::string kind, id;
    if (!(ls >> kind) || kind[0] == ';') continue;
    ls >> id;
    std::map<std::string, std::string> kv;
    std::string tok;
    while (ls >> tok) {
      size_t eq = tok.find('=');
      if (eq == std::string::npos) {
        Error = path + ":" + std::to_string(lineNo) + ": expected key=value, got " + tok;
        return false;
      }
      kv[tok.substr(0, eq)] = tok.substr(eq + 1);
    }
    if (kind == "style") {
      FigureStyle s;
      for (const auto& [k, v] : kv) {
        int a = 0, b = 0;
        ParsePairInt(v, a, b);
        if (k == "helmet")
          s.Helmet = a, s.HelmetShade = b;
        else if (k == "skin")
          s.Skin = a, s.SkinShade = b;
        else if (k == "shirt")
          s.Shirt = a, s.ShirtShade = b;
        else if (k == "pants")
          s.Pants = a, s.PantsShade = b;
        else if (k == "shoes")
          s.Shoes = a;
        else if (k == "eye")
          s.Eye = a;
        else if (k == "stripe")
          s.Stripe = a;
      }
      Styles[id] = s;
    } else if (kind == "frame") {
      Pose p;
      // The copy is made before the other keys are applied, wherever "like" stands on the line, so
      // they override it. The frame it names must come earlier in the file.
      if (kv.count("like")) p = Frames[std::stoi(kv["like"])];
      for (const auto& [k, v] : kv) {
        if (k == "view")
          p.View = v;
        else if (k == "hip") {
          double t[2] = {0, 0};
          ParsePair(v, t);
          p.HipX = t[0];
          p.HipY = t[1];
        } else if (k == "lean")
          p.Lean = std::stod(v);
        else if (k == "head")
          p.Head = v;
        else if (k == "eyes")
          p.Eyes = v;
        else if (k == "legF")
          ParsePair(v, p.LegF);
        else if (k == "legB")
          ParsePair(v, p.LegB);
        else if (k == "armF")
          ParsePair(v, p.ArmF);
        else if (k == "armB")
          ParsePair(v, p.ArmB);
        else if (k == "prop")
          p.Prop = v;
        else if (k == "fade")
          p.Fade = std::stoi(v);
        else if (k != "like") {
          Error = path + ":" + std::to_string(lineNo) + ": unknown key " + k;
          return false;
        }
      }
      Frames[std::stoi(id)] = p;
    } else {
      Error = path + ":" + std::to_string(lineNo) + ": unknown line " + kind;
      return false;
    }
  }
  return true;
}

Canvas DrawFigure(const Pose& p, const FigureStyle& st) {
  Canvas c(48, 48);
  Pt hip{kAnchorX + 0.5 + p.HipX, kHipY + p.HipY};
  Pt end{}, d{};
  if (p.View == "side") {
    // No lean gives 180 degrees, straight up; a lean of 10 gives 170, which tips shoulder and head
    // forward.
    Pt up = Dir(180 - p.Lean, 1);  // toward the head
    Pt shoulder = Add(hip, up, 9), head = Add(shoulder, up, 6.5);
    Pt shoulderB = Add(shoulder, Dir(270, 1), 1);  // far shoulder sits a little back
    DrawLimb(c, shoulderB, p.ArmB, 1, 5, 5, 1.6, st.ShirtShade, st.SkinShade, false, &end, &d);
    c.Disc(end.X, end.Y, 1.6, st.SkinShade);
    DrawLimb(c, Add(hip, Dir(270, 1), 1), p.LegB, 1, 6, 5.5, 2.2, st.PantsShade, st.PantsShade, false, &end,
             &d);
    DrawFoot(c, end, 1, st.Shoes);
    if (p.Prop == "pogo" || p.Prop == "pogo-squash") DrawPogo(c, hip, shoulder.Y, p.Prop == "pogo-squash");
    c.Stroke(hip.X, hip.Y, shoulder.X, shoulder.Y, 4.1, st.Shirt);
    c.Disc(hip.X, hip.Y, 2.8, st.Pants);
    DrawLimb(c, hip, p.LegF, 1, 6, 5.5, 2.2, st.Pants, st.Pants, false, &end, &d);
    DrawFoot(c, end, 1, st.Shoes);
    // Far limbs, torso and near leg get one common outline here. Head and near arm come afterwards
    // with outlines of their own, which sets the arm off from the shirt.
    Canvas body = c;
    body.Outline(0);
    c = body;
    // A raised near arm goes behind the head, so that the face stays in sight.
    bool raised = p.ArmF[0] > 110;
    if (!raised) DrawHead(c, head, p, st);
    DrawLimb(c, shoulder, p.ArmF, 1, 5, 5, 1.6, st.Shirt, st.Skin, true, &end, &d);
    if (raised) DrawHead(c, head, p, st);
    c.DiscOutlined(end.X, end.Y, 1.5, st.Skin);
    if (p.Prop == "gun") DrawGun(c, end, d);
    if (p.Prop.rfind("book", 0) == 0) DrawBook(c, end, p.Prop);
  } else {
    // Seen from the front or back, the torso stays upright whatever the lean, and the left limbs
    // use side -1, so positive angles point outward on both sides.
    Pt shoulder{hip.X, hip.Y - 9}, head{hip.X, hip.Y - 16};
    DrawLimb(c, {hip.X - 2, hip.Y}, p.LegB, -1, 6, 5.5, 2.2, st.Pants, st.Pants, false, &end, &d);
    c.Ellipse(end.X - 0.5, end.Y - 0.2, 2.0, 1.4, st.Shoes);
    DrawLimb(c, {hip.X + 2, hip.Y}, p.LegF, 1, 6, 5.5, 2.2, st.Pants, st.Pants, false, &end, &d);
    c.Ellipse(end.X + 0.5, end.Y - 0.2, 2.0, 1.4, st.Shoes);
    c.Stroke(hip.X, hip.Y - 3.5, shoulder.X, shoulder.Y, 4.0, st.Shirt);
    c.Rect(static_cast<int>(hip.X) - 4, static_cast<int>(hip.Y) - 2, 9, 4, st.Pants);
    c.Rect(static_cast<int>(hip.X) - 4, static_cast<int>(hip.Y) - 2, 9, 1, st.Shoes);  // belt
    Canvas body = c;
    body.Outline(0);
    c = body;
    Pt handL{}, handR{};
    DrawLimb(c, {shoulder.X - 4, shoulder.Y + 1}, p.ArmB, -1, 5, 5, 1.4, st.Shirt, st.Skin, true, &handL, &d);
    DrawLimb(c, {shoulder.X + 4, shoulder.Y + 1}, p.ArmF, 1, 5, 5, 1.4, st.Shirt, st.Skin, true, &handR, &d);
    DrawHead(c, head, p, st);
    c.DiscOutlined(handL.X, handL.Y, 1.5, st.Skin);
    c.DiscOutlined(handR.X, handR.Y, 1.5, st.Skin);
    if (p.Prop.rfind("book", 0) == 0) DrawBook(c, {(handL.X + handR.X) / 2, (handL.Y + handR.Y) / 2}, p.Prop);
  }
  if (p.Fade > 0) {
    // Each 4 x 4 block holds the values 0 to 15 once, and those below Fade * 3 are cleared: 3 of
    // 16 pixels at Fade 1, 12 of 16 at Fade 4. The scattered order thins the figure evenly.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        if (bayer[y % 4][x % 4] < p.Fade * 3) c.Set(x, y, kClear);
  }
  return c;
}

}  // namespace art
