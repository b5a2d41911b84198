#pragma once
// A tall picture as single-row frames, each row's handle at its centre. The
// rows are kept in several pictures of at most kRowsPerPart rows, so a long
// text never needs a texture larger than a small device offers.
#include <cstdint>
#include <memory>
#include <vector>

class TImage;
class TPixmap;
class TRenderer;

class TRowStrips {
 public:
  static constexpr int32_t kRowsPerPart = 2048;

  // Black pixels become transparent.
  explicit TRowStrips(const std::shared_ptr<TPixmap>& picture);
  // Row `row` through the renderer, centred on x.
  void Draw(TRenderer& r, float x, float y, int32_t row) const;

  int32_t Rows = 0;
  std::vector<std::shared_ptr<TImage>> Parts;
};
