#pragma once
// Writing a file so that it is either replaced whole or left as it was.
#include <cstdint>
#include <string>
#include <vector>

// Replaces the file at path (resolved without regard to case; never an
// "incbin::" name) with the bytes. Nothing is written when an existing file may not be written by this
// user. Otherwise the bytes go to a temporary file of its own name in the same
// folder, which is synced and renamed over path, so two writers at once each
// install a whole file and a reader never sees a part of one. The new file
// has the old file's permissions, or those of a plain create. False, with
// path untouched and no temporary file left, when any step fails.
bool ReplaceFileWith(const std::string& path, const std::vector<std::uint8_t>& bytes);
