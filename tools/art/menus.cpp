// The front end's pictures: the menu background with the wrist computer, its
// grey overlay and item icons, and the title picture.
#include "tools/art/context.h"

namespace art {

namespace {

// The menu window of game.ini ([menus]): the wrist computer's screen, which the
// background must fill with the window colour (the menu draws no background of its own).
struct MenuWindow {
  int X, Y, W, H, Back;
};

MenuWindow Window(const Context& cx) {
  return {cx.GameIniInt("menus", "window position x", 75), cx.GameIniInt("menus", "window position y", 69),
          cx.GameIniInt("menus", "window width", 159), cx.GameIniInt("menus", "window height", 101),
          cx.GameIniInt("menus", "background color", 7)};
}

void Bevel(Canvas& c, int x, int y, int w, int h, int face, int light, int dark) {
  c.Rect(x, y, w, h, 0);
  c.Rect(x + 1, y + 1, w - 2, h - 2, dark);
  c.Rect(x + 1, y + 1, w - 3, h - 3, light);
  c.Rect(x + 3, y + 3, w - 6, h - 6, face);
}

Canvas MenuBackground(Context& cx) {
  const MenuWindow m = Window(cx);
  Canvas c = cx.Saved["Data/Graphics/Backgrounds/glade.png"];
  // The arm with its strap, across the picture.
  c.Rect(0, 96, 320, 48, 0);
  c.Rect(0, 98, 320, 44, 6);
  c.Rect(0, 98, 320, 3, 4);
  c.Rect(0, 139, 320, 3, 4);
  for (int x = 6; x < 58; x += 12) c.Rect(x, 118, 4, 4, 0);
  // The wrist computer around the menu window.
  Bevel(c, m.X - 20, m.Y - 22, m.W + 40, m.H + 40, 8, 7, 0);
  Bevel(c, m.X - 8, m.Y - 8, m.W + 16, m.H + 16, 7, 15, 8);
  c.Rect(m.X - 2, m.Y - 2, m.W + 4, m.H + 4, 0);
  c.Rect(m.X, m.Y, m.W, m.H, m.Back);
  TextStyle st;
  st.Color = 14;
  cx.TextCentred(c, m.X + m.W / 2, m.Y - 18, "ZOLT-O-MATIC", st);
  for (int i = 0; i < 4; ++i) {
    c.DiscOutlined(m.X - 14, m.Y + 12 + i * 24, 3, i == 0 ? 12 : 10);
    c.DiscOutlined(m.X + m.W + 13, m.Y + 12 + i * 24, 3, 9);
  }
  TextStyle title;
  title.Color = 14;
  title.ScaleX = title.ScaleY = 2;
  title.Shadow = 0;
  cx.TextCentred(c, 160, 12, "ZOLT AND THE", title);
  cx.TextCentred(c, 160, 200, "WUBB WARDEN", title);
  return c;
}

Canvas Title(Context& cx) {
  Canvas c = cx.Saved["Data/Graphics/Backgrounds/glade.png"];
  TextStyle big;
  big.Color = 14;
  big.ScaleX = 8;
  big.ScaleY = 7;
  big.Shadow = 4;
  Canvas word(320, 60);
  cx.TextCentred(word, 160, 4, "ZOLT", big);
  word.Outline(0);
  c.Blit(word, 0, 10);
  TextStyle sub;
  sub.Color = 15;
  sub.ScaleX = sub.ScaleY = 2;
  sub.Shadow = 1;
  Canvas line(320, 40);
  cx.TextCentred(line, 160, 0, "AND THE", sub);
  cx.TextCentred(line, 160, 20, "WUBB WARDEN", sub);
  line.Outline(0);
  c.Blit(line, 0, 74);
  // The hero and the Warden facing off on the hills.
  Canvas hero = cx.Cell("Data/Graphics/Actors/Zolt.png", 48, 48, 15);
  c.BlitScaled(hero, 30, 96, 3, 3);
  Canvas warden = cx.Cell("Data/Graphics/Actors/wubbwarden.png", 64, 64, 8);
  c.BlitScaled(warden, 170, 100, 2, 2);
  Canvas wub = cx.Cell("Data/Graphics/Actors/wubblet_red.png", 24, 24, 6);
  c.BlitScaled(wub, 150, 192, 2, 2);
  TextStyle small;
  small.Color = 15;
  small.Shadow = 0;
  cx.TextCentred(c, 262, 228, "PRESS A KEY", small);
  return c;
}

}  // namespace

void DrawMenus(Context& cx) {
  const std::string dir = "Data/Graphics/";
  cx.Save(dir + "menu.png", MenuBackground(cx));
  const MenuWindow m = Window(cx);
  Canvas grid(m.W, m.H);
  for (int y = 0; y < m.H; ++y)
    for (int x = (y % 2); x < m.W; x += 2) grid.Set(x, y, 15);
  cx.Save(dir + "menu_graygrid.png", grid);

  // Item icons: normal, not chosen and disabled, each steady and in its blink phase.
  Strip icons(8, 8, 6);
  for (int k = 0; k < 6; ++k) {
    Canvas c(8, 8);
    bool blink = k % 2 == 1;
    switch (k / 2) {
      case 0:
        c.Poly({{1, 0.5}, {7, 4}, {1, 7.5}}, blink ? 10 : 2);
        if (blink) c.Poly({{2, 2}, {5, 4}, {2, 6}}, 15);
        break;
      case 1:
        c.Frame(1, 1, 6, 6, blink ? 15 : 8);
        break;
      default:
        c.Line(1, 1, 6, 6, blink ? 12 : 4);
        c.Line(6, 1, 1, 6, blink ? 12 : 4);
        break;
    }
    icons.Put(k, c);
  }
  cx.Save(dir + "menu_icons.png", icons);
  cx.Save(dir + "title.png", Title(cx));
}

}  // namespace art
