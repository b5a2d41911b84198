// Single-line text placements and word-wrapped text in a box.
#include <vector>

#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/text.h"

void TRenderer::DrawTxt(const std::string& text, float x, float y) {
  DrawText(text, x * ScaleX, y * ScaleY);
}

void TRenderer::DrawTxtOut(const std::string& text, float x, float y) {
  {
    // The inner scope ends before the last DrawTxt, so the caller's colour is back when the text
    // itself is drawn over its four black copies.
    TSavedColor keep(*this);
    SetColorValue(0x000000);
    DrawTxt(text, x + 1, y);
    DrawTxt(text, x - 1, y);
    DrawTxt(text, x, y + 1);
    DrawTxt(text, x, y - 1);
  }
  DrawTxt(text, x, y);
}

void TRenderer::DrawTxtCentered(const std::string& text, float y) {
  // The cast drops the fraction, so text starts on a whole virtual pixel.
  const int x = static_cast<int>((Width - static_cast<float>(TextWidth(text))) / 2);
  DrawTxt(text, static_cast<float>(x), y);
}

void TRenderer::DrawTxtRight(const std::string& text, float x, float y) {
  DrawTxt(text, x - static_cast<float>(TextWidth(text)), y);
}

namespace {

// Words keep their trailing space, and the width test includes it.
std::vector<std::string> BreakLines(const std::string& text, float w) {
  auto width = [](const std::string& s) { return static_cast<float>(TextWidth(s)); };
  // Starts with one empty line, so back() is valid and an empty text still gives one line.
  std::vector<std::string> lines(1);
  std::string rest = text;
  do {
    std::string word = LeadingWord(rest);
    // The test on rest ends the loop when the text is used up, as the width alone would still fit.
    // In a box 50 wide, words of 30, 30 and 60 end up on three lines.
    while (width(lines.back() + word) <= w && !rest.empty()) {
      rest.erase(0, word.size());
      lines.back() += word;
      word = LeadingWord(rest);
    }
    if (width(word) > w) {
      // Too wide for any line: drawn whole on a line of its own.
      if (!lines.back().empty()) lines.emplace_back();
      lines.back() = word;
      rest.erase(0, word.size());
    }
    // A new line is opened only while text is left, so no empty line trails the block.
    if (!rest.empty()) lines.emplace_back();
  } while (!rest.empty());
  return lines;
}

}  // namespace

void TRenderer::DrawTxtRect(const std::string& text, float x, float y, float w, float h, uint8_t halign,
                            uint8_t valign) {
  const int lineHeight = TextHeight("");
  const std::vector<std::string> lines = BreakLines(text, w);
  // Two lines of 10 in a box 40 high leave 20 free: centring moves the block down 10, bottom
  // alignment 20. A block taller than the box gets a negative offset and starts above it.
  const float blockHeight = static_cast<float>(lines.size()) * static_cast<float>(lineHeight);
  int y0 = static_cast<int>(y);
  if (valign == 1)
    y0 = static_cast<int>(static_cast<float>(y0) + (h - blockHeight) / 2);
  else if (valign == 2)
    y0 = static_cast<int>(static_cast<float>(y0) + h - blockHeight);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    int xj = static_cast<int>(x);
    // Includes the trailing space a wrapped line keeps, so its last letter stops short of the
    // right edge. It is negative for a word wider than the box, which then starts left of x.
    const float free = w - static_cast<float>(TextWidth(lines[j]));
    if (halign == 1)
      xj = static_cast<int>(static_cast<float>(xj) + free / 2);
    else if (halign == 2)
      xj = static_cast<int>(static_cast<float>(xj) + free);
    DrawTxt(lines[j], static_cast<float>(xj), static_cast<float>(y0 + static_cast<int>(j) * lineHeight));
  }
}
