// The two ball-and-paddle games: paddles, balls and the small title pictures.
#include "tools/art/context.h"

namespace art {

void DrawMiniGames(Context& cx) {
  const std::string dir = "Data/Graphics/";
  Canvas paddle(24, 4);
  paddle.Rect(0, 0, 24, 4, 1);
  paddle.Rect(1, 0, 22, 4, 9);
  paddle.Rect(2, 1, 20, 1, 11);
  paddle.Rect(0, 1, 1, 2, 9);
  paddle.Rect(23, 1, 1, 2, 9);
  // Clearing the corners rounds the paddle; it must come after the fills, which cover them.
  paddle.Set(0, 0, kClear);
  paddle.Set(23, 0, kClear);
  paddle.Set(0, 3, kClear);
  paddle.Set(23, 3, kClear);
  cx.Save(dir + "pw_paddle.png", paddle);

  Canvas ball(4, 4);
  // Two crossed bars make the ball round: the four corner pixels are never painted and stay
  // transparent.
  ball.Rect(1, 0, 2, 4, 14);
  ball.Rect(0, 1, 4, 2, 14);
  ball.Set(1, 1, 15);
  cx.Save(dir + "pw_ball.png", ball);

  Canvas bone(24, 5);
  bone.Rect(3, 1, 18, 3, 15);
  bone.Disc(2, 1, 1.6, 15);
  bone.Disc(2, 3.5, 1.6, 15);
  bone.Disc(21.5, 1, 1.6, 15);
  bone.Disc(21.5, 3.5, 1.6, 15);
  // Repaints the lowest of the shaft's three rows as shading, so it has to follow both the shaft
  // and the knobs.
  bone.Rect(3, 3, 18, 1, 7);
  cx.Save(dir + "snb_bone.png", bone);

  Canvas skull(6, 6);
  skull.Rect(1, 0, 4, 1, 15);
  skull.Rect(0, 1, 6, 3, 15);
  skull.Rect(1, 4, 4, 2, 15);
  // Eye sockets and grey marks go over the white shape, so they are set last.
  skull.Set(1, 2, 0);
  skull.Set(4, 2, 0);
  skull.Set(2, 5, 7);
  skull.Set(3, 4, 7);
  cx.Save(dir + "snb_skull.png", skull);

  // Titles are white: the game draws them in the menu's highlight colour.
  const std::pair<const char*, const char*> titles[] = {{"pw_title", "VUZEZU"}, {"snb_title", "VORID"}};
  for (const auto& [name, text] : titles) {
    TextStyle st;
    st.Color = 15;
    // The extra two columns, with the text starting at (1, 1), leave a margin for the outline
    // drawn afterwards.
    Canvas t(cx.Width(text, st) + 2, 9);
    cx.Text(t, 1, 1, text, st);
    t.Outline(7);
    cx.Save(dir + name + ".png", t);
  }
}

}  // namespace art
