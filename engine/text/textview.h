#pragma once
// Paged display of the text files of "Data/Text/" with their markup: "^P" a
// new page, "^E" the end, "^G y,x,name" a picture, "^/" a comment, anything
// else a text line; "^Cx" at the start of a word sets palette colour x.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TImage;
class TRenderer;
class TRessourceManager;
class TSettings;

struct TTextViewImage {
  std::shared_ptr<TImage> Image;
  int32_t X = 0, Y = 0;  // top-left corner in virtual pixels
};

struct TTextViewText {
  std::string Text;  // one line of the file, a paragraph
};

struct TTextViewPage {
  std::vector<TTextViewImage> Images;
  std::vector<TTextViewText> Lines;
  // Per text row; pictures widen them so the text flows around them.
  std::vector<int32_t> MarginLeft;
  std::vector<int32_t> MarginRight;
};

class TTextView {
 public:
  virtual ~TTextView() = default;

  // Stores the services and loads the border pictures.
  void Init(TRenderer& renderer, TRessourceManager& resourceCache, TSettings& settings, const std::string& imageDir);
  // Reads the file into Pages; false when it cannot be opened (silently) or
  // has text or a picture before its first page (message box and log line).
  virtual bool LoadFile(const std::string& source);
  // The value of the hexadecimal digit; 0 for any other character.
  static int32_t ParseColor(char digit);
  // The picture of a "^G" line; widens the margins of the rows it covers.
  TTextViewImage ParseLoadImage(const std::string& line, TTextViewPage& page);
  void DrawBorder();
  // Border, text, page number and pictures, then the frame ends. A page that
  // does not exist draws only the border and does not end the frame.
  void DrawPage(int32_t p);
  // Pages with the cursor keys until Esc; fromStart non-zero starts at the first.
  virtual void ShowLoop(int32_t fromStart);

  std::vector<TTextViewPage> Pages;
  TRenderer* Rend = nullptr;
  TRessourceManager* ResMan = nullptr;
  TSettings* Settings = nullptr;
  std::shared_ptr<TImage> Img_Top, Img_Left, Img_Right, Img_Bottom;
  int32_t CurrentPage = 0;
  int32_t MaxPage = 0;  // pages - 1 after a load
  int32_t Color = 0;    // current text colour, a palette index; carried across lines and pages
  std::string ImageDir;

 protected:
  // The page loop without its ending; returns when it should end.
  void PageLoop(int32_t fromStart);
  // A further key after the paging keys; true ends the loop.
  virtual bool ExtraKey() { return false; }
};

// The text viewer's view: F5 reads the file (and its pictures) again.
class TAdvancedTextView : public TTextView {
 public:
  bool LoadFile(const std::string& source) override;
  void ShowLoop(int32_t fromStart) override;

  std::string TextFileName;

 protected:
  bool ExtraKey() override;
};

// The word as wrapping measures it: blanks trimmed, a leading colour code removed.
std::string StripColorCode(const std::string& word);
