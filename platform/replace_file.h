#pragma once
// Writing a file so that it is either replaced whole or left as it was.
#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes to path + ".tmp", flushes them to the disk and renames the
// temporary file over path. False, with path untouched and the temporary
// file removed, when any step fails.
bool ReplaceFileWith(const std::string& path, const std::vector<std::uint8_t>& bytes);
