// The scrolling list box and the combo box that opens into one.
#include <algorithm>

#include "engine/gui/widgets.h"
#include "engine/screen/grabbed_screen.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/config.h"
#include "platform/input.h"

void TListBox::Place(int32_t x, int32_t y, int32_t w, int32_t h, TRenderer& renderer, int32_t cellH) {
  Rend = &renderer;
  X = x;
  Y = y;
  W = w;
  H = h;
  CellH = cellH;
  // Only whole rows count: a height of 140 with rows of 10 gives 14 lines. A row height of 0 gives
  // 0 lines instead of a division by zero.
  MaxLines = cellH != 0 ? h / cellH : 0;
}

std::unique_ptr<TListBox> TListBox::Create(int32_t x, int32_t y, int32_t w, int32_t h, TRenderer& renderer,
                                           int32_t cellH) {
  // The constructor is protected, so std::make_unique cannot reach it and the object is made with
  // new.
  std::unique_ptr<TListBox> box(new TListBox);
  box->Place(x, y, w, h, renderer, cellH);
  return box;
}

std::unique_ptr<TComboBox> TComboBox::Create(int32_t x, int32_t y, int32_t w, int32_t h, TRenderer& renderer,
                                             int32_t cellH) {
  std::unique_ptr<TComboBox> box(new TComboBox);
  box->Place(x, y, w, h, renderer, cellH);
  return box;
}

void TListBox::SetItems(const std::vector<std::string>& newItems) {
  items = newItems;
  ItemCount = static_cast<int32_t>(items.size());
  TopItem = 0;
  SelItem = 0;
}

int32_t TListBox::Changed() {
  // Reading clears the flag, so a second call without a key in between returns 0.
  const int32_t c = Change;
  Change = 0;
  return c;
}

std::string TListBox::GetSelected() const {
  // SelItem can be -1: End or Page Down on an empty list leaves it there.
  if (ItemCount <= 0 || SelItem < 0 || SelItem >= ItemCount) return "";
  return items[static_cast<std::size_t>(SelItem)];
}

void TListBox::DrawPanel(int32_t h) {
  const float x = static_cast<float>(X), y = static_cast<float>(Y), w = static_cast<float>(W);
  // The black rectangle is one pixel larger on each side and has to come before the viewport
  // narrows to the box, or the frame would be clipped away.
  Rend->SetColorValue(0x000000);
  Rend->DrawRec(x - 1, y - 1, w + 2, static_cast<float>(h + 2));
  Rend->SetViewPrt(x, y, w, static_cast<float>(h));
  Rend->SetColor16(GlobalConsts.WIN_BACKCOLOR);
  Rend->DrawRec(x, y, w, static_cast<float>(h));
  Rend->SetColor16(GlobalConsts.WIN_TEXTCOLOR);
}

void TListBox::Draw(int32_t focused) {
  TSavedColor keepColor(*Rend);
  TSavedViewport keepViewport;
  DrawPanel(H);
  if (ItemCount <= 0) return;
  const float x = static_cast<float>(X), w = static_cast<float>(W);
  // Near the end of the list fewer rows remain than fit: with 20 items, TopItem 10 and MaxLines
  // 14, ten are drawn.
  for (int32_t i = 0; i < std::min(MaxLines, ItemCount - TopItem); ++i)
    if (TopItem + i >= 0)
      Rend->DrawTxt(items[static_cast<std::size_t>(TopItem + i)], x, static_cast<float>(Y + i * CellH));
  // The bar is placed relative to the first visible row: SelItem 12 with TopItem 5 and rows of 10
  // lies 70 pixels below Y. It covers that row's text, which is therefore drawn again in the
  // background colour.
  const float barY = static_cast<float>(Y + (SelItem - TopItem) * CellH);
  Rend->SetColor16(focused != 0 ? 1 : 7);
  Rend->DrawRec(x, barY, w, static_cast<float>(CellH));
  Rend->SetColor16(GlobalConsts.WIN_BACKCOLOR);
  Rend->DrawTxt(GetSelected(), x, barY);
}

void TComboBox::Draw(int32_t open) {
  if (open != 0) {
    TListBox::Draw(open);
    return;
  }
  TSavedColor keepColor(*Rend);
  TSavedViewport keepViewport;
  // The closed box is one row high; H is the height of the opened list.
  DrawPanel(CellH);
  Rend->DrawTxt(GetSelected(), static_cast<float>(X), static_cast<float>(Y));
}

// Scrolls only as far as needed, so a selection above the window becomes its first row.
void TListBox::FollowUp() {
  while (SelItem < TopItem) --TopItem;
}

// The counterpart for moving down: the selection becomes the last visible row. With MaxLines 14
// and TopItem 0, selecting item 14 moves TopItem to 1.
void TListBox::FollowDown() {
  while (SelItem > TopItem + MaxLines - 1) ++TopItem;
}

// The navigation keys of one frame; true when one was used.
bool TListBox::Navigate() {
  if (KeyHitRepeat(KEY_UP, 20, 4)) {
    // The selection stops at either end without wrapping. The key still counts as used, so Focus
    // sets Change even when nothing moved.
    if (SelItem > 0) --SelItem;
    FollowUp();
  } else if (KeyHitRepeat(KEY_DOWN, 20, 4)) {
    if (SelItem < ItemCount - 1) ++SelItem;
    FollowDown();
  } else if (KeyHitRepeat(KEY_PAGEUP, 20, 4)) {
    SelItem -= MaxLines;
    while (SelItem < 0) ++SelItem;
    FollowUp();
  } else if (KeyHitRepeat(KEY_PAGEDOWN, 20, 4)) {
    // A page may overshoot and is walked back: item 15 plus 14 lines is 29, which in a list of 20
    // ends at 19.
    SelItem += MaxLines;
    while (SelItem >= ItemCount) --SelItem;
    FollowDown();
  } else if (KeyHit(KEY_HOME)) {
    SelItem = 0;
    TopItem = 0;
  } else if (KeyHit(KEY_END)) {
    SelItem = ItemCount - 1;
    FollowDown();
  } else {
    return false;
  }
  return true;
}

int32_t TListBox::Focus() {
  const int32_t entrySelection = SelItem;
  // Grabbed once before the loop; repainting it each frame wipes the previous position of the bar.
  const std::shared_ptr<TImage> background = GrabBackground();
  for (;;) {
    DrawBackground(*Rend, background);
    // Draw is virtual, so a combo box shows its opened list here without needing a loop of its
    // own.
    Draw(1);
    Rend->Refresh();
    if (Navigate()) {
      Change = 1;
    } else if (KeyHit(KEY_ESCAPE)) {
      SelItem = entrySelection;
      // The repeat counters are shared by all callers; clearing them on each way out keeps a
      // half-run delay from reaching the next widget.
      FlushKeysRepeat();
      return 27;
    } else if (KeyHit(KEY_TAB)) {
      FlushKeysRepeat();
      return 9;
    } else if (KeyHit(KEY_ENTER)) {
      FlushKeysRepeat();
      return 13;
    }
  }
}
