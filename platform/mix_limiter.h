#pragma once
// Internal: keeps the mixed output below full scale. Four channels at full
// volume can add up past it; there the mix is turned down at once and comes
// back within about a tenth of a second, so loud moments get quieter instead of
// clipped. A mix that stays below the ceiling passes unchanged.

class TMixLimiter {
 public:
  static constexpr float kCeiling = 0.98f;
  // Per frame, the share of the way back to full gain.
  static constexpr float kRelease = 0.001f;

  // Interleaved stereo, in place.
  void Process(float* out, int frames);

  float Gain = 1;
};
