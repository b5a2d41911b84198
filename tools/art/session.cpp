// The game session's fixed pictures: HUD, its digits, the status screen with
// its key gems and press-key line, the loading picture, the demo sign and the
// Christmas hats.
#include "tools/art/context.h"

namespace art {

namespace {

// A bevelled panel: light top-left edge, dark bottom-right edge.
void Panel(Canvas& c, int x, int y, int w, int h, int face, int light, int dark) {
  c.Rect(x, y, w, h, 0);
  c.Rect(x + 1, y + 1, w - 2, h - 2, dark);
  c.Rect(x + 1, y + 1, w - 3, h - 3, light);
  c.Rect(x + 2, y + 2, w - 4, h - 4, face);
}

// Yellow digits with a darker lower half, for the black fields of the HUD.
Canvas HudDigit(Context& cx, const std::string& d) {
  Canvas c(8, 8);
  TextStyle st;
  st.Color = 14;
  cx.Text(c, 1, 0, d, st);
  for (int y = 5; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (c.Get(x, y) == 14) c.Set(x, y, 6);
  return c;
}

Canvas KeyGem(Context& cx, int main, int shade) {
  Canvas g = GemOf(cx.Grid("gem"), main, shade).Sub(3, 4, 10, 9);
  Canvas out(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      int c = g.Get(x + x / 4, y + y / 7);
      out.Set(x, y, c);
    }
  return out;
}

}  // namespace

void DrawSessionPictures(Context& cx) {
  const std::string dir = "Data/Graphics/";
  // HUD: score across the top, lives and ammunition below, each on a black field.
  Canvas hud(82, 31);
  Panel(hud, 0, 0, 82, 31, 8, 7, 0);
  hud.Rect(4, 3, 74, 10, 0);
  hud.Rect(20, 19, 18, 10, 0);
  hud.Rect(60, 19, 18, 10, 0);
  Canvas head = cx.Grid("item_pelloa").Sub(2, 1, 13, 13);
  hud.Blit(head, 5, 17);
  Canvas rod = cx.Grid("item_blastrod").Sub(2, 2, 12, 12);
  hud.Blit(rod, 45, 18);
  cx.Save(dir + "hud.png", hud);

  Strip digits(8, 8, 11);
  for (int i = 0; i < 10; ++i) digits.Put(i, HudDigit(cx, std::string(1, static_cast<char>('0' + i))));
  digits.Put(10, HudDigit(cx, ""));
  cx.Save(dir + "hud_numbers.png", digits);

  // The status screen: the wrist computer, strap and all; its screen starts at (64, 36).
  Canvas st(320, 190);
  for (int x = 0; x < 320; ++x)
    for (int y = 60; y < 130; ++y) st.Set(x, y, (y == 60 || y == 129) ? 0 : (y < 64 || y > 125) ? 4 : 6);
  for (int x = 12; x < 320; x += 20)
    if (x < 36 || x > 284) {
      st.Rect(x, 92, 4, 6, 0);
      st.Rect(x + 1, 93, 2, 4, 8);
    }
  Panel(st, 36, 6, 248, 182, 8, 7, 0);
  Panel(st, 44, 14, 232, 166, 7, 15, 8);
  st.Rect(58, 30, 204, 146, 0);
  st.Rect(60, 32, 200, 142, 7);
  st.Frame(61, 33, 198, 140, 15);
  TextStyle label;
  label.Color = 0;
  cx.TextCentred(st, 160, 20, "ZOLT-O-MATIC", label);
  for (int i = 0; i < 3; ++i) {
    st.DiscOutlined(52, 60 + i * 24, 3, 4 + i * 4 == 12 ? 12 : i == 0 ? 4 : 2);
    st.DiscOutlined(268, 60 + i * 24, 3, 9);
  }
  cx.Save(dir + "status.png", st);

  Strip keys(8, 8, 4);
  keys.Put(0, KeyGem(cx, 12, 4));
  keys.Put(1, KeyGem(cx, 14, 6));
  keys.Put(2, KeyGem(cx, 9, 1));
  keys.Put(3, KeyGem(cx, 10, 2));
  cx.Save(dir + "status_keys.png", keys);

  const std::pair<const char*, const char*> press[] = {{"status_presskey", "PRESS A KEY"},
                                                       {"status_presskey_de", "TASTE DRÜCKEN"}};
  for (const auto& [name, text] : press) {
    TextStyle ts;
    ts.Color = 1;
    Canvas p(cx.Width(text, ts) + 4, 10);
    cx.Text(p, 2, 1, text, ts);
    cx.Save(dir + name + ".png", p);
  }

  // Loading picture: the hero's head over a bar that fills in six steps.
  Strip prog(48, 64, 6);
  for (int k = 0; k < 6; ++k) {
    Canvas c(48, 64);
    Canvas big(26, 26);
    big.BlitScaled(head, 0, 0, 2, 2);
    c.Blit(big, 11, 8 - (k % 2));
    c.Rect(3, 47, 42, 10, 0);
    c.Rect(4, 48, 40, 8, 8);
    c.Rect(4, 48, 8 * k, 8, 10);
    c.Rect(4, 48, 8 * k, 2, 15);
    for (int i = 1; i < 5; ++i) c.Rect(4 + 8 * i, 48, 1, 8, 0);
    prog.Put(k, c);
  }
  cx.Save(dir + "progress.png", prog);

  // Christmas hats: frame 1 sits on the head of the loading picture.
  Strip hats(48, 36, 2);
  for (int k = 0; k < 2; ++k) {
    Canvas c(48, 36);
    int ox = k == 1 ? 12 : 8, oy = k == 1 ? 0 : 10;
    c.Poly({{ox + 1.0, oy + 14.0}, {ox + 25.0, oy + 14.0}, {ox + 18.0, oy + 2.0}, {ox + 8.0, oy + 3.0}}, 4);
    c.Poly({{ox + 18.0, oy + 2.0}, {ox + 27.0, oy + 6.0}, {ox + 24.0, oy + 8.0}, {ox + 16.0, oy + 6.0}}, 4);
    c.Rect(ox, oy + 12, 27, 5, 15);
    c.Rect(ox, oy + 16, 27, 1, 7);
    c.Disc(ox + 27, oy + 8, 3, 15);
    c.Outline(0);
    hats.Put(k, c);
  }
  cx.Save(dir + "hats.png", hats);

  TextStyle big;
  big.Color = 14;
  big.ScaleX = big.ScaleY = 3;
  big.Shadow = 4;
  Canvas demo(cx.Width("DEMO", big) + 10, 28);
  cx.Text(demo, 4, 3, "DEMO", big);
  demo.Outline(0);
  cx.Save(dir + "demo.png", demo);
}

}  // namespace art
