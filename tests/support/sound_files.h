#pragma once
// Small sound files for tests.
#include <string>

// A PCM WAV file built by hand, with an extra chunk before the data (loaders must skip it).
std::string MakeTestWav(int channels, int bits, int hz, const std::string& pcm);
// `frames` frames of a mono sine tone of amplitude 0.5, as OGG Vorbis.
std::string EncodeTestOgg(int hz, int frames);

// A mono tone of `ms` milliseconds at 11025 Hz: 8-bit PCM WAV; false when it cannot be written.
bool WriteTestWav(const std::string& path, int ms);
// The same as OGG Vorbis; false when the file cannot be written.
bool WriteTestOgg(const std::string& path, int ms);
