// The help screen and text view: borders, the help-menu picture with its
// cursor (English and German), and the pictures the help texts show.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/art/context.h"

namespace art {

namespace {

// A golden frame band; vertical bands run down, horizontal ones across.
Canvas Band(int w, int h, bool vertical) {
  Canvas c(w, h);
  int n = vertical ? w : h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int across = vertical ? x : y, along = vertical ? y : x;
      int col = across == 0 || across == n - 1 ? 0 : across == 1 ? 14 : across == n - 2 ? 6 : 14;
      if (across > 1 && across < n - 2 && (along % 8) == 3) col = 6;
      if (across > 1 && across < n - 2 && (along % 8) == 4) col = 15;
      c.Set(x, y, col);
    }
  return c;
}

void HelpImages(Context& cx) {
  std::vector<std::string> lines;
  if (!cx.SourceLines("help_images.txt", lines)) return;
  for (const std::string& line : lines) {
    std::istringstream ls(line);
    std::string name, pic;
    int scale = 1;
    if (!(ls >> name >> scale)) continue;
    // Rows of cells; a "/" starts the next row.
    std::vector<std::vector<Canvas>> rows(1);
    std::string tok;
    while (ls >> tok) {
      if (tok == "/") {
        rows.emplace_back();
        continue;
      }
      int cw = 0, ch = 0, frame = 0;
      ls >> cw >> ch >> frame;
      rows.back().push_back(cx.Cell("Data/Graphics/Actors/" + tok, cw, ch, frame).Cropped());
    }
    std::vector<int> rowW, rowH;
    int w = 0, h = 0;
    for (const auto& row : rows) {
      int rw = -3, rh = 0;
      for (const Canvas& p : row) {
        rw += p.Width() + 3;
        rh = std::max(rh, p.Height());
      }
      rowW.push_back(rw);
      rowH.push_back(rh);
      w = std::max(w, rw);
      h += rh + 3;
    }
    Canvas out(w * scale + 2, (h - 3) * scale + 2);
    int y = 1;
    for (size_t r = 0; r < rows.size(); ++r) {
      int x = 1 + (w - rowW[r]) * scale / 2;
      for (const Canvas& p : rows[r]) {
        out.BlitScaled(p, x, y + (rowH[r] - p.Height()) * scale, scale, scale);
        x += (p.Width() + 3) * scale;
      }
      y += (rowH[r] + 3) * scale;
    }
    cx.Save("Data/Graphics/Help/help_image_" + name + ".png", out);
  }
}

// The entries of the help menu as one picture; the n-th entry stands 24 pixels below the one before.
Canvas HelpMenuItems(Context& cx, const std::string& title, const std::vector<std::string>& items) {
  Canvas c(216, 178);
  TextStyle big;
  big.Color = 14;
  big.ScaleX = big.ScaleY = 3;
  big.Shadow = 0;
  cx.Text(c, 0, 4, title, big);
  TextStyle st;
  st.Color = 15;
  st.ScaleX = st.ScaleY = 2;
  st.Shadow = 0;
  for (size_t i = 0; i < items.size(); ++i) cx.Text(c, 0, 40 + 24 * static_cast<int>(i), items[i], st);
  return c;
}

}  // namespace

void DrawHelp(Context& cx) {
  const std::string dir = "Data/Graphics/Help/";
  cx.Save(dir + "help_border_top.png", Band(320, 8, false));
  cx.Save(dir + "help_border_left.png", Band(8, 232, true));
  cx.Save(dir + "help_border_right.png", Band(8, 232, true));
  cx.Save(dir + "help_border_bottom2.png", Band(304, 8, false));
  // The text view's bottom edge: a band with the paging hint; the page number sits at the right.
  const std::pair<const char*, const char*> bottoms[] = {
      {"help_border_bottom", "ARROWS: TURN PAGE   ESC: BACK"},
      {"help_border_bottom_de", "PFEILE: BLÄTTERN   ESC: ZURÜCK"}};
  for (const auto& [name, hint] : bottoms) {
    Canvas b(304, 24);
    b.Blit(Band(304, 8, false), 0, 16);
    TextStyle st;
    st.Color = 15;
    st.Shadow = 0;
    cx.Text(b, 4, 6, hint, st);
    cx.Save(dir + name + ".png", b);
  }

  cx.Save("Data/Graphics/helpmenu_items.png",
          HelpMenuItems(cx, "HELP",
                        {"THE MENUS", "PLAYING", "THE STORY", "ORDERING", "ABOUT VANTOR", "MORE HELP"}));
  cx.Save("Data/Graphics/helpmenu_items_de.png",
          HelpMenuItems(cx, "HILFE",
                        {"DIE MENÜS", "DAS SPIEL", "DIE GESCHICHTE", "BESTELLEN", "ÜBER VANTOR", "HILFE"}));
  Canvas cursor(40, 14);
  cursor.Poly({{2, 4}, {24, 4}, {24, 0}, {37, 7}, {24, 14}, {24, 10}, {2, 10}}, 14);
  cursor.Rect(3, 5, 21, 2, 15);
  cursor.Outline(0);
  cx.Save("Data/Graphics/helpmenu_cursor.png", cursor.Sub(0, 0, 40, 14));
  HelpImages(cx);
}

}  // namespace art
