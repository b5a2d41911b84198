/*
 * Loads or creates samples, plays them on channels and measures in virtual milliseconds when each
 * channel stops. Samples come from WAV and Ogg files, from embedded data or straight from memory;
 * LoadSound wraps them and PlaySound starts them on a given channel or on one of its own. Lengths
 * follow from frames divided by rate, so the tests can state exact times. The fixture restarts the
 * headless session before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/embedded_data.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/sound_files.h"

namespace {
// Low byte first, the order in which WAV files keep their 16-bit values.
void Put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v));
  s.push_back(static_cast<char>(v >> 8));
}

// Milliseconds of virtual time until the channel stops, in 10 ms steps.
int PlayToTheEnd(const TChannelPtr& channel) {
  // The cap of 10000 ms turns a channel that never stops into a failed check instead of a hang.
  // The result can exceed the true length by one step, which is why callers allow 10 ms more.
  int start = MillisecsNow();
  while (ChannelPlaying(channel) && MillisecsNow() - start < 10000) DelayMillisecs(10);
  return MillisecsNow() - start;
}

struct Sound : ::testing::Test {
  void SetUp() override { RestartHeadlessSession(""); }
};
}  // namespace

TEST_F(Sound, WavIsDecodedAndPlaysUntilItEnds) {
  TScratchDir dir;
  std::string pcm;
  // Eight-bit WAV samples are unsigned around 128: 0 becomes -1.0 and 255 becomes 127/128, about
  // 0.992, hence the tolerance below.
  for (int i = 0; i < 100; ++i) pcm.push_back(static_cast<char>(i % 2 ? 255 : 0));
  dir.Write("Beep.wav", MakeTestWav(1, 8, 1000, pcm));
  // The name differs in case from the file written, and must still find it.
  TAudioSamplePtr sample = LoadAudioSample(dir.File("BEEP.WAV"));
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->Length(), 100);
  EXPECT_EQ(sample->Hz(), 1000);
  EXPECT_EQ(sample->Format(), SF_MONO8);
  EXPECT_FLOAT_EQ(sample->Value(0, 0), -1.0f);
  // Asking a mono sample for channel 1 gives its only channel.
  EXPECT_NEAR(sample->Value(1, 1), 1.0f, 0.01f);

  TChannelPtr channel = AllocChannel();
  PlaySound(LoadSound(sample), channel);
  int ms = PlayToTheEnd(channel);  // 100 frames at 1000 Hz
  EXPECT_GE(ms, 100);
  EXPECT_LE(ms, 110);
}

TEST_F(Sound, StereoSixteenBitWav) {
  std::string pcm;
  // 0x4000 is 16384, or 0.5 of 32768; 0xC000 read as signed is -16384, or -0.5. The two make one
  // stereo frame.
  Put16(pcm, 0x4000);
  Put16(pcm, 0xC000);
  // Static, so the pointer registered below stays valid after the test returns.
  static std::string file = MakeTestWav(2, 16, 22050, pcm);
  RegisterEmbeddedData("test/stereo.wav", file.data(), file.size());
  TAudioSamplePtr sample = LoadAudioSample("incbin::test/stereo.wav");
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->Format(), SF_STEREO16);
  EXPECT_EQ(sample->Length(), 1);
  EXPECT_FLOAT_EQ(sample->Value(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(sample->Value(0, 1), -0.5f);
}

TEST_F(Sound, DamagedFilesGiveNoSample) {
  TScratchDir dir;
  // 400 bytes are 200 mono frames of 16 bits. The header still claims them all after the cut, but
  // only 200 bytes, or 100 frames, remain.
  std::string wav = MakeTestWav(1, 16, 8000, std::string(400, '\0'));
  dir.Write("cut.wav", wav.substr(0, wav.size() - 200));  // data chunk cut short
  TAudioSamplePtr cut = LoadAudioSample(dir.File("cut.wav"));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Length(), 100);  // what is there, nothing beyond
  dir.Write("junk.wav", "RIFF\x10\0\0\0WAVEjunk");
  dir.Write("junk.ogg", "OggS not really");
  EXPECT_EQ(LoadAudioSample(dir.File("junk.wav")), nullptr);
  EXPECT_EQ(LoadAudioSample(dir.File("junk.ogg")), nullptr);
  EXPECT_EQ(LoadAudioSample(dir.File("missing.wav")), nullptr);
  EXPECT_EQ(LoadSound(dir.File("missing.wav")), nullptr);
}

TEST_F(Sound, OggIsDecodedAndPlaysUntilItEnds) {
  TScratchDir dir;
  dir.Write("tune.ogg", EncodeTestOgg(22050, 4410));
  TSoundPtr sound = LoadSound(dir.File("tune.ogg"));
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->Sample, nullptr);
  EXPECT_EQ(sound->Sample->Hz(), 22050);
  EXPECT_EQ(sound->Sample->Format(), SF_MONO16);
  EXPECT_EQ(sound->Sample->Length(), 4410);
  float peak = 0;
  for (int i = 0; i < sound->Sample->Length(); ++i) peak = std::max(peak, std::fabs(sound->Sample->Value(i, 0)));
  // Vorbis is lossy, so the peak is only near the encoded one.
  EXPECT_NEAR(peak, 0.5f, 0.1f);

  TChannelPtr channel = PlaySound(sound);
  int ms = PlayToTheEnd(channel);  // 0.2 s
  EXPECT_GE(ms, 200);
  EXPECT_LE(ms, 210);
}

TEST_F(Sound, PauseAndResumeContinueWhereTheyStopped) {
  TSoundPtr sound = LoadSound(CreateAudioSample(1000, 1000, SF_MONO8));  // one second
  TChannelPtr channel = PlaySound(sound, AllocChannel());
  DelayMillisecs(600);
  PauseChannel(channel);
  // Paused time doesn't count and the channel still reports playing. After 600 + 390 ms the sound
  // has 10 ms left; the next 20 ms take it past its end.
  DelayMillisecs(5000);
  EXPECT_TRUE(ChannelPlaying(channel));
  ResumeChannel(channel);
  DelayMillisecs(390);
  EXPECT_TRUE(ChannelPlaying(channel));
  DelayMillisecs(20);
  EXPECT_FALSE(ChannelPlaying(channel));
}

TEST_F(Sound, PlayingReplacesTheChannelsSoundAndEmptySoundsSilence) {
  TSoundPtr longSound = LoadSound(CreateAudioSample(1000, 1000, SF_MONO8));
  TSoundPtr shortSound = LoadSound(CreateAudioSample(100, 1000, SF_MONO8));
  TSoundPtr empty = LoadSound(CreateAudioSample(0, 11025, SF_MONO8));
  TChannelPtr channel = AllocChannel();
  PlaySound(longSound, channel);
  // The long sound has 500 ms left when the 100 ms one replaces it, so silence 150 ms later shows
  // that it doesn't come back.
  DelayMillisecs(500);
  PlaySound(shortSound, channel);  // starts from its beginning, the old one is gone
  DelayMillisecs(150);
  EXPECT_FALSE(ChannelPlaying(channel));

  PlaySound(longSound, channel);
  EXPECT_TRUE(ChannelPlaying(channel));
  // A sound without frames, like a null one, still ends what the channel was playing.
  PlaySound(empty, channel);
  EXPECT_FALSE(ChannelPlaying(channel));
  PlaySound(longSound, channel);
  PlaySound(nullptr, channel);
  EXPECT_FALSE(ChannelPlaying(channel));
  PlaySound(longSound, channel);
  StopChannel(channel);
  EXPECT_FALSE(ChannelPlaying(channel));
  EXPECT_FALSE(ChannelPlaying(nullptr));
}

TEST_F(Sound, LoopingSoundsKeepPlaying) {
  TSoundPtr loop = LoadSound(CreateAudioSample(100, 1000, SF_MONO8), SOUND_LOOP);
  EXPECT_TRUE(loop->Loop);
  TChannelPtr channel = PlaySound(loop);
  SetChannelVolume(channel, 0.5f);
  // A hundred passes through the 100 ms sample.
  DelayMillisecs(10000);
  EXPECT_TRUE(ChannelPlaying(channel));
  TChannelPtr other = PlaySound(LoadSound(CreateAudioSample(10, 1000, SF_MONO8)));
  EXPECT_NE(other, channel);  // each play without a channel gets its own
}

TEST_F(Sound, CreatedSamplesCopyTheirData) {
  const std::int16_t pcm[] = {1000, -1000, 32767};
  TAudioSamplePtr s = CreateAudioSample(3, 8000, SF_MONO16, pcm);
  EXPECT_EQ(s->BytesPerFrame(), 2);
  EXPECT_FLOAT_EQ(s->Value(2, 0), 32767 / 32768.0f);
  EXPECT_EQ(s->Value(3, 0), 0.0f);  // past the end
  // The typed null pointer selects the overload that takes a sample rather than a file name.
  EXPECT_EQ(LoadSound(TAudioSamplePtr()), nullptr);
}

TEST_F(Sound, WaitingForTheEndWithoutSleepingStillEnds) {
  TChannelPtr channel = PlaySound(LoadSound(CreateAudioSample(50, 1000, SF_MONO8)));
  // Nothing in this loop sleeps, so virtual time has to move on through the polls themselves. The
  // limit makes a stuck clock fail instead of hanging.
  long polls = 0;
  while (ChannelPlaying(channel) && polls < 10000000) ++polls;
  EXPECT_FALSE(ChannelPlaying(channel));
  EXPECT_GE(MillisecsNow(), 50);
}
