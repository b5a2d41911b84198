/*
 * Mounts a tmpfs of limited size, fills it up and takes it away again, and lists leftover names in
 * a folder. The constructor leaves Why empty when the mount succeeds, and the destructor unmounts
 * only then.
 */
#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

TSmallDisk::TSmallDisk(const std::filesystem::path& folder, std::uintmax_t bytes) : Path(folder) {
  std::filesystem::create_directories(Path);
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (::mount("tarnovex-test", Path.c_str(), "tmpfs", 0, options.c_str()) != 0)
    Why = std::string("a tmpfs cannot be mounted here: ") + std::strerror(errno);
}

TSmallDisk::~TSmallDisk() {
  // MNT_DETACH lets the unmount succeed while a file on it is still open.
  if (Mounted()) ::umount2(Path.c_str(), MNT_DETACH);
}

void TSmallDisk::Fill() const {
  const int fd = ::open((Path / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'F');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // Single bytes take what room is left once a whole block no longer fits.
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

std::string TemporariesIn(const std::filesystem::path& folder) {
  std::string names;
  // With the error code, a folder that cannot be opened gives an empty result instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) names += name + " ";
  }
  return names;
}
