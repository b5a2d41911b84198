#pragma once
// The modal keyboard widgets. A caller draws them itself, then focuses one:
// focusing runs a loop of its own over a grab of the back buffer until a key
// gives the focus back, and returns that key's code (13 Enter, 9 Tab, 27 Esc).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRenderer;

// One-line text input; colours are 0xRRGGBB, a negative BackColor fills nothing.
class TEdit {
 public:
  static std::unique_ptr<TEdit> Create(int32_t x, int32_t y, int32_t w, int32_t h, int32_t textColor, int32_t backColor,
                                       TRenderer& renderer);
  // The text shifted by scroll pixels, clipped to the field.
  void Draw(int32_t scroll);
  // 13 when accepted with Enter or Tab, 27 when cancelled with Esc (the old
  // text comes back); the result is in Text.
  int32_t EditText();

  TRenderer* Rend = nullptr;
  std::string Text;
  int32_t TextColor = 0;
  int32_t BackColor = 0;
  int32_t X = 0, Y = 0, W = 0, H = 0;
  int32_t Filter = 0;      // non-zero: only the digits 0 to 9
  int32_t DrawBorder = 0;  // non-zero: a one-pixel frame in TextColor
};

class TButton {
 public:
  static std::unique_ptr<TButton> Create(const std::string& caption, int32_t x, int32_t y, int32_t w, int32_t h,
                                         TRenderer& renderer);
  // inset 0 normal, 1 focused (a black frame around it).
  void Draw(int32_t inset);
  // Shows the button focused and returns the code of the next key hit.
  int32_t Focus();

  TRenderer* Rend = nullptr;
  std::string Caption;
  int32_t X = 0, Y = 0, W = 0, H = 0;
};

// A scrolling selection list with rows of CellH pixels.
class TListBox {
 public:
  static std::unique_ptr<TListBox> Create(int32_t x, int32_t y, int32_t w, int32_t h, TRenderer& renderer,
                                          int32_t cellH);
  virtual ~TListBox() = default;

  // A copy of the items; the first one selected and shown at the top.
  void SetItems(const std::vector<std::string>& newItems);
  // Whether a navigation key was used since the last call.
  int32_t Changed();
  virtual void Draw(int32_t focused);
  // "" when the list is empty.
  std::string GetSelected() const;
  // 13 Enter, 9 Tab, 27 Esc (the selection it started with comes back).
  int32_t Focus();

  std::vector<std::string> items;
  TRenderer* Rend = nullptr;
  int32_t X = 0, Y = 0, W = 0, H = 0;
  int32_t TopItem = 0;
  int32_t SelItem = 0;
  int32_t MaxLines = 0;
  int32_t ItemCount = 0;
  int32_t CellH = 0;
  int32_t Change = 0;

 protected:
  TListBox() = default;
  void Place(int32_t x, int32_t y, int32_t w, int32_t h, TRenderer& renderer, int32_t cellH);
  // The black frame, clip and background of the box, h pixels high; leaves
  // the text colour set.
  void DrawPanel(int32_t h);

 private:
  bool Navigate();
  void FollowUp();
  void FollowDown();
};

// One line showing the selection; opens into its list (H high) while focused.
class TComboBox : public TListBox {
 public:
  static std::unique_ptr<TComboBox> Create(int32_t x, int32_t y, int32_t w, int32_t h, TRenderer& renderer,
                                           int32_t cellH);
  // open non-zero: the list, as TListBox draws it; otherwise the closed line.
  void Draw(int32_t open) override;
  std::string GetText() const { return GetSelected(); }
};
