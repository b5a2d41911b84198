#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/embedded_data.h"
#include "platform/filesystem.h"

namespace {

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : Fd(fd) {}
  ~TDescriptor() {
    if (Fd >= 0) ::close(Fd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return Fd; }
  bool Close() {
    const int fd = Fd;
    Fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int Fd;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename would replace even a file the user made read-only, so the old file
// must open for writing first (without truncating it). True when there is
// no old file; `old` is then left with st_mode 0.
bool MayReplace(const std::string& path, struct stat& old) {
  if (::stat(path.c_str(), &old) != 0) {
    old = {};
    return errno == ENOENT;
  }
  if (!S_ISREG(old.st_mode)) return false;
  TDescriptor probe(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  return probe.Get() >= 0;
}

// Created exclusively under a random name, so no other writer shares it. The
// mode 0666 lets the umask decide, as for a plain create.
int CreateTemporary(const std::string& path, std::string& name) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + ".";
    for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
    name += ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool ReplaceFileWith(const std::string& url, const std::vector<std::uint8_t>& bytes) {
  if (IsEmbeddedUrl(url)) return false;
  const std::string path = ResolvePath(url);
  struct stat old;
  if (!MayReplace(path, old)) return false;
  std::string temporary;
  TDescriptor file(CreateTemporary(path, temporary));
  if (file.Get() < 0) return false;
  bool ok = true;
  if (old.st_mode != 0) {
    // Owner and permissions stay as the user set them, as after a plain write
    // into the old file. Only root can hand the file back to another owner.
    [[maybe_unused]] const bool sameOwner = ::fchown(file.Get(), old.st_uid, old.st_gid) == 0;
    ok = ::fchmod(file.Get(), old.st_mode & 0777) == 0;
  }
  ok = ok && WriteAll(file.Get(), bytes.data(), bytes.size());
  ok = ok && ::fsync(file.Get()) == 0;
  ok = file.Close() && ok;
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk only with its folder.
  TDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
  return true;
}
