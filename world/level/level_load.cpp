// Loading a level file for the game and the level editor: a file that cannot
// be read ends the program.
#include "engine/startup/log.h"
#include "world/level/critical_error.h"
#include "world/level/level.h"

namespace {
[[noreturn]] void UnknownVersion(const std::string& name) {
  LogWriteLine("Falsche Level Version");
  CriticalError("CRITICAL ERROR:\nLevel file has an unknown version number.\nFile: " + name);
}
}  // namespace

int32_t TLevel::LoadLevel(const std::string& path, bool convert) {
  // The checked loader ends the program when the file cannot be opened.
  auto file = ReadFileChecked(path, true, true);
  if (!file) return 0;
  const TLevelRead result = ReadLevelFile(file, convert);
  file->Close();
  if (result != TLevelRead::Ok) UnknownVersion(path);
  return 0;
}

int32_t TLevel::LoadLevel(const TStreamPtr& source, bool convert) {
  if (!source) return 0;
  if (ReadLevelFile(source, convert) != TLevelRead::Ok) UnknownVersion("");
  return 0;
}

