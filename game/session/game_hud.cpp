// The HUD, the on-screen messages, the high-score rows and the status
// screen with its slide.
#include <algorithm>
#include <cmath>

#include "engine/media/sound.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/message_list.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/config.h"
#include "engine/startup/key_names.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "game/session/high_score_list.h"
#include "platform/image.h"
#include "world/state/game_state.h"

namespace {

// HUDInts frames 0 to 9 are drawn for the digits themselves, and this frame fills a cell that
// would otherwise hold a leading zero.
constexpr int kBlankDigit = 10;

}  // namespace

// The offsets count from the top left corner of the picture, so the HUD moves as one piece. Ammo
// and lives get two cells, so 120 shots read as 99 while the game state keeps the true count.
void TGame::DrawHUD(int32_t x, int32_t y) {
  Rend->DrawImg(HUDPic, static_cast<float>(x), static_cast<float>(y), 0);
  DrawHudInt(Gamestate->Score, x + 5, y + 4, 9);
  DrawHudInt(Gamestate->Ammo, x + 61, y + 20, 2);
  DrawHudInt(Gamestate->Lives, x + 21, y + 20, 2);
}

// Fills the cells from the last to the first, 8 pixels apart, taking the lowest decimal digit off
// value at each step. With value 305 and digits 5 the cells receive 5, 0, 3, blank, blank from
// right to left.
void TGame::DrawHudInt(int32_t value, int32_t x, int32_t y, int32_t digits) {
  // The limit stays a double because ten digits would already exceed int32_t. The cast back cannot
  // overflow: it happens just when value, itself an int32_t, has reached the limit. With two
  // digits the limit is 100, so 100 and above show as 99.
  const double limit = std::trunc(std::pow(10.0, digits));
  if (static_cast<double>(value) >= limit) value = static_cast<int32_t>(limit - 1);
  for (int32_t i = digits - 1; i >= 0; --i) {
    const float px = static_cast<float>(x + 8 * i), py = static_cast<float>(y);
    // The last cell is drawn even when nothing is left, so zero shows as a single 0. A zero inside
    // a number is drawn too, because higher digits still keep value above 0.
    if (value > 0 || i == digits - 1) {
      Rend->DrawImg(HUDInts, px, py, value % 10);
      value /= 10;
    } else {
      Rend->DrawImg(HUDInts, px, py, kBlankDigit);
    }
  }
}

void TGame::DrawHighScores() {
  const TGlobalConsts& g = GlobalConsts;
  TSavedColor saved(*Rend);
  Rend->SetColor16(g.HS_TEXT_COLOR);
  // The table may hold fewer rows than MaxEntries, so both bounds are needed before Entries is
  // indexed.
  for (int32_t i = 0; i < THighScoreList::MaxEntries && i < static_cast<int32_t>(HighScores->Entries.size()); ++i) {
    const THighScoreEntry& e = *HighScores->Entries[i];
    const float y = static_cast<float>(g.HS_NAMES_Y + g.TILE_HEIGHT * i);
    Rend->DrawTxt(e.Name, static_cast<float>(g.HS_NAMES_X), y);
    Rend->DrawTxtRight(std::to_string(e.Score), static_cast<float>(g.HS_SCORES_X),
                       static_cast<float>(g.HS_SCORES_Y + g.TILE_HEIGHT * i));
  }
}

void TGame::DrawMessages() {
  {
    TSavedColor saved(*Rend);
    Rend->SetColorValue(0xDEDE00);
    // GetStringAt counts from 1. At most three messages appear, at y 4, 14 and 24; further ones
    // wait in the list.
    for (int32_t i = 1; i <= MessageList->Length && i <= 3; ++i)
      Rend->DrawTxtOut(MessageList->GetStringAt(i), 95, static_cast<float>((i - 1) * 10 + 4));
  }
  // The list is advanced once per painted frame here. PlayFrame calls Update itself for an
  // unpainted frame, so a second call in either place would make messages run at double speed.
  MessageList->Update();
}

