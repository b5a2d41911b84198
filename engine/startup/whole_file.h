#pragma once
// Reading and writing a whole file as bytes.
#include <string>

// Also "incbin::" names; paths resolve case-insensitively. False when the
// file cannot be opened for reading; it is never created.
bool ReadWholeFile(const std::string& url, std::string& bytes);
// Replaced whole or not at all (ReplaceFileWith); false when it was not
// replaced, also when this user may not write the old file.
bool ReplaceWholeFile(const std::string& url, const std::string& bytes);
