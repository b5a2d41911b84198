#pragma once
// Reading and writing a whole file as bytes.
#include <string>

// Also "incbin::" names; paths resolve case-insensitively. False when the
// file cannot be opened for reading; it is never created.
bool ReadWholeFile(const std::string& url, std::string& bytes);
// Creates or truncates the file; false when it cannot be created or written.
bool WriteWholeFile(const std::string& url, const std::string& bytes);
// Writes a temporary file beside it and renames it over the old one, so a
// failed write leaves the old file whole; false when it was not replaced.
bool ReplaceWholeFile(const std::string& url, const std::string& bytes);
