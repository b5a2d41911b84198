#pragma once
// What the open and save dialogs share: the 220 x 160 window centred over a
// grab of the screen, its opening and closing animation, the header naming
// the folder, and walking into the folders of the list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TImage;
class TListBox;
class TRenderer;

class TFolderWindow {
 public:
  // filters: the extensions of the files listed (folders always are); empty lists every file.
  TFolderWindow(TRenderer& rend, const std::string& startFolder, const std::vector<std::string>& filters = {});

  // 11 frames, the window growing from its centre (or shrinking back).
  void Open();
  void Close();
  // The background, the titled window and the header line.
  void DrawFrame(const std::string& title);
  // Fills the list with the folder's entries: folders first, then the files the filter lets pass.
  void ListInto(TListBox& list) const;
  // For a folder entry: goes into it and lists it, true; false for a file.
  bool EnterIfFolder(const std::string& entry, TListBox& list);
  std::string PathOf(const std::string& name) const { return Path + "/" + name; }

  static constexpr int32_t kWidth = 220, kHeight = 160;
  TRenderer& Rend;
  int32_t X0 = 0, Y0 = 0;
  std::string Path;  // absolute, as stored on disk
  std::shared_ptr<TImage> Background;
  int64_t EntryColor = 0;
  std::vector<std::string> Filters;

 private:
  void AnimationFrame(int32_t i);
};