// The positions of boxes, titles and fields come from the language, since the words differ in
// length. Everything is placed relative to x and y, which lets ShowStatus slide the whole screen
// by changing y alone, negative values included.
void TGame::DrawStatusScreen(int32_t x, int32_t y) {
  const TLanguage& l = *Config->Language;
  const float ox = static_cast<float>(x + 64), oy = static_cast<float>(y + 36);
  auto at = [](int32_t v) { return static_cast<float>(v); };
  TSavedColor saved(*Rend);
  {
    TSavedColor inner(*Rend);
    Rend->DrawImg(StatusPic, static_cast<float>(x), static_cast<float>(y), 0);
    // Boxes come before the text that stands in them, because later drawing covers earlier
    // drawing.
    Rend->SetColor16(15);
    Rend->DrawRec(ox + at(l.StatusLocationX), oy + at(l.StatusLocationY), at(l.StatusLocationW),
                  at(l.StatusLocationH));
    Rend->DrawRec(ox + at(l.StatusSkillX), oy + at(l.StatusSkillY), at(l.StatusSkillW), at(l.StatusSkillH));
    Rend->SetColor16(8);
    Rend->DrawTxt(l.StatusLocationTitle, ox + at(l.StatusLocationTitleX), oy + at(l.StatusLocationTitleY));
    Rend->DrawTxt(l.StatusSkillTitle, ox + at(l.StatusSkillTitleX), oy + at(l.StatusSkillTitleY));
    Rend->DrawTxt(l.StatusScoreTitle, ox + at(l.StatusScoreTitleX), oy + at(l.StatusScoreTitleY));
    Rend->DrawTxt(l.StatusExtraTitle, ox + at(l.StatusExtraTitleX), oy + at(l.StatusExtraTitleY));
    Rend->DrawTxt(l.StatusLivesTitle, ox + at(l.StatusLivesTitleX), oy + at(l.StatusLivesTitleY));
    Rend->DrawTxt(l.StatusDropsTitle, ox + at(l.StatusDropsTitleX), oy + at(l.StatusDropsTitleY));
    Rend->DrawTxt(l.StatusKeysTitle, ox + at(l.StatusKeysTitleX), oy + at(l.StatusKeysTitleY));
    Rend->DrawTxt(l.StatusAmmoTitle, ox + at(l.StatusAmmoTitleX), oy + at(l.StatusAmmoTitleY));
    Rend->SetColor16(0);
    Rend->DrawTxtRect(Title, ox + at(l.StatusLocationX), oy + at(l.StatusLocationY), at(l.StatusLocationW),
                      at(l.StatusLocationH), 1, 1);
    Rend->DrawTxtRect(GetSkillName(Gamestate->Skill), ox + at(l.StatusSkillX), oy + at(l.StatusSkillY),
                      at(l.StatusSkillW), at(l.StatusSkillH), 1, 1);
    // A field is 8 pixels per digit plus a border of one pixel on either side: nine digits give a
    // width of 74. The digits drawn further down start at an offset of 1 to sit inside that
    // border.
    auto field = [&](int32_t fx, int32_t fy, uint8_t w) {
      Rend->DrawRec(ox + at(fx), oy + at(fy), static_cast<float>(8 * w + 2), 10);
    };
    field(l.StatusScoreX, l.StatusScoreY, l.StatusScoreW);
    field(l.StatusExtraX, l.StatusExtraY, l.StatusExtraW);
    field(l.StatusLivesX, l.StatusLivesY, l.StatusLivesW);
    field(l.StatusDropsX, l.StatusDropsY, l.StatusDropsW);
    field(l.StatusAmmoX, l.StatusAmmoY, l.StatusAmmoW);
    field(l.StatusKeysX, l.StatusKeysY, l.StatusKeysW);
  }
  // The same origin as ox and oy, kept in whole pixels for DrawHudInt.
  const int32_t ix = x + 64, iy = y + 36;
  DrawHudInt(Gamestate->Score, ix + l.StatusScoreX + 1, iy + l.StatusScoreY + 1, l.StatusScoreW);
  DrawHudInt(Gamestate->Lives, ix + l.StatusLivesX + 1, iy + l.StatusLivesY + 1, l.StatusLivesW);
  DrawHudInt(Gamestate->Drops, ix + l.StatusDropsX + 1, iy + l.StatusDropsY + 1, l.StatusDropsW);
  DrawHudInt(Gamestate->NextLife, ix + l.StatusExtraX + 1, iy + l.StatusExtraY + 1, l.StatusExtraW);
  DrawHudInt(Gamestate->Ammo, ix + l.StatusAmmoX + 1, iy + l.StatusAmmoY + 1, l.StatusAmmoW);
  // A key keeps the cell of its own number, so a missing one leaves a gap: key 2 stands 17 pixels
  // into the field whether or not keys 0 and 1 are held.
  for (int32_t k = 0; k < 4; ++k)
    if (Gamestate->HasKey(k))
      Rend->DrawImg(KeysPic, ox + at(l.StatusKeysX + 1 + 8 * k), oy + at(l.StatusKeysY + 1), k);
  Rend->DrawImg(StatusPressKeyPic, ox + at(l.StatusPressImageX), oy + at(l.StatusPressImageY), 0);
}

// Runs a loop of its own inside the caller's frame. The level is redrawn beneath the sliding
// picture but not simulated, so play stands still until a key is hit.
void TGame::ShowStatus() {
  const bool hud = Config->HudEnabled != 0;
  FlushKeysRepeat();
  const int32_t h = ImageHeight(StatusPic);
  // A twentieth of the height per frame, so 200 pixels take 20 frames. The minimum of 1 matters
  // for pictures under 20 pixels: a step of 0 would keep the closing loop from ending.
  const int32_t step = std::max(h / 20, 1);
  Snd->PlaySnd(ShowStatusSound);
  int32_t y = -h;
  for (;;) {
    // The clamp stops the picture exactly at the top: with height 215 and step 10 it goes from -5
    // to 0, not to 5.
    if (y < 0) y = std::min(y + step, 0);
    DrawLevel(hud);
    DrawStatusScreen(0, y);
    Rend->Refresh();
    // Keys are looked at during the slide in as well, so a hit there closes the screen from
    // wherever y stands.
    if (GetHitKey() != 0) break;
  }
  Snd->PlaySnd(HideStatusSound);
  // The last step may overshoot by less than one step, which merely puts the picture further above
  // the edge.
  while (y > -h) {
    y -= step;
    DrawLevel(hud);
    DrawStatusScreen(0, y);
    Rend->Refresh();
  }
}
