// Loading text files with their markup into pages.
#include "engine/text/textview.h"

#include <algorithm>
#include <cmath>

#include "engine/media/resources.h"
#include "engine/screen/renderer.h"
#include "engine/startup/log.h"
#include "engine/startup/number_text.h"
#include "engine/startup/settings.h"
#include "engine/text/textview_rows.h"
#include "platform/filesystem.h"
#include "platform/image.h"
#include "platform/stream.h"
#include "platform/text.h"

// Needs a loaded language, since it reads through Settings->Language. The objects passed in are
// kept by pointer and not owned, so they must outlive their use by this view.
void TTextView::Init(TRenderer& renderer, TRessourceManager& resourceCache, TSettings& settings,
                     const std::string& imageDir) {
  Rend = &renderer;
  ResMan = &resourceCache;
  Settings = &settings;
  ImageDir = imageDir;
  Img_Top = ResMan->GetImage("Data/Graphics/Help/help_border_top.png");
  Img_Left = ResMan->GetImage("Data/Graphics/Help/help_border_left.png");
  Img_Right = ResMan->GetImage("Data/Graphics/Help/help_border_right.png");
  Img_Bottom = ResMan->GetImage(Settings->Language->TextBottomImage);
}

namespace {

// One margin for each text row, starting at the configured values. ParseLoadImage indexes these
// lists by row, so TextViewRows() must not grow in between.
TTextViewPage NewPage() {
  TTextViewPage page;
  page.MarginLeft.assign(static_cast<std::size_t>(TextViewRows()), GlobalConsts.TXV_MARGINLEFT);
  page.MarginRight.assign(static_cast<std::size_t>(TextViewRows()), GlobalConsts.TXV_MARGINRIGHT);
  return page;
}

}  // namespace

// Parses into a local list and moves it to Pages only at the end, so a failed load leaves no pages
// rather than some of them.
bool TTextView::LoadFile(const std::string& source) {
  Color = GlobalConsts.TXV_TEXTCOLOR;
  Pages.clear();
  MaxPage = 0;
  TStreamPtr in = ReadFile(source);
  if (!in) return false;
  std::vector<TTextViewPage> pages;
  while (!StreamEof(in)) {
    const std::string line = ReadLine(in);
    // Letter case does not matter. An empty line gives an empty kind and counts as text: stored
    // inside a page, an error before the first "^P".
    const std::string kind = UpperString(line.substr(0, 2));
    if (kind == "^E") break;
    if (kind == "^/") continue;
    if (kind == "^P") {
      pages.push_back(NewPage());
      continue;
    }
    if (pages.empty()) {
      Rend->ShowMsg("Syntaxfehler in \"" + StripDir(source) + "\"", 1);
      LogWriteLine("Syntaxfehler in \"" + source +
                   "\": " + (kind == "^G" ? "Grafik vor Beginn der ersten Seite" : "Text vor Beginn der ersten Seite"));
      CloseStream(in);
      return false;
    }
    if (kind == "^G")
      pages.back().Images.push_back(ParseLoadImage(line, pages.back()));
    else
      pages.back().Lines.push_back(TTextViewText{line});
  }
  CloseStream(in);
  Pages = std::move(pages);
  MaxPage = static_cast<int32_t>(Pages.size()) - 1;
  return true;
}

// The "$" makes ParseIntText read hexadecimal: '7' gives 7, 'A' gives 10, and a character that is
// no hex digit gives 0.
int32_t TTextView::ParseColor(char digit) { return ParseIntText(std::string("$") + digit); }

// Y comes before X: "^G40,10,ship" means Y 40, X 10. A missing number counts as 0. Besides
// returning the image, this widens the page's margins next to it.
TTextViewImage TTextView::ParseLoadImage(const std::string& line, TTextViewPage& page) {
  // "^G" y "," x "," name
  const std::string rest = TrimString(line.substr(2));
  const std::size_t c1 = rest.find(',');
  const std::string yText = rest.substr(0, c1);
  const std::string afterY = c1 == std::string::npos ? "" : rest.substr(c1 + 1);
  const std::size_t c2 = afterY.find(',');
  const std::string xText = afterY.substr(0, c2);
  const std::string name = c2 == std::string::npos ? "" : afterY.substr(c2 + 1);

  TTextViewImage image;
  image.X = ParseIntText(TrimString(xText));
  image.Y = ParseIntText(TrimString(yText));
  image.Image = ResMan->GetImage(ImageDir + "help_image_" + name + ".png");
  if (!image.Image) return image;

  // A picture line may hold any int: computed wide, margins held to what
  // an int row width can take.
  const int64_t lineHeight = TextViewLineHeight();
  const int64_t top = int64_t{image.Y} - 10;
  // With a line height of 16, Y 42 and a picture 40 high, top is 32 and rows 2 to 4 are affected.
  const int64_t first = std::max<int64_t>(top / lineHeight, 0);
  const int64_t last = std::min<int64_t>((top + ImageHeight(image.Image)) / lineHeight, TextViewRows() - 1);
  const bool onLeft = image.X < GlobalConsts.TXV_WINW / 2;
  // On the left, X 20, width 100, padding 8 and TXV_WINX 16 give 112. On the right the distance to
  // the screen edge counts: GR_WIDTH 640 and X 500 give 132.
  const int64_t margin =
      onLeft ? int64_t{image.X} + ImageWidth(image.Image) + GlobalConsts.TXV_IMAGEPADDING - GlobalConsts.TXV_WINX
             : static_cast<int64_t>(std::trunc(static_cast<double>(GlobalConsts.GR_WIDTH) - image.X +
                                               GlobalConsts.TXV_IMAGEPADDING - GlobalConsts.TXV_WINX));
  const int32_t bounded = static_cast<int32_t>(std::clamp<int64_t>(margin, -kMaxMargin, kMaxMargin));
  std::vector<int32_t>& margins = onLeft ? page.MarginLeft : page.MarginRight;
  for (int64_t r = first; r <= last; ++r) {
    int32_t& m = margins[static_cast<std::size_t>(r)];
    // Margins only grow, so where two pictures share a row the larger one holds, whatever their
    // order.
    m = std::max(m, bounded);
  }
  return image;
}

// Drops "^C" and the one character after it: "^C4Hello" gives "Hello", and "^C4" alone gives an
// empty string. Other words are only trimmed.
std::string StripColorCode(const std::string& word) {
  const std::string w = TrimString(word);
  if (w.size() >= 2 && w[0] == '^' && (w[1] == 'C' || w[1] == 'c')) return w.size() > 3 ? w.substr(3) : "";
  return w;
}
