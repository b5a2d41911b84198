#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/session/high_score_list.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_disk.h"

namespace {

// From the menu /skipintro opens: a new game at normal skill, a few steps on
// the world map, then SAVE GAME into slot 0 under `title`.
std::string PlayAndSave(const std::string& title) {
  return "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 200\n"
         "down 39\nwait 20\nup 39\nwait 5\n"
         "press 27\nwait 60\npress 40\nwait 3\npress 40\nwait 3\npress 13\nwait 5\n"
         "press 13\nwait 5\ntype " + title + "\\n\nwait 20\n";
}

const char* kQuit = "press 27\nwait 5\npress 89\nwait 5\n";

const char* const kPlayerFiles[] = {"zolt.ini", "scores.dat", "Saves/SaveGame0.sav"};

struct TFileState {
  ino_t Inode = 0;
  std::string Bytes;
  bool operator==(const TFileState&) const = default;
};

TFileState StateOf(const std::filesystem::path& path) {
  TFileState s;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) s.Inode = st.st_ino;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  s.Bytes = out.str();
  return s;
}

std::string ReadText(const std::filesystem::path& path) { return StateOf(path).Bytes; }

// A table no run writes by itself: a run that could not read it would write
// the defaults instead.
void WriteOwnTable(const std::filesystem::path& path) {
  THighScoreList list;
  list.LoadDefaults();
  list.Entries[0]->Name = "KEPT";
  list.Entries[0]->Score = 777777;
  list.SaveToFile(path.string());
}

}  // namespace

// An ordinary user plays, saves in slot 0 and quits, where zolt.ini,
// scores.dat and the slot's save belong to another user and are read-only in
// folders this user may write: all three keep their inode and bytes, the
// player is told the save failed, and the log names the other two.
TEST(ReplacedFilesRun, FilesAnotherUserProtectedAreLeftAsTheyWere) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  const TRunResult first = RunTarnovex(dir.Path, {"/skipintro"}, PlayAndSave("FIRST") + kQuit);
  ASSERT_EQ(first.ExitCode, 0) << first.Transcript;
  WriteOwnTable(dir.Path / "scores.dat");

  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path))
    ::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
  ::chown(dir.Path.c_str(), nobody->pw_uid, nobody->pw_gid);
  TFileState before[3];
  for (int i = 0; i < 3; ++i) {
    const std::filesystem::path file = dir.Path / kPlayerFiles[i];
    ::chown(file.c_str(), 0, 0);
    ::chmod(file.c_str(), 0444);
    before[i] = StateOf(file);
    ASSERT_FALSE(before[i].Bytes.empty()) << kPlayerFiles[i];
  }

  TRunOptions asNobody;
  asNobody.User = static_cast<int>(nobody->pw_uid);
  asNobody.Group = static_cast<int>(nobody->pw_gid);
  const TRunResult second = RunTarnovex(dir.Path, {"/skipintro", "/w", "800", "/h", "600"},
                                        PlayAndSave("SECOND") + "snap notsaved.png\npress 13\nwait 10\n" + kQuit,
                                        asNobody);
  ASSERT_EQ(second.ExitCode, 0) << second.Transcript;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(StateOf(dir.Path / kPlayerFiles[i]) == before[i]) << kPlayerFiles[i];
  EXPECT_EQ(TemporariesIn(dir.Path), "");
  EXPECT_EQ(TemporariesIn(dir.Path / "Saves"), "");
  const std::string log = ReadText(dir.Path / "log.txt");
  EXPECT_NE(log.find("SaveGame 0 could not be written!"), std::string::npos) << log;
  EXPECT_NE(log.find("File \"zolt.ini\" could not be written!"), std::string::npos) << log;
  EXPECT_NE(log.find("File \"scores.dat\" could not be written!"), std::string::npos) << log;
  EXPECT_NE(log.find("Terminating program..."), std::string::npos) << log;
  EXPECT_FALSE(ReadText(dir.Path / "notsaved.png").empty());
}

// The program's folder on a disk filled to its last block: a run that plays,
// saves in slot 0 and quits leaves the three files whole as they were, and
// no temporary file behind.
TEST(ReplacedFilesRun, AFullDiskKeepsEveryFileWhole) {
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  ASSERT_NE(bin, nullptr);
  TScratchDir dir;
  std::uintmax_t room = std::filesystem::file_size(std::filesystem::path(bin) / "tarnovex") + 4 * 1024 * 1024;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(bin) / "Data"))
    if (entry.is_regular_file()) room += entry.file_size() + 4096;
  TSmallDisk disk(dir.Path / "program", room);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why;
  CopySampleEpisode(disk.Path);
  // The log lives off the full disk, so that it can tell what happened.
  std::ofstream(dir.Path / "log.txt").close();
  std::filesystem::create_symlink(dir.Path / "log.txt", disk.Path / "log.txt");
  TRunOptions outside;
  outside.Scratch = dir.Path;
  const TRunResult first = RunTarnovex(disk.Path, {"/skipintro"}, PlayAndSave("FIRST") + kQuit, outside);
  ASSERT_EQ(first.ExitCode, 0) << first.Transcript;
  WriteOwnTable(disk.Path / "scores.dat");
  TFileState before[3];
  for (int i = 0; i < 3; ++i) {
    before[i] = StateOf(disk.Path / kPlayerFiles[i]);
    ASSERT_FALSE(before[i].Bytes.empty()) << kPlayerFiles[i];
  }

  // The recording the next game truncates would give its blocks back.
  std::filesystem::remove(disk.Path / "demo.dmo");
  disk.Fill();
  const TRunResult second = RunTarnovex(disk.Path, {"/skipintro", "/w", "800", "/h", "600"},
                                        PlayAndSave("SECOND") + "press 13\nwait 10\n" + kQuit, outside);
  ASSERT_EQ(second.ExitCode, 0) << second.Transcript;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(StateOf(disk.Path / kPlayerFiles[i]) == before[i]) << kPlayerFiles[i];
  EXPECT_EQ(TemporariesIn(disk.Path), "");
  EXPECT_EQ(TemporariesIn(disk.Path / "Saves"), "");
  const std::string log = ReadText(dir.Path / "log.txt");
  EXPECT_NE(log.find("SaveGame 0 could not be written!"), std::string::npos) << log;
  EXPECT_NE(log.find("File \"zolt.ini\" could not be written!"), std::string::npos) << log;
  EXPECT_NE(log.find("File \"scores.dat\" could not be written!"), std::string::npos) << log;
  EXPECT_NE(log.find("Terminating program..."), std::string::npos) << log;

  // With room again, the next run reads the table that survived.
  std::filesystem::remove(disk.Path / "filler");
  const TRunResult third = RunTarnovex(disk.Path, {"/skipintro"}, "wait 5\n" + std::string(kQuit), outside);
  ASSERT_EQ(third.ExitCode, 0) << third.Transcript;
  EXPECT_TRUE(StateOf(disk.Path / "scores.dat").Bytes == before[1].Bytes);
}
