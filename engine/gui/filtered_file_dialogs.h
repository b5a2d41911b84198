#pragma once
// The open and save dialogs as the system file dialog's stand-in runs them:
// the list holds the folders and only the files whose extension is one of
// filters (an empty filter lists every file), and the save dialog's name
// field starts with name.
#include <cstdint>
#include <string>
#include <vector>

class TRenderer;

std::string OpenFileDialogFiltered(const std::string& startFolder, TRenderer& renderer, int32_t animate,
                                   const std::vector<std::string>& filters);
std::string SaveFileDialogFiltered(const std::string& startFolder, TRenderer& renderer, int32_t animate,
                                   const std::vector<std::string>& filters, const std::string& name);
