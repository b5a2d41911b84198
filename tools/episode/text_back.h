#pragma once
// episode --text: a level or tile set of Data/, made by the build and changed
// in an editor, back into its source in content/. Each checks that the text
// makes the same file again and writes nothing when it would not; on success
// it prints the source's path.
#include <filesystem>
#include <string>

namespace episode {

// FILE.map into content/levels/NAME.txt.
bool LevelBack(const std::filesystem::path& content, const std::filesystem::path& file, std::string& error);
// FILE.til into the source in content/tilesets/ that has the set's name.
bool TileSetBack(const std::filesystem::path& content, const std::filesystem::path& file, std::string& error);

// True when the two level files hold the same level as the build writes it,
// whatever layers, start position and actor records each file keeps.
bool SameLevel(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace episode
