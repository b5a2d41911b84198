#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/mix_limiter.h"

namespace {

// `frames` stereo frames of a 441 Hz sine of that amplitude, left and right
// in opposite phase.
std::vector<float> Sine(float amplitude, int frames, int start = 0) {
  std::vector<float> out;
  for (int f = start; f < start + frames; ++f) {
    const float v = amplitude * static_cast<float>(std::sin(f * 2 * M_PI / 100));
    out.push_back(v);
    out.push_back(-v);
  }
  return out;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace

TEST(MixLimiter, AMixBelowTheCeilingPassesUnchanged) {
  TMixLimiter limiter;
  std::vector<float> mix = Sine(0.95f, 4410);
  const std::vector<float> before = mix;
  limiter.Process(mix.data(), 4410);
  EXPECT_EQ(mix, before);
}

// Loud stretches of every size stay below full scale, and afterwards the
// level comes back within a tenth of a second.
TEST(MixLimiter, ALoudMixStaysBelowFullScaleAndTheGainComesBack) {
  for (float loud : {1.01f, 1.5f, 2.0f, 4.0f}) {
    TMixLimiter limiter;
    std::vector<float> mix = Sine(loud, 2205);
    limiter.Process(mix.data(), 2205);
    EXPECT_LE(Peak(mix), TMixLimiter::kCeiling) << loud;
    EXPECT_GT(Peak(mix), TMixLimiter::kCeiling * 0.99f) << loud;  // turned down, not silenced
    std::vector<float> after = Sine(0.5f, 4410, 2205);
    limiter.Process(after.data(), 4410);
    const std::vector<float> tail(after.end() - 200, after.end());
    EXPECT_NEAR(Peak(tail), 0.5f, 0.01f) << loud;
  }
}
