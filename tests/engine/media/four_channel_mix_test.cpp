#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/media/sound.h"
#include "platform/headless.h"
#include "platform/stream.h"
#include "tests/support/scratch_dir.h"

namespace {

std::string EpisodeFile(const std::string& name) {
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  return std::string(bin ? bin : ".") + "/Data/" + name;
}

}  // namespace

// Every channel at full volume: the sample episode's music and its three
// loudest effects started in the same instant, mixed through SDL's disk audio
// driver. The driver is chosen once a process, so ctest runs this alone.
TEST(FourChannelMix, TheEpisodesLoudestSoundsTogetherStayBelowFullScale) {
  TScratchDir dir;
  const std::string raw = dir.File("out.raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  std::unique_ptr<TNoiseMaker> n = TNoiseMaker::Create();
  if (!UseAudioDevice()) GTEST_SKIP() << "the process chose its audio driver before this test";
  n->SetSndVol(1);
  n->SetMusVol(1);
  n->LoadMusic(LoadSound(EpisodeFile("Music/glade.ogg"), SOUND_LOOP));
  const TSoundPtr a = LoadSound(EpisodeFile("Sounds/hopsack_bounce.wav"));
  const TSoundPtr b = LoadSound(EpisodeFile("Sounds/get_drop.wav"));
  const TSoundPtr c = LoadSound(EpisodeFile("Sounds/grumpcap_bounce.wav"));
  ASSERT_TRUE(n->BGMusic && a && b && c);
  n->PlayMus();
  for (int i = 0; i < 6; ++i) {
    n->PlaySnd(a);
    n->PlayerSnd(b);
    n->BonusSnd(c, 255);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  n->StopAll();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(LoadFileBytes(raw, bytes));
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  ASSERT_GT(samples.size(), 44100u);  // at least half a second of stereo
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.3f);  // it was heard
  EXPECT_LT(peak, 1.0f);
}
