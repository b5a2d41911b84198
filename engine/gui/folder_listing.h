#pragma once
// Folder listings with an extension filter, and the line splitter.
#include <cstdint>
#include <string>
#include <vector>

// filters: extensions without the dot; empty lets everything pass. Compared
// without regard to ASCII case.
bool ExtensionInFilter(const std::string& extension, const std::vector<std::string>& filters);

// Without filesOnly: ".." first, then the sub-folders upper-cased, then the
// files that pass the filter; with it only those files. Each group is in
// case-insensitive name order. A folder that cannot be read gives nothing.
std::vector<std::string> ListDirectory(const std::string& folder, const std::vector<std::string>& filters,
                                       int32_t filesOnly);

// The pieces between line feeds; a trailing line feed gives a last, empty piece.
std::vector<std::string> SplitLines(const std::string& text);
