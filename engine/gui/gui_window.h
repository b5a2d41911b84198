#pragma once
// Mouse-driven boxes held by a window, and a plain caption label. No screen
// of the program builds them; they stand beside the keyboard widgets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRenderer;

// A box on the virtual screen that draws itself and takes clicks.
class TGUIItem {
 public:
  virtual ~TGUIItem() = default;
  virtual void Draw() = 0;
  // x, y relative to the box's corner.
  virtual void ProcessClick(int32_t x, int32_t y) = 0;

  int32_t X = 0, Y = 0, W = 0, H = 0;
};

class TWindow {
 public:
  explicit TWindow(TRenderer& renderer) : Rend(&renderer) {}

  // Every item, in the order of the list.
  void Draw();
  // Called on a click: hands the renderer's mouse position to the first item
  // whose box holds it, edges included (X to X + W, Y to Y + H).
  void ProcessMouse();

  int32_t UseMouse = 0;
  std::vector<std::unique_ptr<TGUIItem>> items;
  TRenderer* Rend = nullptr;
};

// A caption at the box's corner, clipped to the box; colours are 0xRRGGBB,
// a negative BackColor fills nothing.
class TLabel {
 public:
  static std::unique_ptr<TLabel> Create(const std::string& caption, int32_t x, int32_t y, int32_t w, int32_t h,
                                        int32_t textColor, int32_t backColor, TRenderer& renderer);
  void Draw();

  TRenderer* Rend = nullptr;
  int32_t X = 0, Y = 0, W = 0, H = 0;
  int32_t TextColor = 0;
  int32_t BackColor = 0;
  std::string Caption;
};
