/*
 * Checks a cache of pictures, cell strips and sounds by pointer identity and by log: requests that
 * share an entry return the same pointer and leave a single successful "Loading ..." line in
 * log.txt. The fixture gives each test a scratch folder, an open test screen and a new cache, and
 * the tests write their own input files before asking for them by relative name. Failure depends
 * on the kind: a missing picture ends the process, so those cases run under EXPECT_EXIT and the
 * parent reads the files the child left behind, while a missing sound comes back as null.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/media/resources.h"
#include "engine/startup/log.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_probe.h"
#include "tests/support/sound_files.h"

namespace {

// Each test in a fresh folder with an empty log to count the loads in.
class ResourceCache : public ::testing::Test {
 protected:
  ResourceCache() : Dir(true) {
    // Logging has to be on and the file empty before the first load, since some tests compare the
    // whole log and others count its lines.
    LogEnabled = 1;
    Dir.Write("log.txt", "");
    OpenTestScreen(640, 480);
    Cache = TRessourceManager::Create();
  }
  std::string Log() const { return Dir.Read("log.txt"); }
  int Count(const std::string& line) const {
    int n = 0;
    // The search resumes one character after the last match, and the file is read again for each
    // step, so nothing may write to the log while it counts.
    for (std::size_t p = Log().find(line); p != std::string::npos; p = Log().find(line, p + 1)) ++n;
    return n;
  }
  // A 32 x 16 strip of two 16 x 16 cells: the left cell half-transparent red
  // with a fully transparent corner, the right one opaque blue.
  void WriteStrip(const std::string& name) const {
    auto px = CreatePixmap(32, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) px->WritePixel(x, y, x < 16 ? 0x80FF0000u : 0xFF0000FFu);
    // Has to follow the loop, which would otherwise paint the corner red again.
    px->WritePixel(0, 0, 0x00000000u);
    // A failed ASSERT returns from this helper only; the calling test runs on and then fails at
    // its own checks.
    ASSERT_TRUE(SavePixmapPNG(px, Dir.File(name), 9));
  }
  TScratchDir Dir;
  std::unique_ptr<TRessourceManager> Cache;
};

uint32_t Pixel(const std::shared_ptr<TImage>& img, int frame, int x, int y) {
  auto px = LockImage(img, frame);
  // The marker stands for a frame that could not be locked. It matches no expected pixel, and its
  // top byte 0xDE also fails the check for zero alpha. The value is copied out before the frame is
  // unlocked.
  uint32_t v = px ? px->ReadPixel(x, y) : 0xDEADBEEF;
  UnlockImage(img, frame);
  return v;
}

}  // namespace

TEST_F(ResourceCache, APictureIsLoadedOnceAndShared) {
  WriteStrip("pic.png");
  auto a = Cache->GetImage("pic.png");
  auto b = Cache->GetImage("pic.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Count("Loading image \"pic.png\" ... OK\r\n"), 1);
  Cache->GetImage("./pic.png");  // another spelling is another entry
  EXPECT_EQ(Count("Loading image \"./pic.png\" ... OK\r\n"), 1);

  // `a` keeps the old image alive across the unload, so the new one cannot reuse its address and
  // comparing the pointers proves a second load.
  Cache->UnloadAll();
  auto c = Cache->GetImage("pic.png");
  EXPECT_NE(c, a);
  EXPECT_EQ(Count("Loading image \"pic.png\" ... OK\r\n"), 2);
  EXPECT_EQ(ImageWidth(a), 32);  // still valid for whoever holds it
}

TEST_F(ResourceCache, AStripIsCachedByNameWhateverItsCells) {
  WriteStrip("strip.png");
  auto a = Cache->GetAnimImage("strip.png", 16, 16, 0, 2);
  // One cell of 32 x 16 would fit the file too, but the name alone is the key: the two 16 x 16
  // cells of the first call stand, and the sizes passed here have no effect.
  auto b = Cache->GetAnimImage("strip.png", 32, 16, 0, 1);
  EXPECT_EQ(a, b);
  EXPECT_EQ(ImageWidth(b), 16);
  EXPECT_EQ(ImageFrames(b), 2);
  EXPECT_EQ(Count("Loading multi-frame image \"strip.png\" ... OK\r\n"), 1);
}

TEST_F(ResourceCache, WhiteSilhouetteKeepsTheAlphaAndLeavesTheStripAlone) {
  WriteStrip("enemy.png");
  auto strip = Cache->GetAnimImage("enemy.png", 16, 16, 0, 2);
  auto white = Cache->GetWhiteAnimImage("enemy.png", 16, 16, 0, 2);
  ASSERT_NE(white, nullptr);
  EXPECT_NE(white, strip);
  EXPECT_EQ(Cache->GetWhiteAnimImage("enemy.png", 16, 16, 0, 2), white);
  EXPECT_EQ(Pixel(white, 0, 5, 5), 0x80FFFFFFu);
  // Alpha alone is compared here; the colour bits of a fully transparent pixel are left open.
  EXPECT_EQ(Pixel(white, 0, 0, 0) >> 24, 0u);
  EXPECT_EQ(Pixel(white, 1, 5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(strip, 0, 5, 5), 0x80FF0000u);
  EXPECT_EQ(Pixel(strip, 1, 5, 5), 0xFF0000FFu);
  // Three requests, two loads: the strip and its silhouette each read the file once, and the
  // repeated silhouette request is served from the cache.
  EXPECT_EQ(Count("Loading multi-frame image \"enemy.png\" ... OK\r\n"), 2);
}

TEST_F(ResourceCache, AMissingPictureHaltsWithTheLoadersMessage) {
  EXPECT_EXIT(Cache->GetImage("Data/Graphics/gone.png"), ::testing::ExitedWithCode(1), "");
  // The child's log lines are on disk, so the parent sees them. The exact comparison must come
  // before the next EXPECT_EXIT, which adds more lines.
  EXPECT_EQ(Log(), "Loading image \"Data/Graphics/gone.png\" ... ERROR\r\nPROGRAM HALTED\r\n");
  EXPECT_EXIT(Cache->GetAnimImage("Data/Graphics/gone.png", 16, 16, 0, 4), ::testing::ExitedWithCode(1), "");
  EXPECT_NE(Log().find("Image file does not exist!"), std::string::npos);
}

TEST_F(ResourceCache, AMissingPictureShowsTheLoadersMessageBoxBeforeItHalts) {
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { Cache->GetImage("gone.png"); }, "Image"},
      {[&] { Cache->GetAnimImage("gone.png", 16, 16, 0, 4); }, "Multi-frame image"},
      {[&] { Cache->GetWhiteAnimImage("gone.png", 16, 16, 0, 4); }, "Multi-frame image"},
  };
  for (const auto& [load, kind] : cases) {
    // Emptied for each case, so that a transcript left by the previous one cannot satisfy the
    // comparison.
    Dir.Write("transcript.txt", "");
    // The child writes its transcript to a file the parent reads afterwards.
    EXPECT_EXIT(
        {
          setenv("TARNOVEX_TRANSCRIPT", Dir.File("transcript.txt").c_str(), 1);
          RestartHeadlessSession("");
          load();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(Dir.Read("transcript.txt"), "notice " + kind + " \"gone.png\" could not be loaded!\nexit 1\n");
  }
}

TEST_F(ResourceCache, SoundsTryWavThenOgg) {
  ASSERT_TRUE(WriteTestWav(Dir.File("jump.wav"), 100));
  ASSERT_TRUE(WriteTestOgg(Dir.File("song.ogg"), 300));
  auto jump = Cache->GetSound("jump", 0);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(Cache->GetSound("jump", 0), jump);
  // Comparing the whole log also shows that "jump.ogg" is not tried once the wav has loaded.
  EXPECT_EQ(Log(), "Loading audio sample \"jump.wav\" ... OK\r\n");

  auto song = Cache->GetSound("song", SOUND_LOOP);
  ASSERT_NE(song, nullptr);
  EXPECT_TRUE(song->Loop);
  // A cached hit skips the search as well: the log below holds a single failed attempt at
  // "song.wav".
  EXPECT_EQ(Cache->GetSound("song", SOUND_LOOP), song);
  EXPECT_EQ(Log(),
            "Loading audio sample \"jump.wav\" ... OK\r\n"
            "Loading audio sample \"song.wav\" ... ERROR\r\n"
            "Loading audio sample \"song.ogg\" ... OK\r\n");
}

TEST_F(ResourceCache, AMissingSoundIsNullAndTriedAgain) {
  EXPECT_EQ(Cache->GetSound("Data/Sounds/none", 0), nullptr);
  EXPECT_EQ(Cache->GetSound("Data/Sounds/none", 0), nullptr);
  // Each of the two calls tried both endings, so a null result is not remembered; this is what
  // lets the sound be found later without an UnloadAll.
  EXPECT_EQ(Count("\"Data/Sounds/none.wav\" ... ERROR"), 2);
  EXPECT_EQ(Count("\"Data/Sounds/none.ogg\" ... ERROR"), 2);
  // Found once it exists.
  Dir.Write("Data/Sounds/.keep", "");
  ASSERT_TRUE(WriteTestWav(Dir.File("Data/Sounds/none.wav"), 50));
  EXPECT_NE(Cache->GetSound("Data/Sounds/none", 0), nullptr);
  // LoadSoundEx never caches.
  EXPECT_NE(TRessourceManager::LoadSoundEx("Data/Sounds/none", 0), TRessourceManager::LoadSoundEx("Data/Sounds/none", 0));
}
