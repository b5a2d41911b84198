// A text file rendered into one tall picture, one screen-wide row per line,
// for the scroller.
#include <cmath>
#include <vector>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "engine/text/string_queue.h"
#include "game/frontend/menu_wrapper.h"
#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/text.h"

namespace {

// Lines wider than w are wrapped at blanks; a word wider than w gets a row of
// its own and is not cut.
void QueueWrapped(std::string line, int32_t w, TStringQueue& queue) {
  // An empty line also ends up here and keeps its row.
  if (TextWidth(line) <= w) {
    queue.Insert(line);
    return;
  }
  std::string out;
  while (!line.empty()) {
    // Collects words while they fit. With w = 320 and words 150, 150 and 100 wide, the first row
    // takes two and the third word is left for the next pass.
    for (std::string word = LeadingWord(line); !line.empty() && TextWidth(out + word) <= w; word = LeadingWord(line)) {
      out += word;
      line.erase(0, word.size());
    }
    const std::string word = LeadingWord(line);
    if (TextWidth(word) > w) {
      if (!out.empty()) queue.Insert(out);
      out.clear();
      queue.Insert(word);
      line.erase(0, word.size());
    } else {
      // Also writes the last row once line is used up. A word that did not fit beside out is still
      // in line and opens the next row.
      queue.Insert(out);
      out.clear();
    }
  }
}

}  // namespace

void TMenuWrapper::DrawTextBlock(const std::string& text, float x, float y, float width) {
  // Width 320 with pieces of 100, 80 and 60 leaves 80 free, 40 for each of the two gaps: they
  // start at 0, 140 and 260, and the last ends at 320. Text wider than width gives a negative gap
  // and moves closer together.
  const float free = width - static_cast<float>(TextWidth(text));
  std::vector<std::string> pieces;
  for (std::string rest = text; !rest.empty();) {
    pieces.push_back(LeadingWord(rest));
    rest.erase(0, pieces.back().size());
  }
  if (pieces.size() == 1) {
    pieces.clear();
    for (char c : text) pieces.emplace_back(1, c);
  }
  // One piece has no gap to spread the free room over: it stays at x.
  const float gap = pieces.size() > 1 ? free / static_cast<float>(pieces.size() - 1) : 0;
  float px = x;
  for (const std::string& piece : pieces) {
    DrawText(piece, px, y);
    px += static_cast<float>(TextWidth(piece)) + gap;
  }
}

// Each row is drawn at the top of the screen and grabbed from there, so the screen content is
// lost. The current font and colour are used; scale and blend mode are restored at the end.
std::shared_ptr<TPixmap> TMenuWrapper::TextToPixmap(const std::string& file) {
  const int blend = GetBlend();
  SetBlend(MASKBLEND);
  const int32_t w = static_cast<int32_t>(Rend->Width);
  SetScale(1, 1);

  TStreamPtr stream = ReadFileChecked(file, 0, 0);
  TStringQueue queue;
  for (;;) {
    const std::string source =
        stream ? stream->ReadLine()
               : ReplaceInString(Settings->Language->ErrorFileNotReadable, "%FILENAME%", StripDir(file));
    QueueWrapped(source, w, queue);
    if (!stream) break;
    // Tested after the line is queued, so even an empty file gives one row and a picture.
    if (stream->Eof()) {
      stream->Close();
      break;
    }
  }

  const int32_t h = TextHeight("\xD6\xC4\xDC\xDFpqQ_");
  // Read before the loop, since Remove takes the lines out while it runs.
  const int32_t n = queue.Length;
  std::shared_ptr<TPixmap> result;
  for (int32_t i = 0; i < n; ++i) {
    const std::string line = TrimString(queue.Remove());
    ClearScreen();
    // The start value counts rows after wrapping, not lines of the file. Rows before it are
    // centred, and a negative value centres them all.
    if (GlobalConsts.SCROLLER_STARTBLOCK > -1 && i >= GlobalConsts.SCROLLER_STARTBLOCK)
      DrawTextBlock(line, 0, 0, static_cast<float>(w));
    else
      DrawText(line, static_cast<float>((w - TextWidth(line)) / 2), 0);
    std::shared_ptr<TPixmap> row = GrabScreenToPixmap(0, 0, w, h);
    // Created only now because the pixel format comes from the first grabbed row.
    if (!result) {
      result = CreatePixmap(w, h * n, PixmapFormat(row), 4);
      ClearPixmap(result, 0xFF000000);
    }
    PastePixmap(result, row, 0, h * i);
  }
  Rend->CalcScales();
  SetBlend(blend);
  return result;
}
