// The embedded pictures of the intros: the engine logo halves, the two title
// words, the four team pictures, and the spare full-screen picture.
#include <algorithm>

#include "tools/art/context.h"

namespace art {

namespace {

// Big letters from the font, centred in a w x h picture.
Canvas Word(Context& cx, const std::string& text, int w, int h, int sx, int sy, int spacing = 1) {
  TextStyle st;
  st.ScaleX = sx;
  st.ScaleY = sy;
  st.Spacing = spacing;
  Canvas c(w, h);
  cx.Text(c, (w - cx.Width(text, st)) / 2, (h - TextHeight(st)) / 2, text, st);
  return c;
}

// The engine intro lays its two halves at x 77 and x 121, so the left
// picture's right 40 columns lie under the right one: "ZOLT" keeps to the
// left, "ENGINE" to the right of that band, and the whole reads as one logo
// centred on the screen, both words on one baseline.
void DrawEngineLogo(Context& cx) {
  constexpr int kLeftX = 77, kRightX = 121, kScreenW = 320, kGap = 10;
  TextStyle big;
  big.ScaleX = 3;
  big.ScaleY = 5;
  TextStyle small;
  small.ScaleX = 2;
  small.ScaleY = 3;
  const int bigW = cx.Width("ZOLT", big), smallW = cx.Width("ENGINE", small);
  const int start = (kScreenW - (bigW + kGap + smallW)) / 2;
  const int base = 36 - 1;  // bottom ink row of both pictures
  Canvas left(84, 36), right(123, 37);
  cx.Text(left, start - kLeftX, base - TextHeight(big) + 1, "ZOLT", big);
  cx.Text(right, start + bigW + kGap - kRightX, base - TextHeight(small) + 1, "ENGINE", small);
  cx.SaveEmbedded("zolt.png", left, true);
  cx.SaveEmbedded("engine.png", right, true);
}

}  // namespace

void DrawIntroPictures(Context& cx) {
  DrawEngineLogo(cx);
  cx.SaveEmbedded("intro_a.png", Word(cx, "ZOLT AND THE WUBB", 1635, 200, 16, 28), true);
  cx.SaveEmbedded("intro_b.png", Word(cx, "WARDEN", 631, 200, 16, 28), true);

  // Team 1: the hero's portrait.
  Canvas hero = cx.Cell("Data/Graphics/Actors/Zolt.png", 48, 48, 42).Cropped();
  Canvas team1(70, 64);
  team1.BlitScaled(hero.Sub(0, 0, hero.Width(), 31), (70 - hero.Width() * 2) / 2, 2, 2, 2);
  cx.SaveEmbedded("intro_team1.png", team1, false);

  TextStyle st;
  st.Color = 14;
  st.ScaleY = 3;
  Canvas team2(106, 28);
  cx.TextCentred(team2, 53, 3, "THE TARNOVEX TEAM", st);
  team2.Outline(4);
  cx.SaveEmbedded("intro_team2.png", team2, false);

  Canvas team3(96, 52);
  TextStyle pres;
  pres.Color = 15;
  pres.ScaleX = pres.ScaleY = 2;
  pres.Shadow = 1;
  cx.TextCentred(team3, 48, 1, "PRESENTS", pres);
  const char* wubs[] = {"wubblet_green.png", "wubblet_red.png", "wubblet_yellow.png", "wubblet_blue.png"};
  for (int i = 0; i < 4; ++i)
    team3.Blit(cx.Cell(std::string("Data/Graphics/Actors/") + wubs[i], 24, 24, i % 4), i * 24, 27);
  cx.SaveEmbedded("intro_team3.png", team3, false);

  Canvas team4(110, 80);
  TextStyle warn;
  warn.Color = 12;
  warn.Shadow = 4;
  cx.TextCentred(team4, 55, 2, "BEWARE THE WARDEN!", warn);
  team4.Blit(cx.Cell("Data/Graphics/Actors/wubbwarden.png", 64, 64, 8), 23, 15);
  cx.SaveEmbedded("intro_team4.png", team4, false);

  // A spare picture that nothing shows: the keep at night with the hero.
  Canvas free = cx.Saved["Data/Graphics/Backgrounds/keep.png"];
  free.BlitScaled(cx.Cell("Data/Graphics/Actors/Zolt.png", 48, 48, 40), 112, 40, 2, 2);
  cx.SaveEmbedded("freepic.png", free, false);
}

}  // namespace art
