/*
 * Turns a folder's raw entries into the rows a file dialog shows, and a text into its lines.
 * ListDirectory sorts the entries once and then walks them in two passes, so folders and files
 * each keep the sorted order, while ExtensionInFilter decides on the files alone.
 */
#include "engine/gui/folder_listing.h"

#include <algorithm>

#include "platform/filesystem.h"
#include "platform/text.h"

bool ExtensionInFilter(const std::string& extension, const std::vector<std::string>& filters) {
  if (filters.empty()) return true;
  const std::string ext = UpperString(extension);
  return std::any_of(filters.begin(), filters.end(), [&](const std::string& f) { return UpperString(f) == ext; });
}

std::vector<std::string> ListDirectory(const std::string& folder, const std::vector<std::string>& filters,
                                       int32_t filesOnly) {
  // The system lists in no useful order; a stable one keeps the dialogs predictable.
  std::vector<std::string> entries = ListFolder(folder, true);
  std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UpperString(a), ub = UpperString(b);
    // Names that differ in case alone fall back to the exact comparison, so "A.txt" comes before
    // "a.txt" whatever order the system gave.
    return ua != ub ? ua < ub : a < b;
  });
  std::vector<std::string> names;
  if (filesOnly == 0) {
    if (GetFileType(folder) == 2) names.push_back("..");
    for (const std::string& e : entries)
      if (GetFileType(folder + "/" + e) == 2) names.push_back(UpperString(e));
  }
  for (const std::string& e : entries)
    if (GetFileType(folder + "/" + e) == 1 && ExtensionInFilter(ExtractExt(e), filters)) names.push_back(e);
  return names;
}

std::vector<std::string> SplitLines(const std::string& text) {
  // One empty line to begin with: an empty text gives one line, not none.
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}
