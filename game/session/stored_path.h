#pragma once
// The form in which save games and demos store a level path: upper case,
// and relative to the program folder when it lies inside it.
#include <string>

// programDir without a trailing separator.
std::string StoredPathForm(const std::string& path, const std::string& programDir);
