#pragma once
// Files and folders. Every query and open resolves its path: when the exact
// path does not exist, each component is matched without regard to case, so
// upper- or lower-cased names still find their file. Paths use "/".
#include <cstdint>
#include <string>
#include <vector>

// 0 missing, 1 file, 2 folder. "incbin::" names that are registered are files.
int GetFileType(const std::string& path);
// Size in bytes, -1 when the file does not exist.
std::int64_t FileSize(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool CreateDir(const std::string& path);
// Entries of a folder in the order the system gives them. With dots, "." and
// ".." come first. Names are as stored on disk.
std::vector<std::string> ListFolder(const std::string& path, bool skipDots = true);

// The existing path that `path` names when case is ignored, or `path` itself
// when nothing matches (the exact path wins when it exists). For a path that
// does not exist, the folders leading to it are still resolved.
std::string ResolvePath(const std::string& path);

// Absolute, with "." and ".." folded and no trailing "/" (except the root).
std::string AbsolutePath(const std::string& path);
// "a/b/c.txt" -> "c.txt"
std::string StripDir(const std::string& path);
// "a/b/c.txt" -> "c"
std::string StripAll(const std::string& path);
// "a/b/c.txt" -> "txt"; "" when there is none.
std::string ExtractExt(const std::string& path);
// "a/b/c.txt" -> "a/b"; "" for a bare name.
std::string ExtractDir(const std::string& path);

// The folder of the executable, without a trailing "/".
std::string AppDir();
bool ChangeDir(const std::string& path);
std::string CurrentDir();
