/*
 * Drives the log writer and the loaders that report through it, then compares the text of log.txt.
 * The fixture supplies a scratch folder in which relative names resolve, and InitLogFile starts a
 * new log with a header. Tests of the loaders read that header back first and expect it to be
 * followed by exactly their own lines. The last two arguments of a loader are flags: the first
 * asks for an error notice, the second for ending the program on failure.
 */
#include <gtest/gtest.h>

#include "engine/startup/log.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/support/scratch_dir.h"

namespace {

// Each test runs in a fresh folder with the log switched on.
class LogTest : public ::testing::Test {
 protected:
  LogTest() : Dir(true) { LogEnabled = 1; }
  // The log switch and the title outlive a test, so both are set back here; otherwise a DisableLog
  // or a title from one test would reach the next one in the same process.
  ~LogTest() override {
    LogEnabled = 1;
    SetAppTitle("TARNOVEX");
  }
  std::string Log() const { return Dir.Read("log.txt"); }
  TScratchDir Dir;
};

}  // namespace

TEST_F(LogTest, HeaderUnderlinesTheTitle) {
  SetHeadlessDate("2026-12-24 08:05:09");
  SetAppTitle("TARNOVEX: A game of 30 letters");  // 30 characters
  // The old content must be gone afterwards: InitLogFile replaces a log, while the write functions
  // append to it.
  Dir.Write("log.txt", "old run\r\n");
  InitLogFile(0);
  std::string date = "Date: 24 Dec 2026 - 08:05:09";
  EXPECT_EQ(Log(), "TARNOVEX: A game of 30 letters\r\n" + std::string(30, '=') + "\r\n\r\n" + date + "\r\n\r\n");

  SetAppTitle("TARNOVEX: Zolt");
  InitLogFile(1);
  // The argument 1 adds the version to the title, and the underline grows with it: 14 + 24 = 38
  // equals signs.
  std::string title = "TARNOVEX: Zolt - TARNOVEX Version 0.38";
  EXPECT_EQ(Log(), title + "\r\n" + std::string(title.size(), '=') + "\r\n\r\n" + date + "\r\n\r\n");
  SetHeadlessDate("");
}

TEST_F(LogTest, AppendsOnlyToAnExistingLog) {
  LogWriteLine("lost");
  EXPECT_FALSE(Dir.Exists("log.txt"));
  Dir.Write("log.txt", "earlier\r\n");
  LogWrite("a ");
  LogWriteLine("b");
  EXPECT_EQ(Log(), "earlier\r\na b\r\n");
}

TEST_F(LogTest, NoLogLeavesTheFileAlone) {
  Dir.Write("log.txt", "earlier\r\n");
  DisableLog();
  InitLogFile(1);
  LogWriteLine("x");
  EXPECT_EQ(Log(), "earlier\r\n");
  EXPECT_EQ(ReadFileChecked(Dir.File("missing.map"), 0, 0), nullptr);
  EXPECT_EQ(Log(), "earlier\r\n");
}

TEST_F(LogTest, LoaderLines) {
  InitLogFile(0);
  Dir.Write("Data/Levels/one.map", "x");
  std::string header = Log();
  EXPECT_NE(ReadFileChecked("Data/Levels/one.map", 1, 1), nullptr);
  EXPECT_EQ(ReadFileChecked("Data/Levels/two.map", 0, 0), nullptr);
  EXPECT_EQ(LoadImageChecked("Data/Graphics/none.png", 0, 0, 0), nullptr);
  EXPECT_EQ(LoadSoundChecked("Data/Sounds/none.wav", 0, 0), nullptr);
  EXPECT_EQ(Log(), header +
                       "Reading file \"Data/Levels/one.map\" ... OK\r\n"
                       "Reading file \"Data/Levels/two.map\" ... ERROR\r\n"
                       "Loading image \"Data/Graphics/none.png\" ... ERROR\r\n"
                       "Loading audio sample \"Data/Sounds/none.wav\" ... ERROR\r\n");
}

TEST_F(LogTest, FailedStripExplainsItself) {
  InitLogFile(0);
  std::string header = Log();
  // This file exists but is no picture, so the log lists the cell parameters. For gone.png below,
  // the log says that the file does not exist and leaves the parameters out.
  Dir.Write("tiny.png", "not a picture");
  EXPECT_EQ(LoadAnimImageChecked("tiny.png", 16, 8, 2, 5, -1, 0, 0), nullptr);
  EXPECT_EQ(LoadAnimImageChecked("gone.png", 16, 16, 0, 1, -1, 0, 0), nullptr);
  EXPECT_EQ(Log(), header +
                       "Loading multi-frame image \"tiny.png\" ... ERROR\r\n"
                       "Multi-frame parameters were:\r\n"
                       "cell_width = 16\r\n"
                       "cell_height = 8\r\n"
                       "first_cell = 2\r\n"
                       "cell_count = 5\r\n"
                       "\r\n"
                       "Loading multi-frame image \"gone.png\" ... ERROR\r\n"
                       "Image file does not exist!\r\n"
                       "\r\n");
}

TEST_F(LogTest, HaltingLoaderEndsWithExitCodeOne) {
  InitLogFile(0);
  std::string header = Log();
  // EXPECT_EXIT runs the call in a child process, so the test outlives the halt. The child writes
  // to the same log.txt, which is why its lines can be read here afterwards.
  EXPECT_EXIT(ReadFileChecked("Data/Levels/gone.map", 0, 1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Log(), header + "Reading file \"Data/Levels/gone.map\" ... ERROR\r\nPROGRAM HALTED\r\n");
}

TEST_F(LogTest, ShowErrorAsksNothingButShowsANotice) {
  // A new session starts with an empty transcript, so the list below holds the notices of this
  // test alone.
  RestartHeadlessSession("");
  InitLogFile(0);
  EXPECT_EQ(ReadFileChecked("gone.map", 1, 0), nullptr);
  EXPECT_EQ(LoadImageChecked("gone.png", 0, 1, 0), nullptr);
  EXPECT_EQ(LoadAnimImageChecked("gone.png", 8, 8, 0, 1, -1, 1, 0), nullptr);
  DisableLog();  // the boxes do not depend on the log
  EXPECT_EQ(LoadSoundChecked("gone.ogg", 1, 0), nullptr);
  EXPECT_EQ(TranscriptLines(), (std::vector<std::string>{
                                   "notice File \"gone.map\" could not be read!",
                                   "notice Image \"gone.png\" could not be loaded!",
                                   "notice Multi-frame image \"gone.png\" could not be loaded!",
                                   "notice Audio sample \"gone.ogg\" could not be loaded!",
                               }));
}

TEST_F(LogTest, HaltingWithoutALogStillEnds) {
  DisableLog();
  EXPECT_EXIT(LoadImageChecked("gone.png", 0, 1, 1), ::testing::ExitedWithCode(1), "");
  EXPECT_FALSE(Dir.Exists("log.txt"));
}
