#pragma once
// Small sound files for tests: a mono tone of `ms` milliseconds at 11025 Hz.
#include <string>

// 8-bit PCM WAV; false when the file cannot be written.
bool WriteTestWav(const std::string& path, int ms);
// OGG Vorbis; false when the file cannot be written.
bool WriteTestOgg(const std::string& path, int ms);
