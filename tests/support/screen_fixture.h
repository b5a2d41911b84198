#pragma once
// Tests that draw: a fresh headless window with the drawing state reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/screen_probe.h"

class TScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // True when every pixel of the rectangle is rgb.
  static bool Filled(int x, int y, int width, int height, std::uint32_t rgb);
  // A one-frame picture of the given size filled with 0xAARRGGBB.
  static std::shared_ptr<TImage> SolidImage(int width, int height, std::uint32_t argb);

  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
};
