/*
 * Creates a uniquely named folder, optionally enters it, and undoes both on destruction.
 */
#include "tests/support/scratch_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TScratchDir::TScratchDir(bool enter) {
  // mkdtemp overwrites the X characters in place, so it needs a writable string, which then holds
  // the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnovex-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  Path = pattern;
  if (enter) {
    Previous = std::filesystem::current_path();
    std::filesystem::current_path(Path);
  }
}

TScratchDir::~TScratchDir() {
  std::error_code ignored;
  // The old working directory comes back before the folder is deleted. The error codes keep the
  // destructor from throwing.
  if (!Previous.empty()) std::filesystem::current_path(Previous, ignored);
  std::filesystem::remove_all(Path, ignored);
}

void TScratchDir::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::path p = Path / name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string TScratchDir::Read(const std::string& name) const {
  std::ifstream in(Path / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
