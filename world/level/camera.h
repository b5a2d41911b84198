#pragma once
// The visible window into a level: the level pixel at the top-left corner of
// the view, kept two tiles inside the level's border, gliding toward a target
// by ScrollStep pixels a frame.
#include <cstdint>

#include "platform/stream.h"

class TCamera {
 public:
  // The most pixels a glide moves in one frame; a read record is held to it.
  static constexpr int32_t kMaxScrollStep = 4096;

  static constexpr int64_t kRecordBytes = 48;
  // The twelve fields as big-endian ints, 48 bytes.
  void WriteState(const TStreamPtr& stream) const;
  void ReadState(const TStreamPtr& stream);
  void SetRes(int32_t width, int32_t height);
  void SetMap(int32_t width, int32_t height);  // level size in pixels
  // Places the view at once; a non-instant call marks a glide on that axis.
  void SetCamX(int32_t x, bool instant);
  void SetCamY(int32_t y, bool instant);
  // Carries the glides on; nothing while Active is 0.
  void Update();
  // Moves up to ScrollStep pixels toward the target.
  void ScrollToX(int32_t x);
  void ScrollToY(int32_t y);

  int32_t X = 0, Y = 0;
  int32_t ScreenWidth = 0, ScreenHeight = 0;
  int32_t LevelWidth = 0, LevelHeight = 0;
  int32_t newX2 = 0, newY2 = 0;
  int32_t ScrollStep = 3;
  int32_t ScrollX = 0, ScrollY = 0;  // 1 while a glide is under way
  int32_t Active = 1;               // 0: the view stays where it is
};
