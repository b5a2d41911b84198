#pragma once
// The form in which save games and demos store a level path: upper case,
// and relative to the program folder when it lies inside it.
#include <string>

// programDir without a trailing separator. Only a leading programDir
// followed by a separator (or the whole path) is removed.
std::string StoredPathForm(const std::string& path, const std::string& programDir);

// A stored level path read from a save or a demo is played only when it
// names, with no "." or ".." and case ignored, an existing plain file whose
// extension is ".map": relative to the program folder or absolute. The
// existing file's path, or "" when it is refused.
std::string AcceptedLevelPath(const std::string& stored);
