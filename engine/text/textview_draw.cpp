// Drawing a text-view page and the paging loops.
#include <algorithm>

#include "engine/media/resources.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/text/textview.h"
#include "engine/text/textview_rows.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/text.h"

// Border pictures that are not set are skipped. The draw colour is left at white, and DrawPage
// relies on that when it reads the colour back straight after this call.
void TTextView::DrawBorder() {
  Rend->SetColor16(GlobalConsts.TXV_BACKCOLOR);
  Rend->DrawRec(0, 0, 320, 240);
  Rend->SetColorValue(0xFFFFFF);
  if (Img_Top) Rend->DrawImg(Img_Top, 0, 0, 0);
  if (Img_Left) Rend->DrawImg(Img_Left, 0, 8, 0);
  if (Img_Right) Rend->DrawImg(Img_Right, 312, 8, 0);
  if (Img_Bottom) Rend->DrawImg(Img_Bottom, 8, 216, 0);
}

namespace {

bool StartsWithColorCode(const std::string& word) {
  return word.size() >= 2 && word[0] == '^' && (word[1] == 'C' || word[1] == 'c');
}

}  // namespace

void TTextView::DrawPage(int32_t p) {
  DrawBorder();
  if (p < 0 || p >= static_cast<int32_t>(Pages.size())) return;
  const TTextViewPage& page = Pages[static_cast<std::size_t>(p)];
  // The white that DrawBorder has just set; it is put back before the pictures so that the text
  // colour does not carry over to them.
  const int64_t white = Rend->GetColorValue();
  // The smallest of the three counts, so that a row index stays inside both margin lists: with 25
  // rows but only 20 left margins, 20 rows are drawn.
  const int32_t rows =
      std::min(TextViewRows(), static_cast<int32_t>(std::min(page.MarginLeft.size(), page.MarginRight.size())));
  const int32_t lineHeight = TextViewLineHeight();
  const int64_t top = int64_t{GlobalConsts.TXV_WINY} + GlobalConsts.TXV_MARGINTOP;
  int32_t r = 0;
  for (const TTextViewText& line : page.Lines) {
    if (r >= rows) break;  // the rest of the page is not shown
    Rend->SetColor16(Color);
    std::string rest = line.Text;
    // The body runs at least once, so an empty line still takes up a row.
    do {
      const std::size_t row = static_cast<std::size_t>(r);
      // Margins come from game.ini and picture lines: computed wide.
      const int64_t free = int64_t{GlobalConsts.TXV_WINW} - page.MarginLeft[row] - page.MarginRight[row];
      const float y = static_cast<float>(top + int64_t{r} * lineHeight);
      const auto at = [&](int64_t x) {
        return static_cast<float>(int64_t{GlobalConsts.TXV_WINX} + page.MarginLeft[row] + x);
      };
      int64_t x = 0;
      std::string word = LeadingWord(rest);
      // The first word of a row is taken even when it does not fit; every pass therefore uses up
      // some text and the loop comes to an end.
      for (bool rowEmpty = true; !rest.empty(); rowEmpty = false) {
        // The fit is measured without blanks and colour code, while x below advances by the drawn
        // word with its blanks. A blank may thus hang over the right margin without forcing a
        // wrap.
        const int64_t need = TextWidth(StripColorCode(word));
        // The word has not yet been taken out of rest, so it becomes the first one of the next
        // row.
        if (x + need > free && !rowEmpty) break;
        const bool breakWord = need > free;  // wider than the whole row
        rest.erase(0, word.size());
        // "^C4Hello" sets colour 4 and leaves "Hello" to draw; a bare "^C" goes back to the
        // default text colour.
        if (StartsWithColorCode(word)) {
          Color = word.size() > 2 ? ParseColor(word[2]) : GlobalConsts.TXV_TEXTCOLOR;
          Rend->SetColor16(Color);
          word.erase(0, std::min<std::size_t>(3, word.size()));
        }
        // Reached only with the first word of a row, which is why it is drawn at offset 0. With 50
        // pixels free and characters 8 wide, n stops at 6, so 20 characters fill rows of 6, 6, 6
        // and 2.
        if (breakWord) {
          // Broken at the row's width, at least one character a row; the
          // rest starts the next row.
          std::size_t n = std::min<std::size_t>(1, word.size());
          while (n < word.size() && TextWidth(word.substr(0, n + 1)) <= free) ++n;
          // The colour code is already gone from the remainder; Color keeps its effect on the
          // following rows.
          rest.insert(0, word.substr(n));
          Rend->DrawTxt(word.substr(0, n), at(0), y);
          break;
        }
        Rend->DrawTxt(word, at(x), y);
        x += TextWidth(word);
        word = LeadingWord(rest);
      }
      ++r;
    } while (!rest.empty() && r < rows);
  }

  Rend->SetColor16(GlobalConsts.TXV_PAGENUM_COLOR);
  // Pages count from 0 inside and from 1 on screen: page 0 with MaxPage 4 gives 1 for "%p" and 5
  // for "%m".
  std::string number = ReplaceInString(GlobalConsts.TXV_PAGENUM_FORMAT, "%p", std::to_string(p + 1));
  number = ReplaceInString(number, "%m", std::to_string(MaxPage + 1));
  Rend->DrawTxtRight(number, static_cast<float>(GlobalConsts.TXV_PAGENUM_X),
                     static_cast<float>(GlobalConsts.TXV_PAGENUM_Y));
  Rend->SetColorValue(white);
  for (const TTextViewImage& image : page.Images)
    if (image.Image) Rend->DrawImg(image.Image, static_cast<float>(image.X), static_cast<float>(image.Y), 0);
  Rend->Refresh();
}

