#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/replace_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_disk.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct stat StatOf(const std::filesystem::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Runs work in a child process and returns its exit code (-1 when it died).
template <typename Work>
int InChild(Work work) {
  const pid_t child = ::fork();
  if (child == 0) _exit(work());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// A new file gets what a plain create gives (0666 less the umask); an old
// file keeps the permissions its owner set, read-only ones too for root.
TEST(ReplaceFile, TheNewFileHasThePermissionsAPlainWriteGives) {
  struct Case {
    const char* what;
    int oldMode;  // -1: no old file
    mode_t umask;
    mode_t expected;
  };
  const Case cases[] = {
      {"new, umask 022", -1, 022, 0644},
      {"new, umask 077", -1, 077, 0600},
      {"old 0640", 0640, 022, 0640},
      {"old 0604", 0604, 077, 0604},
  };
  TScratchDir dir;
  const std::string path = dir.File("file.dat");
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    if (c.oldMode >= 0) {
      dir.Write("file.dat", "old");
      ::chmod(path.c_str(), static_cast<mode_t>(c.oldMode));
    }
    const mode_t before = ::umask(c.umask);
    EXPECT_TRUE(ReplaceFileWith(path, Bytes("new"))) << c.what;
    ::umask(before);
    EXPECT_EQ(StatOf(path).st_mode & 07777, c.expected) << c.what;
    EXPECT_EQ(dir.Read("file.dat"), "new") << c.what;
    EXPECT_EQ(TemporariesIn(dir.Path), "") << c.what;
  }
}

// As an ordinary user: a file of another user's or one made read-only keeps
// its inode and bytes, in a folder where this user may create files; a file
// this user may write is replaced.
TEST(ReplaceFile, AFileThisUserMayNotWriteIsLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  struct Case {
    const char* what;
    bool nobodysFile;
    mode_t mode;
    bool replaced;
  };
  const Case cases[] = {
      {"root's, 0444", false, 0444, false},
      {"root's, 0644", false, 0644, false},
      {"own, made read-only", true, 0444, false},
      {"own, writable", true, 0644, true},
  };
  TScratchDir dir;
  ::chown(dir.Path.c_str(), nobody->pw_uid, nobody->pw_gid);
  const std::string path = dir.File("scores.dat");
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    dir.Write("scores.dat", "the old table");
    if (c.nobodysFile) ::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid);
    ::chmod(path.c_str(), c.mode);
    const ino_t inode = StatOf(path).st_ino;
    const int result = InChild([&] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) return 2;
      return ReplaceFileWith(path, Bytes("a new table")) ? 1 : 0;
    });
    EXPECT_EQ(result, c.replaced ? 1 : 0) << c.what;
    EXPECT_EQ(dir.Read("scores.dat"), c.replaced ? "a new table" : "the old table") << c.what;
    if (!c.replaced) {
      EXPECT_EQ(StatOf(path).st_ino, inode) << c.what;
    }
    EXPECT_EQ(TemporariesIn(dir.Path), "") << c.what;
  }
}

// The disk fills before the first byte or half way through: the old file
// stays whole and no temporary file is left.
TEST(ReplaceFile, AFullDiskKeepsTheOldFileWhole) {
  TScratchDir dir;
  TSmallDisk disk(dir.Path / "disk", 64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why;
  const std::string path = (disk.Path / "SaveGame0.sav").string();
  const std::string old(5000, 'o');
  ASSERT_TRUE(ReplaceFileWith(path, Bytes(old)));
  EXPECT_FALSE(ReplaceFileWith(path, std::vector<std::uint8_t>(200 * 1024, 'n')));  // larger than the disk
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(TemporariesIn(disk.Path), "");
  disk.Fill();
  EXPECT_FALSE(ReplaceFileWith(path, Bytes("short")));
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(TemporariesIn(disk.Path), "");
}

// A missing folder, a folder of that name, an embedded name.
TEST(ReplaceFile, WhereNoFileCanBeNothingIsWritten) {
  TScratchDir dir(true);
  EXPECT_FALSE(ReplaceFileWith(dir.File("no/such/file.dat"), Bytes("x")));
  EXPECT_FALSE(ReplaceFileWith("incbin::font.png", Bytes("x")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path));
  std::filesystem::create_directory(dir.Path / "taken");
  EXPECT_FALSE(ReplaceFileWith(dir.File("taken"), Bytes("x")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path / "taken"));
  EXPECT_EQ(TemporariesIn(dir.Path), "");
}

// Two processes replace one file many times while a third reads it: every
// read finds one writer's file, whole.
TEST(ReplaceFile, TwoWritersAtOnceEachInstallAWholeFile) {
  TScratchDir dir;
  const std::string path = dir.File("SaveGame1.sav");
  const std::size_t size = 256 * 1024;
  const std::string first(size, 'A'), second(size, 'B');
  ASSERT_TRUE(ReplaceFileWith(path, Bytes(first)));
  const int rounds = 60;
  std::vector<pid_t> writers;
  for (const std::string* bytes : {&first, &second}) {
    const pid_t child = ::fork();
    if (child == 0) {
      int failed = 0;
      for (int i = 0; i < rounds; ++i) failed += ReplaceFileWith(path, Bytes(*bytes)) ? 0 : 1;
      _exit(failed == 0 ? 0 : 1);
    }
    writers.push_back(child);
  }
  int reads = 0, mixed = 0, running = 2;
  while (running > 0) {
    const std::string now = ReadAll(path);
    ++reads;
    if (now != first && now != second) ++mixed;
    for (pid_t& w : writers) {
      int status = 0;
      if (w > 0 && ::waitpid(w, &status, WNOHANG) == w) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's replace failed";
        w = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
  const std::string last = ReadAll(path);
  EXPECT_TRUE(last == first || last == second);
  EXPECT_EQ(TemporariesIn(dir.Path), "");
}