// With fromStart 0 the view reopens at the page it was left on. Input is flushed first so that the
// key that opened the view does not act on it.
void TTextView::PageLoop(int32_t fromStart) {
  FlushMouse();
  FlushKeys();
  if (fromStart != 0) CurrentPage = 0;
  for (;;) {
    DrawPage(CurrentPage);
    // Nothing to show (the file failed to load): the border still ends a
    // frame, so input keeps coming and Esc leaves.
    if (CurrentPage < 0 || CurrentPage >= static_cast<int32_t>(Pages.size())) Rend->Refresh();
    if (KeyHit(KEY_ESCAPE)) return;
    if (KeyHitRepeat(KEY_LEFT, 20, 4) || KeyHitRepeat(KEY_UP, 20, 4) || KeyHitRepeat(KEY_PAGEUP, 20, 4)) {
      if (CurrentPage > 0) --CurrentPage;
    } else if (KeyHitRepeat(KEY_RIGHT, 20, 4) || KeyHitRepeat(KEY_DOWN, 20, 4) || KeyHitRepeat(KEY_PAGEDOWN, 20, 4)) {
      if (CurrentPage < MaxPage) ++CurrentPage;
    } else if (ExtraKey()) {
      return;
    }
  }
}

void TTextView::ShowLoop(int32_t fromStart) {
  if (MaxPage < 0) return;
  PageLoop(fromStart);
  Rend->SetClsColor16(0);
  FlushMouse();
  FlushKeys();
}

// The name is kept for ExtraKey, which passes TextFileName itself back in here; assigning a string
// to itself leaves it unchanged.
bool TAdvancedTextView::LoadFile(const std::string& source) {
  TextFileName = source;
  // Pictures an author has changed are read from disk again.
  ResMan->UnloadAll();
  return TTextView::LoadFile(source);
}

bool TAdvancedTextView::ExtraKey() {
  if (!KeyHit(KEY_F(5))) return false;
  if (!LoadFile(TextFileName)) return true;
  // The file may have become shorter: page 7 turns into page 4 when MaxPage is now 4. A file
  // without pages gives -1, which ends the loop.
  CurrentPage = std::min(CurrentPage, MaxPage);
  return MaxPage < 0;
}

void TAdvancedTextView::ShowLoop(int32_t fromStart) {
  if (MaxPage < 0) return;
  PageLoop(fromStart);
  FlushMouse();
  FlushKeys();
}
